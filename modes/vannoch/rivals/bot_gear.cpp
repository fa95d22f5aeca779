/*
 * Dresses a rival in a random coil and carries out its slaps. A new draw first gives the old coil
 * back to the pool, then sets the speed factor and spawns a model if a coil was drawn.
 */
#include "modes/vannoch/rivals/bot_gear.h"

#include "modes/vannoch/player/player_weapon.h"
#include "modes/vannoch/pool.h"
#include "modes/vannoch/rivals/bot_controller.h"

namespace Vannoch {
namespace {

struct CoilDraw {
    int below;  // of a draw from 0 to 99
    CoilType coil;
    float speedMultiplier;
};

// Each bound is a running total of the chances, so rows must ascend and end at 100. The search
// takes the first bound above the draw: 49 gives no coil, 50 gives SpeedCoil, 90 gives FusionCoil.
constexpr CoilDraw CoilDraws[] = {
    {50, CoilType::None, 1},
    {70, CoilType::SpeedCoil, 1.5f},
    {90, CoilType::GravityCoil, 1},
    {100, CoilType::FusionCoil, 1.25f},
};

constexpr float HitWindow = 0.2f;  // real seconds

}  // namespace

void Vh_BotCoilController::RandomizeCoil() {
    ClearCoil();
    const CoilDraw& drawn = *std::ranges::upper_bound(CoilDraws, Random().Range(0, 100), {}, &CoilDraw::below);
    SpeedMultiplier = drawn.speedMultiplier;
    if (drawn.coil != CoilType::None) SpawnCoilModel(drawn.coil);
}

void Vh_BotCoilController::SpawnCoilModel(CoilType type) {
    const auto anchor = std::ranges::find(coilAnchors, type, &CoilAnchor::CoilID);
    _spawnedCoilObject = Pool().InstantiateCoil(type, anchor != coilAnchors.end() ? anchor->ModelHolder : modelRoot);
}

void Vh_BotCoilController::ClearCoil() {
    Shared::ReturnToPool(Ref<Component>(std::exchange(_spawnedCoilObject, {})));
}

void BotWeapon1::OnStart() {
    playerWeapon->SetInfoSlap(SlapType::NormalSlap);
}

float BotWeapon1::PerformAttack() {
    if (const auto slap = playerWeapon->GetCurrentMeleeWeapon()) {
        slap->SetActiveDamage(true);
        // The timer keeps hold of this swing's slap, so the same hit box closes even if another
        // weapon is current by then.
        slap->After(HitWindow, [slap] { slap->SetActiveDamage(false); });
    }
    return playerWeapon->GetCooldownDuration();
}

}  // namespace Vannoch
