/*
 * Runs the player's house: it shows the open floors, refills the slots from the profile and takes
 * in what the player carries through the door. Placing does not move the carried zibbit; a new one
 * of the same type is taken for the slot, and the carried one goes back to the pool. The profile
 * records which type stands in which slot, and restoring brings the slots into line with it.
 */
#include "modes/vannoch/world/house/player_house.h"

#include "art/effects/effects.h"
#include "engine/ui/world_text.h"
#include "modes/vannoch/events.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/player/carry_controller.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/pool.h"
#include "modes/vannoch/progress/rating.h"
#include "modes/vannoch/world/tutorial_manager.h"

namespace Vannoch {

void PlayerHouseController::OnWake() {
    Listen<EventHolder::RebirthEvent>(this, &PlayerHouseController::UpdateValueLayerText);
    Listen<EventHolder::UpdateProfileEvent>(this, &PlayerHouseController::UpdateValueLayerText);
}

Task PlayerHouseController::SetUp() {
    // The house can start before the player exists, and the ownership test below needs the
    // player's house id.
    co_await Until([] { return static_cast<bool>(Level().player); });
    const bool isPlayers = houseID == Level().player->_houseId;
    myHouseTxt->SetActive(isPlayers);
    valueLayerTxt->object().SetActive(isPlayers);
    if (!isPlayers) co_return;
    UpdateHouseVisuals();
    RestoreZibbitsToSlots();
    UpdateValueLayerText();
}

void PlayerHouseController::UpdateHouseVisuals() {
    for (int floor = 0; floor < std::ssize(floors); ++floor)
        floors[floor]->SetActive(floor < Profile().UnlockedFloorLevel);
}

void PlayerHouseController::UpdateValueLayerText() {
    valueLayerTxt->SetText(fmt::format("x{:.1f}", Profile().CalculateFinalReward()));
}

void PlayerHouseController::OnTriggerEnter(Collider& other) {
    const auto player = PlayerOf(other);
    if (player && player->_houseId == houseID) TryPlaceAllCarryingZibBits(*player);
}

// Gives the first free slot in list order among the unlocked ones, or an empty reference. The
// smaller of the two counts keeps the span inside the list.
Ref<Slot> PlayerHouseController::FindFreeSlot() const {
    const int open = std::min<int>(Profile().UnlockedHolderCount, allSlots.size());
    for (const auto& slot : std::span(allSlots).first(open)) {
        if (slot->IsFree()) return slot;
    }
    return {};
}

void PlayerHouseController::TryPlaceAllCarryingZibBits(Player& player) {
    auto& carry = *player.carryController;
    while (!carry.currentlyCarrying.empty()) {
        const auto slot = FindFreeSlot();
        // Whatever has not been placed yet stays in the player's hands.
        if (!slot) return Ui().ShowNotEnoughSLotSpace();
        // A copy of the reference, since it is still needed for the pool after the entry has left
        // the carry list.
        const auto carried = carry.currentlyCarrying.front();
        Place(carried->type, *slot);
        carry.RemoveZibBit(carried);
        Ui().txtNotEnoughCarrySpace->Hide();  // the hands are free again
        Pool().DestroyZibbitMonster(carried);
        Level().Vh_Rating->OnZibBitPlacedSuccess();
    }
}

void PlayerHouseController::Place(ZibbitType type, Slot& slot) {
    auto& zibbit = *slot.TakeZibbit(type);
    zibbit.PlaySpawnAnimation();
    slot.SetInfo(zibbit);
    slot.StartLoop();
    Profile().AddZibbitToInventoryAtIndex(type);
    Profile().PlaceZibBit = true;
    Profile().Save();
    Level().tutorialManager->HideTutorialArrow();
    Art::PlayEffect("spawn", slot._zibbitPos->position());
    PlaySound(SoundType::putItem);
}

// Can be run again at any time: a slot that already shows its saved type is left alone, and its
// uncollected money with it.
void PlayerHouseController::RestoreZibbitsToSlots() {
    for (const auto& slot : allSlots) {
        const auto entry = Profile().slotMapping.find(slot->_slotID);
        const auto type =
            entry == Profile().slotMapping.end() ? std::nullopt : EnumFromNumber<ZibbitType>(entry->second);
        // Without a saved entry `type` is empty and equals no zibbit's type, so a zibbit standing
        // here is cleared away below.
        if (slot->_zibbitMonster && slot->_zibbitMonster->type == type) continue;

        // The slot is emptied and its income stopped before the refill, so a slot with nothing
        // saved ends up free.
        Pool().DestroyZibbitMonster(std::exchange(slot->_zibbitMonster, nullptr));
        slot->SetState(SlotState::Empty);
        slot->Cancel();
        if (const auto zibbit = type ? slot->TakeZibbit(*type) : nullptr) {
            slot->SetInfo(*zibbit);
            slot->StartLoop();
        }
    }
}

void ZibBitPlacer::OnWake() {
    Listen<EventHolder::HolderUnlockedEvent>(this, &ZibBitPlacer::RefreshHolders);
}

void ZibBitPlacer::RefreshHolders() {
    // With 3 holders open, the stands at index 0 to 2 show and the rest are hidden.
    for (int i = 0; i < std::ssize(holders); ++i) holders[i]->SetActive(i < Profile().UnlockedHolderCount);
}

}  // namespace Vannoch
