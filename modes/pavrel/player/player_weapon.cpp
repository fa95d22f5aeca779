/*
 * Puts the equipped slap in its holder's hand and opens its hit box for a short time on each
 * attack. SetInfoSlap returns the old weapon to the pool before it takes a new one, and an equip
 * event sends the player's weapon through it again. The `window` timer closes the hit box, so it
 * is cancelled whenever the weapon is changed or disabled.
 */
#include "modes/pavrel/player/player_weapon.h"

#include "engine/physics/collider.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/hud/ui_manager.h"
#include "modes/pavrel/player/player.h"
#include "modes/pavrel/pool.h"
#include "modes/pavrel/rivals/bot_controller.h"
#include "modes/shared/combat/slap_effect.h"

namespace Pavrel {

// Returns whether the collider was a valid target. A rival needs both its tag and a BotController
// on the target; anything else is left alone and gives false.
bool MeleeWeapon::Hit(Collider& other, Object& target) {
    if (const auto player = PlayerOf(other)) {
        player->playerHealth->TakeDamageShowEffect(effectType);
    } else if (const auto rival = other.HasTag(Tags::Rival) ? target.Find<BotController>() : nullptr) {
        rival->TakeDamage(effectType);
    } else {
        return false;
    }
    return true;
}

void PlayerWeapon::OnStart() {
    if (isPlayerWeapon) LoadCurrentSlap();
}

void PlayerWeapon::OnEnable() {
    if (isPlayerWeapon) Listen<EquipChangeWeaponEvent>(this, [this] { LoadCurrentSlap(); });
}

// A copy back in its pool keeps no swing, and the next holder no cool-down.
void PlayerWeapon::OnDisable() {
    window.Cancel();
    nextAttackTime = 0;
    // The cancelled timer can no longer close the hit box, so it is closed here.
    if (currentMeleeScript) currentMeleeScript->SetActiveDamage(false);
}

void PlayerWeapon::LoadCurrentSlap() {
    const SlapType equipped = EquipProfile().GetCurrentSlapID();
    // The hook is not held as a melee weapon: with it equipped the hand stays empty, as for None.
    SetInfoSlap(equipped == SlapType::Hook ? SlapType::None : equipped);
}

void PlayerWeapon::SetInfoSlap(SlapType id) {
    ClearCurrentWeapon();
    if (id == SlapType::None) {
        currentData = nullptr;
    } else {
        currentData = WeaponLogicHelper::GetData(id);
        // The old slap has already gone back by now, so a missing row leaves the hand empty and
        // the buttons unchanged.
        if (!currentData) return;
        currentMeleeScript = GamePool().InstantiateMeleeWeapon(id, hand);
        if (currentMeleeScript) {
            currentMeleeScript->rootTransform = transform();
            currentMeleeScript->Setup(*currentData);
        }
    }
    if (isPlayerWeapon) {
        if (const auto ui = UIManager::Instance(); ui && ui->ingamePanel) ui->ingamePanel->UpdateAttackButtons(id);
    }
}

void PlayerWeapon::ClearCurrentWeapon() {
    window.Cancel();
    // The exchange clears the member as it hands the weapon over, so a second call cannot return
    // the same one again.
    Shared::ReturnToPool(std::exchange(currentMeleeScript, {}));  // the pool may be gone with the scene
}

void PlayerWeapon::OnAttack() {
    if (!IsAttackReady()) return;
    nextAttackTime = Time::Now() + GetCooldownDuration();
    OpenHitBox();
    // Only a holder that has a Player component plays the animation here.
    if (const auto player = object().Find<Player>()) player->playerAnimator->OnAttackMelee();
}

void PlayerWeapon::OpenHitBox() {
    if (!currentData || !currentMeleeScript) return;
    currentMeleeScript->SetActiveDamage(true);
    // Ends the previous swing's timer, which would otherwise close this new hit box too early.
    window.Cancel();
    // The closure holds the script it opened, not this object's current one, and checks that it
    // still exists.
    window.After(HitWindow, [script = currentMeleeScript] {
        if (script) script->SetActiveDamage(false);
    });
}

EffectType WeaponLogicHelper::GetEffect(SlapType id) {
    return Shared::SlapEffect(id);
}

const RawSlapData* WeaponLogicHelper::GetData(SlapType id) {
    return Game().rawSlapData.Find(id);
}

Sprite WeaponLogicHelper::GetSlapIcon(SlapType id) {
    return Hub().commonSpriteCollection.GetSlapSprite(id);
}

}  // namespace Pavrel
