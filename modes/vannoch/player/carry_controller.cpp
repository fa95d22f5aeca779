#include "modes/vannoch/player/carry_controller.h"

#include "art/layers.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "modes/vannoch/events.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/world/zibbits/zibbit_controller.h"

namespace Vannoch {

void PlayerCarryController::SetInfo() {
    UpdateCarryByLevel(Profile().caryLevel);
}

void PlayerCarryController::UpdateCarryByLevel(int level) {
    const auto* row = Game().rawCarryData.Find(level);
    if (!row) return;
    currentCarryAmount = row->CarryAmount;
    Raise(EventHolder::CarryAmountChangedEvent{currentCarryAmount});
}

void PlayerCarryController::UpdateCarryStat(int newCarryStat) {
    currentCarryAmount = newCarryStat;
    Log::Info("[Carry] Manual update carry amount → {}", newCarryStat);
}

void PlayerCarryController::AddZibBit(Ref<ZibBitController> zibbit) {
    if (!CanCarryMore()) return;
    currentlyCarrying.push_back(zibbit);
    zibbit->object().SetParent(carryParent);
    UpdateCarryPositions();
    UpdateHandAnimation();
}

void PlayerCarryController::RemoveZibBit(Ref<ZibBitController> zibbit) {
    if (std::erase(currentlyCarrying, zibbit) == 0) return;
    UpdateHandAnimation();
    UpdateCarryPositions();
}

void PlayerCarryController::UpdateCarryPositions() {
    constexpr float Spacing = 0.8f;  // metres
    for (int index = 0; const auto& zibbit : currentlyCarrying) {
        zibbit->transform().SetLocalPose(Axis::Up * (Spacing * index++));
    }
}

void PlayerCarryController::UpdateHandAnimation() {
    player->playerAnimator->OnZibBitMode(!currentlyCarrying.empty());
}

PlayerCarryController::Load PlayerCarryController::ReleaseAll() {
    const Load load = std::exchange(currentlyCarrying, {});
    for (const auto& zibbit : load) zibbit->object().SetParent(Level().ZibBitHolder);
    UpdateHandAnimation();
    return load;
}

void PlayerCarryController::Adopt(const Load& load) {
    for (const auto& zibbit : load) CanCarryMore() ? AddZibBit(zibbit) : Drop(*zibbit);
}

void PlayerCarryController::DropAllCarrying() {
    for (const auto& zibbit : ReleaseAll()) Drop(*zibbit);
}

void PlayerCarryController::ClearAllCarrying() {
    for (const auto& zibbit : ReleaseAll()) zibbit->object().Destroy();
}

void PlayerCarryController::Drop(ZibBitController& zibbit) {
    constexpr float Scatter = 0.5f, LongestFall = 20, Hover = 0.1f;  // metres
    constexpr float FallTime = 0.5f;

    Vec3 spot = transform().position();
    spot.x += Random().Range(-Scatter, Scatter);
    spot.z += Random().Range(-Scatter, Scatter);
    const auto ground = Physics::Raycast(spot + Axis::Up, Axis::Down, LongestFall, LayerMask::Of(Art::Layers::Ground),
                                         Triggers::Ignore);

    zibbit.transform().SetPose(spot, {});
    zibbit.OnDroppedFromPlayer();
    zibbit.PlaySpawnAnimation();
    spot.y = (ground ? ground->point.y : 0) + Hover;
    MoveTo(zibbit.transform(), spot, FallTime).SetEase(Ease::OutBounce);
}

}  // namespace Vannoch
