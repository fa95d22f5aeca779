/*
 * Works out the runner's speed and jump force from the worn coils and hands them to PlayerMove.
 * The debug calls edit the profile's list and then have ApplyCoilBuffs do the sum again. Init must
 * come first: without a player they return early.
 */
#include "modes/pavrel/player/coil_controller.h"

#include "hub/game_manager.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/player/player.h"
#include "modes/pavrel/player/player_move.h"

namespace Pavrel {

void CoilController::Debug_AddCoil(CoilType coil) {
    if (!player) return;
    auto& worn = EquipProfile().equippedCoils;
    // The sum counts each entry of the list, so a second copy of a coil would raise the bonus
    // again.
    if (std::ranges::count(worn, coil) == 0) worn.push_back(coil);
    Log::Info("<color=cyan>Added Coil: {}</color>", coil);
    ApplyCoilBuffs();
}

void CoilController::Debug_ClearCoils() {
    if (!player) return;
    EquipProfile().equippedCoils.clear();
    Log::Info("<color=red>Cleared All Coils</color>");
    ApplyCoilBuffs();
}

void CoilController::ApplyCoilBuffs() {
    struct Buff {
        float speed, jump;
    };
    const auto buffOf = [](CoilType coil) -> Buff {
        switch (coil) {
            case CoilType::SpeedCoil: return {0.5f, 0};
            case CoilType::GravityCoil: return {0, 1.5f};
            case CoilType::FusionCoil: return {0.25f, 0.8f};
            default: return {0, 0};
        }
    };
    if (!player) return;
    float speedFactor = Profile().DoubleSpeed ? 2 : 1;
    float jumpFactor = 1;
    // Shares are added, not multiplied: doubled speed with the speed and fusion coils gives 2 +
    // 0.5 + 0.25 = 2.75 times the speed, and 1 + 0.8 = 1.8 times the jump force.
    for (const CoilType coil : EquipProfile().equippedCoils) {
        speedFactor += buffOf(coil).speed;
        jumpFactor += buffOf(coil).jump;
    }
    const auto& config = player->playerConfig;
    const float bonus = WearsFlashSkin() ? flashSkinSpeedBonus : 0;
    // The Flash bonus joins after the multiplication, so coils do not scale it.
    player->playerMove->UpdateTemporaryStats(config.speed * speedFactor + bonus, config.jumpForce * jumpFactor);
}

}  // namespace Pavrel
