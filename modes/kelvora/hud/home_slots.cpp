/*
 * Connects the shared item slots and weapon button to this mode's level, player and HUD.
 */
#include "modes/kelvora/hud/home_slots.h"

#include "engine/ui/image.h"
#include "hub/game_manager.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/hud/ingame_panel.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/kelvora/player/player_animation.h"
#include "modes/kelvora/player/player_controller.h"

namespace Kelvora {

void CoilHome::ApplyCoils(bool speed, bool gravity, bool fusion) {
    auto& level = Level();
    level.canMoveFaster = speed;
    level.canDoubleJump = gravity;
    level.isFusionCoil = fusion;
    // Passes on gravity and fusion only, as the speed coil grants no jump. It also recalculates
    // the jump limit at once.
    level.ApplyCoilJump(gravity, fusion);
}

Shared::HookGunRack* SlapHome::hands() const {
    const auto player = Level()._pThirdPersonController;
    // Null until a player has been spawned, so callers must allow for empty hands.
    return player ? player->playerAnimation.Get() : nullptr;
}

Sprite SlapHome::weaponSprite(SlapType slap) const {
    return Game().kvSpriteCollection.GetSpriteWeapon(slap == SlapType::InfinitySlap ? 1 : 2);
}

void ButtonWeapon::Attack() {
    Hud().OnAttack();
}

}  // namespace Kelvora
