#include "modes/vannoch/player/carry_controller.h"

#include "art/layers.h"
#include "engine/physics/physics.h"
#include "modes/vannoch/events.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/pool.h"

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

void PlayerCarryController::AddZibBit(ZibBitController& zibbit) {
    if (!CanCarryMore()) return;
    currentlyCarrying.push_back(zibbit);
    zibbit.object().SetParent(carryParent, Keep::LocalPose);
    UpdateCarryPositions();
    UpdateHandAnimation();
}

void PlayerCarryController::RemoveZibBit(Ref<ZibBitController> zibbit) {
    if (!std::erase(currentlyCarrying, zibbit)) return;
    UpdateHandAnimation();
    UpdateCarryPositions();
}

std::vector<Ref<ZibBitController>> PlayerCarryController::Release() {
    auto load = std::exchange(currentlyCarrying, {});
    for (const auto& zibbit : load) zibbit->object().SetParent(Level().ZibBitHolder);
    UpdateHandAnimation();
    return load;
}

void PlayerCarryController::DropAllCarrying() {
    constexpr float Spread = 0.5f, Reach = 20, Lift = 0.1f;  // metres
    for (const auto& zibbit : Release()) {
        Vec3 place = transform().position() + Vec3{Random().Range(-Spread, Spread), 0, Random().Range(-Spread, Spread)};
        zibbit->transform().SetPose(place, {});
        const auto ground =
            Physics::Raycast(place + Axis::Up, Axis::Down, Reach, LayerMask::Of(Art::Layers::Ground), Triggers::Ignore);
        place.y = (ground ? ground->point.y : 0) + Lift;
        zibbit->OnDroppedFromPlayer();
        zibbit->PlaySpawnAnimation();
        MoveTo(zibbit->transform(), place, 0.5f).SetEase(Ease::OutBounce);
    }
}

void PlayerCarryController::ClearAllCarrying() {
    for (const auto& zibbit : Release()) Pool().DestroyZibbitMonster(zibbit);
}

void PlayerCarryController::UpdateCarryPositions() {
    constexpr float Step = 0.8f;  // metres
    for (float place = 0; const auto& zibbit : currentlyCarrying)
        zibbit->transform().SetLocalPose(Axis::Up * (Step * place++));
}

void PlayerCarryController::UpdateHandAnimation() {
    animator->SetBool("IsHoldzibBit", !currentlyCarrying.empty());
}

}  // namespace Vannoch
