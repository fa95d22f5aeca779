/*
 * Takes a rival through its rounds: the box pad starts a timed ride, the ride normally ends at a
 * random house with a zibbit in hand, and touching its own house puts the zibbit away. Slaps break
 * in with stun, knockback and recovery. Rides and hits are coroutines that raise isDisabled at the
 * start and lower it just before they hand back to the controller's states. Show keeps model, box,
 * carry point and name label in step.
 */
#include "modes/fendly/rivals/bot_action.h"

#include "art/effects/effects.h"
#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/world/guard_house.h"
#include "modes/fendly/world/house.h"
#include "modes/shared/walker/animator_parameters.h"

namespace Fendly {

using Ormund::WeaponType;

void fyBotAction::OnStart() {
    // Read before the first Show, which overwrites the carry point's local position.
    overhead = controller->pointZibbit->localPosition();
    SetRandomWeapon();
    AssignRandomName();
    Show(Look::Self);
}

void fyBotAction::SetRandomWeapon() {
    fyBotAnim& rack = *controller->botAnimation;
    rack.SetActiveWeapon(Random().Pick(rack.weaponList)->weaponType);
}

void fyBotAction::AssignRandomName() {
    const std::string& name = Random().Pick(Tables().rawNameAiCollections);
    txtName->SetText(name);
    controller->botHouse->nameHouse->SetText(name);
}

// The name label depends on curZibbit and not on `look`, so curZibbit must be set or cleared
// before this is called.
void fyBotAction::Show(Look look) {
    controller->botAnimation->object().SetActive(look == Look::Self);
    boxObject->SetActive(look == Look::Box);
    controller->pointZibbit->SetLocalPosition(look == Look::Zibbit ? Vec3{} : overhead);
    txtName->object().SetActive(!controller->curZibbit);  // a zibbit's own labels are in its place
}

void fyBotAction::OnTriggerEnter(Collider& other) {
    if (!controller->curZibbit) {
        if (other.HasTag(Tags::Box) && !isDisabled) Run(TransformToBoxAndMove());
    } else if (other.HasTag(Tags::SafeLine)) {
        BringZibbitToZone();
    } else if (other.HasTag(Tags::BotHouse)) {
        PutZibbitToBotHouse();
    }
}

Task fyBotAction::TransformToBoxAndMove() {
    isBoxMoving = isDisabled = true;
    Art::PlayEffect("smoke", transform().position());
    controller->StopMove();
    Show(Look::Box);
    controller->agent->Warp(Controller().pointA->position());
    controller->agent->speed = botBoxMoveSpeed;
    controller->MoveTo(Controller().pointB->position());
    co_await Seconds(Random().Range(minBoxMoveTime, maxBoxMoveTime));

    Art::PlayEffect("smoke", transform().position());
    controller->StopMove();
    const auto house = Controller().houseNpcManager->GetRandomHouseNpc();
    // With no house the rival reappears where the ride stopped, and the state it was in before the
    // ride carries on.
    if (house) {
        TeleportBotToPlaceBot(*house);
        TakePrize(*house);
    }
    Show(controller->curZibbit ? Look::Zibbit : Look::Self);
    // Lowered before ChangeState, which would refuse the way home while isDisabled is up.
    isBoxMoving = isDisabled = false;
    if (house) controller->ChangeState(controller->bringZibbitState);
}

void fyBotAction::TeleportBotToPlaceBot(const HouseNpc& house) {
    controller->agent->Warp(house.placeBot->position());
    transform().SetRotation(house.placeBot->rotation());
}

void fyBotAction::TakePrize(const HouseNpc& house) {
    const auto zibbit = Controller().SpawnZibbitByHouseId(house.idHouse, transform().position());
    if (!zibbit) return;
    zibbit->object().SetParent(controller->pointZibbit);
    zibbit->transform().SetLocalPose({});
    controller->curZibbit = zibbit;
}

// The slot gets a new zibbit of the same type and the carried one goes back to the pool, so the
// type is read first. If this happens during a hit, ChooseNextBehavior is refused and OnUpdate
// picks a state once the hit is over.
void fyBotAction::PutZibbitToBotHouse() {
    const auto slot = controller->botHouse->GetEmptySlot();
    if (!slot) return Log::Warning("The house of {} is full", txtName->text());
    slot->SpawnZibbit(static_cast<int>(controller->curZibbit->type));
    ReturnToPool(std::exchange(controller->curZibbit, nullptr)->object());
    Show(Look::Self);
    controller->StopMove();
    controller->ChooseNextBehavior();
}

void fyBotAction::TakeDamage(Ref<Transform> attacker, bool isFromPlayer) {
    // A second slap during a hit, or one during a ride, does nothing, so one hit is never started
    // on top of another.
    if (!attacker || isDisabled) return;
    const WeaponType weapon = Hud().buttonWeapon->weaponType;
    if (isFromPlayer) slapEffects.Show(weapon);
    if (weapon == WeaponType::Sword) Run(ApplyEffectAndKnockback(attacker, 0));
    if (weapon == WeaponType::InfinitySlap) Run(ApplyEffectAndKnockback(attacker, timeIniSlap));
    if (weapon == WeaponType::CosmicSlap) Run(ApplyEffectAndKnockback(attacker, timeCosmicSlap));
}

// With the default knockbackDuration a sword hit takes 0 + 0.4 + 1 = 1.4 seconds; the slaps add
// their stun in front.
Task fyBotAction::ApplyEffectAndKnockback(Ref<Transform> attacker, float stunSeconds) {
    constexpr float RecoveryTime = 1;  // seconds
    isHit = isDisabled = true;
    controller->InterruptForHit();
    controller->effStun->SetActive(true);
    if (stunSeconds > 0) co_await Seconds(stunSeconds);
    // The attacker may be gone after the stun; the slide is then skipped, but the recovery still
    // runs.
    if (attacker) co_await Knockback2(Normalized(Flat(transform().position() - attacker->position())));
    co_await Seconds(RecoveryTime);

    controller->anim->SetBool(AnimatorParameters::IS_HIT, false);
    controller->effStun->SetActive(false);
    slapEffects.Hide();
    isHit = isDisabled = false;
    controller->ResumeAfterHit();
}

// `direction` has unit length, so the slide is knockbackDistance long. IS_HIT stays up until the
// caller lowers it after the recovery.
Task fyBotAction::Knockback2(Vec3 direction) {
    controller->anim->SetBool(AnimatorParameters::IS_HIT, true);
    co_await Shared::Slide(transform(), direction * knockbackDistance, knockbackDuration);
}

}  // namespace Fendly
