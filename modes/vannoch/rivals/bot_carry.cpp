/*
 * Holds the zibbit that a rival has picked up, until it is put in a slot, destroyed or dropped.
 * EvaluateAndFindSlot stores a choice in targetSlot, and PlaceZibBitToSlot uses it up. All three
 * ways out go through LetGo, which empties the hand and switches off the animator's carrying mode.
 */
#include "modes/vannoch/rivals/bot_carry.h"

#include "art/layers.h"
#include "engine/physics/physics.h"
#include "modes/shared/agent_bot/bot_animator.h"
#include "modes/vannoch/pool.h"
#include "modes/vannoch/rivals/bot_controller.h"
#include "modes/vannoch/world/zibbits/zibbit_controller.h"

namespace Vannoch {
namespace {

// Inclusive: slot 10 is still used, slot 11 is passed over.
constexpr int LastGroundSlot = 10;

}  // namespace

void BotCarryController::CarryZibBit(Ref<ZibBitController> zibbit) {
    if (!zibbit) return;
    carriedZibBit = zibbit;
    zibbit->isBeingCarried = true;
    zibbit->object().SetParent(carryParent);
    // Pose and scale are relative to carryParent, so they are set after the parenting.
    zibbit->transform().SetLocalPose({});
    zibbit->transform().SetLocalScale(1);
}

Ref<ZibBitController> BotCarryController::LetGo() {
    controller->animator1->OnZibBitMode(false);
    return std::exchange(carriedZibBit, {});
}

Ref<Slot> BotCarryController::FindBestAvailableSlot() const {
    if (!controller->myHouse || !carriedZibBit) return {};
    Ref<Slot> weakest;
    // Starting from the carried price means that only a cheaper zibbit gives way, never one of
    // equal price. Carrying 50 past slots holding 80, 30 and 20, the choice moves from 30 to 20. A
    // free slot further on still wins, as the loop returns it at once.
    auto lowestPrice = carriedZibBit->data.SellPrice;
    for (const Ref<Slot>& slot : controller->myHouse->aiSlots) {
        if (!slot->object().IsActive() || slot->_slotID > LastGroundSlot) continue;
        if (slot->IsFree()) return slot;
        if (slot->_zibbitMonster && slot->_zibbitMonster->data.SellPrice < lowestPrice) {
            lowestPrice = slot->_zibbitMonster->data.SellPrice;
            weakest = slot;
        }
    }
    return weakest;
}

bool BotCarryController::EvaluateAndFindSlot() {
    return static_cast<bool>(targetSlot = FindBestAvailableSlot());
}

void BotCarryController::PlaceZibBitToSlot() {
    if (!carriedZibBit || !targetSlot) return;
    // The choice is good for one placing; the next zibbit has to find its own slot.
    Slot& slot = *std::exchange(targetSlot, {});
    if (const auto replaced = std::exchange(slot._zibbitMonster, {})) {
        Log::Info("[Bot AI] Đang xóa con cũ {} để đặt con mới xịn hơn.", replaced->data.Name);
        Pool().DestroyZibbitMonster(replaced);
    }
    slot.OnBotPlaceZibbit(LetGo());
}

void BotCarryController::DiscardCarriedItem() {
    if (!carriedZibBit) return;
    Log::Warning("[Bot AI] Hủy item {} vì không có slot phù hợp.", carriedZibBit->data.Name);
    Pool().DestroyZibbitMonster(LetGo());
}

void BotCarryController::DropAllCarrying() {
    constexpr float Lift = 0.15f, RayStart = 5, RayLength = 20;  // metres
    if (!carriedZibBit) return;
    ZibBitController& zibbit = *LetGo();
    Vec3 place = transform().position() + Vec3{Random().Range(-1.0f, 1.0f), 0, Random().Range(-1.0f, 1.0f)};
    zibbit.object().SetParent(nullptr);
    // Uses the carrier's height, since place.y is worked out only below. The zibbit starts 1.5 m
    // above that and bounces down to the final place.
    zibbit.transform().SetPose(place + Axis::Up * 1.5f, {});
    // Starts 5 m above the place and runs 20 m, so it finds ground as far as 15 m below. Ground at
    // height 2 puts the zibbit at 2.15; with no hit it keeps the carrier's height, but at least
    // 0.1.
    const auto ground = Physics::Raycast(place + Axis::Up * RayStart, Axis::Down, RayLength,
                                         LayerMask::Of(Art::Layers::Ground), Triggers::Ignore);
    place.y = ground ? ground->point.y + Lift : std::max(place.y, 0.1f);
    zibbit.OnDroppedFromPlayer();
    zibbit.PlaySpawnAnimation();
    MoveTo(zibbit.transform(), place, 0.5f).SetEase(Ease::OutBounce);
}

}  // namespace Vannoch
