#include "modes/vannoch/player/player_weapon.h"

#include "hub/events.h"
#include "hub/game_manager.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/pool.h"

namespace Vannoch {

void Vh_PlayerWeapon::OnEnable() {
    if (isPlayerWeapon) Listen<EquipChangeWeaponEvent>(this, [this] { LoadCurrentSlap(); });
}

void Vh_PlayerWeapon::LoadCurrentSlap() {
    const SlapType equipped = EquipProfile().slapEquip;
    SetInfoSlap(equipped == SlapType::Hook ? SlapType::None : equipped);
}

void Vh_PlayerWeapon::SetInfoSlap(SlapType id) {
    ClearCurrentWeapon();
    currentData = WeaponLogicHelper::GetData(id);
    if (currentData) {
        currentMeleeScript = Pool().InstantiateMeleeWeapon(id, hand);
        if (currentMeleeScript) {
            currentMeleeScript->rootTransform = transform();
            currentMeleeScript->Setup(*currentData);
        }
    } else if (id != SlapType::None) {
        return;
    }
    if (isPlayerWeapon) Hud().UpdateAttackButtons(id);
}

void Vh_PlayerWeapon::ClearCurrentWeapon() {
    Pool().DestroyMeleeWeapon(std::exchange(currentMeleeScript, {}));
}

void Vh_PlayerWeapon::OnAttack() {
    if (!IsAttackReady()) return;
    nextAttackTime = Time::Now() + GetCooldownDuration();
    Level().player->playerAnimator->OnAttackMelee();
}

void Vh_PlayerWeapon::EnableHitBox() {
    if (currentMeleeScript) currentMeleeScript->SetActiveDamage(true);
}

void Vh_PlayerWeapon::DisableHitBox() {
    if (currentMeleeScript) currentMeleeScript->SetActiveDamage(false);
}

void AnimationEvent::OnClipEvent(std::string_view name) {
    if (name == "AnimEvent_EnableHitBox") weapon->EnableHitBox();
    if (name == "AnimEvent_DisableHitBox") weapon->DisableHitBox();
}

}  // namespace Vannoch
