/*
 * Turns a slap into a pause. `TakeDamage` takes the bot's state away, so that it picks no new leg,
 * and starts one of two routines, which end in `WalkOn` and a fresh idle state. A jump under way
 * is waited out first, since it moves the bot by itself. A flinch can be replaced by the next
 * slap, but `isHit` turns slaps away while the bot reels.
 */
#include "modes/kelvora/rivals/bot_action.h"

#include "modes/kelvora/hud/home_slots.h"
#include "modes/kelvora/hud/ingame_panel.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/kelvora/rivals/bot_states.h"
#include "modes/shared/walker/animator_parameters.h"

namespace Kelvora {
namespace {

using Common::AnimatorParameters::IS_HIT;
using Ormund::WeaponType;

constexpr float FlinchTime = 0.5f, DazedTime = 3, GettingUpTime = 1.5f;  // seconds

}  // namespace

void kvBotAction::OnDisable() {
    isHit = wasThrown = false;
    slapEffects.Hide();
}

void kvBotAction::InterruptAllStates() {
    botController->ChangeState(nullptr);
    botController->SetMoveAnim(false);
}

void kvBotAction::TakeDamage(Ref<Transform> attacker, bool isFromPlayer) {
    if (!attacker || isHit) return;
    const WeaponType weapon = Hud().buttonWeapon->weaponType;
    if (isFromPlayer) slapEffects.Show(weapon);
    InterruptAllStates();
    // A flinch left running would call `WalkOn` in the middle of the new reaction.
    reaction.Stop();
    const bool throws = weapon == WeaponType::InfinitySlap || weapon == WeaponType::CosmicSlap;
    reaction = RunRoutine(throws ? Reel(attacker) : Flinch());
}

Task kvBotAction::Flinch() {
    co_await Seconds(FlinchTime);
    co_await Until([this] { return !botController->IsJumping(); });
    WalkOn();
}

Task kvBotAction::Reel(Ref<Transform> attacker) {
    isHit = wasThrown = true;
    botController->effStun->SetActive(true);
    co_await Seconds(timeHited);
    co_await Until([this] { return !botController->IsJumping(); });
    // The attacker may have gone during the stun; then there is no throw, but the bot still falls.
    if (attacker) co_await Knockback2(Normalized(Flat(transform().position() - attacker->position())));
    botController->SetFalling(true);
    co_await Seconds(DazedTime);

    botController->SetMoveAnim(true);
    botController->anim->SetBool(IS_HIT, false);
    botController->effStun->SetActive(false);
    slapEffects.Hide();
    // With the defaults and no jump to wait for, slaps are refused for 0.4 + 3 = 3.4 seconds; one
    // in the next 1.5 replaces the rest of this routine.
    isHit = false;
    co_await Seconds(GettingUpTime);
    WalkOn();
}

Task kvBotAction::Knockback2(Vec3 direction) {
    botController->SetFalling(false);
    botController->anim->SetBool(IS_HIT, true);
    co_await Shared::Slide(transform(), direction * knockbackDistance, knockbackDuration);
}

void kvBotAction::WalkOn() {
    // The flag outlives a replaced routine, so even a flinch that follows a throw makes the bot
    // look for its nearest node again.
    if (std::exchange(wasThrown, false)) botController->currentNode = botController->targetNode = nullptr;
    botController->SetFalling(false);
    botController->ChangeState(std::make_shared<BotIdleState>());
}

}  // namespace Kelvora
