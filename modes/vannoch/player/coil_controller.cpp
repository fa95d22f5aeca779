#include "modes/vannoch/player/coil_controller.h"

#include "hub/game_manager.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/player/player_move.h"
#include "modes/vannoch/pool.h"

namespace Vannoch {
namespace {

/// What a coil adds to the factors of speed and jump height.
struct Buff {
    float speed = 0;
    float jump = 0;
};

Buff BuffOf(CoilType coil) {
    switch (coil) {
        case CoilType::SpeedCoil: return {.speed = 0.5f};
        case CoilType::GravityCoil: return {.jump = 1.5f};
        case CoilType::FusionCoil: return {.speed = 0.25f, .jump = 0.8f};
        default: return {};
    }
}

}  // namespace

bool WearsFlashSkin() {
    using enum CharacterType;
    const CharacterType worn = SharedProfile().GetCharacterType();
    return worn == Flash_Valentine || worn == Flash_Cosmic || worn == Flash_Evil;
}

void Vh_CoilController::Init(Ref<Player> wearer) {
    player = wearer;
    ApplyCoilBuffs();
}

void Vh_CoilController::ApplyCoilBuffs() {
    if (!player) return;
    float speedFactor = Profile().DoubleSpeed ? 2 : 1;
    float jumpFactor = 1;
    for (const CoilType coil : EquipProfile().equippedCoils) {
        speedFactor += BuffOf(coil).speed;
        jumpFactor += BuffOf(coil).jump;
    }
    const auto& config = player->playerConfig;
    const float bonus = WearsFlashSkin() ? flashSkinSpeedBonus : 0;
    player->playerMove->UpdateTemporaryStats(config.speed * speedFactor + bonus, config.jumpForce * jumpFactor);
    RefreshCoilModels();
}

void Vh_CoilController::RefreshCoilModels() {
    std::erase_if(spawnedCoilModels, [](const auto& shown) {
        if (EquipProfile().IsCoilEquipped(shown.first)) return false;
        Pool().DestroyCoil(shown.second);
        return true;
    });
    for (const CoilType coil : EquipProfile().equippedCoils) {
        if (!spawnedCoilModels.contains(coil)) SpawnCoilModel(coil);
    }
}

void Vh_CoilController::SpawnCoilModel(CoilType type) {
    if (coilAnchors.empty()) return;
    const auto* own = FindRow(coilAnchors, &CoilAnchor::CoilID, type);
    const auto holder = (own ? *own : coilAnchors.front()).ModelHolder;
    if (const auto model = Pool().InstantiateCoil(type, holder)) spawnedCoilModels[type] = model;
}

void Vh_CoilController::Debug_AddCoil(CoilType type) {
    if (!player) return;
    if (!EquipProfile().IsCoilEquipped(type)) {
        EquipProfile().equippedCoils.push_back(type);
        Log::Info("<color=cyan>Added Coil: {}</color>", type);
    }
    ApplyCoilBuffs();
}

void Vh_CoilController::Debug_ClearCoils() {
    if (!player) return;
    EquipProfile().equippedCoils.clear();
    Log::Info("<color=red>Cleared All Coils</color>");
    ApplyCoilBuffs();
}

}  // namespace Vannoch
