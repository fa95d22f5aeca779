/*
 * Turns collider events into what a house does for the player and the rivals: collecting,
 * stealing, dropping off, throwing out, locking and trapping. A plate or volume first compares
 * house ids, then acts on the slot, the player's action component or the house. The house passes
 * lock work to its two floors, and a floor's `isUnlocked` flag decides whether its slots and
 * barrier take part. Slot state is shared by all of this, so a slot counts as holding a zibbit
 * only while it is full. Traps refill in a coroutine of the house's own.
 */
#include "modes/ormund/world/house/house.h"

#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/world/bot/bot_controller.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house_manager.h"
#include "modes/ormund/world/items/trap_manager.h"
#include "modes/ormund/world/player/third_person_controller.h"

namespace Ormund {

namespace {

Ref<InGamePanel> Hud() {
    return Root()._inGamePanel;
}

}  // namespace

// The plate in front of a slot.

bool SlotButton::IsSameHouse() const {
    // Asks about the player of the scene, not about a collider. A plate without a slot, a slot
    // without a house or a missing player all give false, which callers treat as someone else's
    // house.
    const auto player = Root()._pThirdPersonController;
    return slot && slot->_house && player && player->_houseId == slot->_house->houseID;
}

void SlotButton::OnTriggerEnter(Collider& other) {
    const auto player = PlayerOf(other);
    if (!player || !slot) return;
    standing = player;
    Offer(*player);
}

void SlotButton::OfferAgain() {
    if (!standing) return;
    // A second zibbit within the same frame replaces the pending offer, so the player is offered
    // the slot once.
    offering.Stop();
    // The one who brought it sets the slot's state after binding it: the offer waits a frame for that.
    offering = Run([](SlotButton* self) -> Task {
        co_await NextFrame();
        // Checked again after the wait, because the player may have stepped off in that frame.
        if (self->standing && self->slot) self->Offer(*self->standing);
    }(this));
}

// One of three things happens: a carried zibbit goes into an empty slot at home, a full slot
// elsewhere becomes the target to steal, or a full slot at home pays its gold and can be sold.
// Other combinations do nothing.
void SlotButton::Offer(pThirdPersonController& player) {
    pThirdPersonAction& action = *player._pThirdPersonAction;
    const bool atHome = IsSameHouse();
    if (!slot->_zibbitMonster) {
        if (atHome && slot->IsEmpty() && action.IsCarrying()) action.OnPlaceStealZibbit(*slot);
        return;
    }
    ZibbitMonster& zibbit = *slot->_zibbitMonster;
    if (!atHome) {
        // The first target stands until it is cleared, so a neighbouring plate cannot replace it.
        if (action._stealZibbitMonster) return;
        if (!slot->IsFull()) return;  // a rival carries it off already
        if (zibbit.outline) zibbit.outline->SetEnabled(true);
        action.SetStealZibbitMonster(slot->_zibbitMonster);
        if (Hud()) Hud()->SetActiveStealButton(true);
        return;
    }
    if (!slot->IsFull()) return;
    if (zibbit.outline) zibbit.outline->SetEnabled(true);
    // `Collect` gives a double, and converting one beyond the range of int is undefined. The cap
    // comes before the cast: 3,000,000,000 is paid as 2,147,483,647.
    Profile().ChangeGold(static_cast<int>(std::min(slot->Collect(), double(std::numeric_limits<int>::max()))));
    action.SetSlotButton(Ref(*this));
    if (Hud()) Hud()->SetupSellButton(Manager().GetRawZibbit(zibbit.zibbitType).SellPrice);
}

void SlotButton::OnTriggerExit(Collider& other) {
    const auto player = PlayerOf(other);
    if (!player || !slot) return;
    standing = nullptr;
    pThirdPersonAction& action = *player->_pThirdPersonAction;
    if (!IsSameHouse()) {
        // The player may touch two plates at once. Leaving this one must not clear a target that
        // belongs to the other.
        if (action._stealZibbitMonster && action._stealZibbitMonster->slot.Get() != slot.Get()) return;
        if (!slot->_zibbitMonster) return;
        if (slot->_zibbitMonster->outline) slot->_zibbitMonster->outline->SetEnabled(false);
        // Once the zibbit is being carried, the target has to outlive the step off the plate; only
        // a theft not yet begun is dropped here.
        if (!action.IsCarrying()) {
            action.ClearStealZibbitMonster();
            if (Hud()) Hud()->SetActiveStealButton(false);
        }
        return;
    }
    if (Hud()) Hud()->HideSellButton();
    // Another plate may have put itself forward since, and its registration must stay.
    if (action._slotButton.Get() == this) action.ClearSlotButton();
    if (slot->_zibbitMonster && slot->_zibbitMonster->outline) slot->_zibbitMonster->outline->SetEnabled(false);
}

// The drop-off.

void CollectZone::OnTriggerEnter(Collider& other) {
    const auto player = PlayerOf(other);
    if (player && house && player->_houseId == house->houseID) house->OnTriggerCollectionZone();
}

void HouseDoor::SetWallLockActive(bool isActive) {
    object().SetActive(isActive);
    if (wallLock) wallLock->SetActive(isActive);
}

// The intruder volume.

void RaycastBotInHouse::OnTriggerEnter(Collider& other) {
    if (!houseParent) return;
    if (const auto bot = BotOf(other)) {
        if (bot->_houseId == houseParent->houseID) return;
        // A rival who enters again while still listed is not added twice.
        if (std::ranges::find(BotControllers, bot) == BotControllers.end()) BotControllers.push_back(bot);
        // The hit falls at the moment of entering, and only while the player's house is locked. In
        // other houses the rival is merely listed.
        if (houseParent->IsPlayerHouse() && !houseParent->IsUnlocked()) bot->TakeDamage2(transform());
        return;
    }
    const auto player = PlayerOf(other);
    if (!player) return;
    playerController = player;
    BoosterProfiles& boosters = Profile().boosterProfile;
    // A key is spent only where it opens something: with one key in hand, walking into an open
    // rival house leaves it at one, and a locked house brings it to zero.
    if (player->_houseId != houseParent->houseID && boosters.magicKey > 0 && !houseParent->IsUnlocked()) {
        // The countdown stops first, then the pads go back to their unlocked look, and the
        // barriers open last.
        houseParent->StopLockBase();
        houseParent->SetUpHouseUnlock();
        houseParent->SetLockFloor(false);
        boosters.ChangeMagicKey(-1);
    }
}

void RaycastBotInHouse::OnTriggerExit(Collider& other) {
    if (const auto bot = BotOf(other)) {
        std::erase(BotControllers, bot);
    } else if (PlayerOf(other)) {
        playerController = nullptr;
    }
}

void RaycastBotInHouse::RemoveAllBotFromHouse() {
    for (const auto& bot : BotControllers) {
        if (!bot) continue;
        // What the rival was stealing goes back before he is moved. His house id then serves as an
        // index into `houseList`, and `at` throws if it is out of range.
        bot->_botAction->RestoreStealSlot();
        bot->ThrowOutTo(Root()._houseManager->houseList.at(bot->_houseId)->zibbitPoint->position());
    }
}

void RaycastBotInHouse::RemovePlayer() {
    if (!playerController) return;
    playerController->_pThirdPersonAction->IsMove = false;
    playerController->_pThirdPersonAction->RestoreZibabitMonster();
    // The walk home runs on the root, so it does not depend on this volume's object.
    Root().Run(Root().HouseBack());
    playerController = nullptr;
}

// A floor.

void FloorManager::SetInfo(bool isPlayerHouse) {
    // Floor 2 follows the player's profile at every house, rivals' included.
    // `HouseManager::SpawnZibbit` closes it again at a house that a rival moves into.
    const bool open = floorType == FloorType::Floor1 || Profile().houseProfile.IsHouseFloor2Unlocked();
    if (lockBase) lockBase->SetInfo();
    if (lockBaseReward) lockBaseReward->SetInfo();
    // Comes after the pads' own set-up, because it switches the pads and time labels of floor 2.
    SetInfo(open, isPlayerHouse);
    if (!isPlayerHouse) {
        if (lockBaseReward) lockBaseReward->object().SetActive(false);
        if (lockBase) lockBase->object().SetActive(floorType == FloorType::Floor1);
    }
}

void FloorManager::SetInfo(bool value, bool isPlayerHouse) {
    isUnlocked = value;
    SetActiveSlot(value);
    if (floorType == FloorType::Floor2 && house && house->unlockFloorReward)
        house->unlockFloorReward->SetActive(isPlayerHouse && !value);
    for (int i = 0; i < std::ssize(floorSlots); ++i) {
        // Ids start equal to the indices. They part when `SellFiveFullSlots` shuffles the list.
        floorSlots[i]->_slotID = i;
        floorSlots[i]->ShowMoneyText(false);
    }
}

// Switches only what is seen and touched. `isUnlocked` is left alone, so a caller that opens or
// closes a floor sets the flag as well, and sets it first.
void FloorManager::SetActiveSlot(bool value) {
    if (houseDoor) houseDoor->SetWallLockActive(!value);
    for (const auto& slot : floorSlots) slot->object().SetActive(value);
    // The pads of a closed floor 2 would float in the air of the floor below; they come with the floor.
    if (floorType == FloorType::Floor2 && house && house->IsPlayerHouse())
        for (const auto& lock : {lockBase, lockBaseReward})
            if (lock) lock->object().SetActive(value);
    // A closed floor 2 shows no countdown, on any house; it comes with the floor.
    if (floorType == FloorType::Floor2)
        for (const auto& lock : {lockBase, lockBaseReward})
            if (lock && lock->lockHouseTimerTxt) lock->lockHouseTimerTxt->object().SetActive(value);
}

int FloorManager::GetSlotEmpty() const {
    for (int i = 0; i < std::ssize(floorSlots); ++i)
        if (floorSlots[i]->IsEmpty()) return i;
    return -1;
}

// Returns an index, not an id. With empty slots of ids 3, 0, 4 in that order it returns 1, where
// `GetSlotEmpty` returns 0.
int FloorManager::GetSlotEmptyWithSmallestId() const {
    int best = -1;
    for (int i = 0; i < std::ssize(floorSlots); ++i) {
        if (!floorSlots[i]->IsEmpty()) continue;
        if (best < 0 || floorSlots[i]->_slotID < floorSlots[best]->_slotID) best = i;
    }
    return best;
}

void FloorManager::SellFiveFullSlots() {
    constexpr int Sold = 5;
    // Shuffles the floor's own list, swapping each place with one from 0 up to itself, and the new
    // order stays. Code that needs a fixed order must go by `_slotID`.
    for (int i = std::ssize(floorSlots) - 1; i > 0; --i) std::swap(floorSlots[i], floorSlots[Random().Range(0, i + 1)]);
    int sold = 0;
    for (const auto& slot : floorSlots) {
        if (sold == Sold) break;
        if (!slot->IsFull()) continue;
        slot->Sell();
        ++sold;
    }
    if (sold < Sold) Log::Warning("Only {}/5 zibbits could be sold: too few full slots.", sold);
}

void FloorManager::LockDoor() {
    if (lockBase) lockBase->LockDoor();
}

void FloorManager::LockDoorReward() {
    // The reward lock replaces the ordinary one, so the ordinary locks of both floors are stopped
    // and their pads hidden before it starts. `SetUpHouseUnlock` shows the pads and the progress
    // again.
    house->StopLockBase();
    if (!lockBaseReward) return;
    house->UnActiveLockBase();
    lockBaseReward->LockDoor();
    if (lockBaseReward->progressReward) lockBaseReward->progressReward->object().SetActive(false);
}

// The house.

bool House::IsPlayerHouse() const {
    return houseID == Manager().gameConfig.playerHouseId;
}

void House::SetInfo(std::string houseName, bool isPlayerHouse) {
    SetHouseName(std::move(houseName));
    for (const auto& floor : floors) floor->SetInfo(isPlayerHouse);
    ChangeTextCollectionRate(isPlayerHouse);
}

void House::SetHouseName(std::string houseName) {
    if (houseNameTxt) houseNameTxt->SetText(houseName);
}

void House::UnlockFloor2() {
    FloorManager& upper = *floors[1];
    upper.isUnlocked = true;
    upper.SetActiveSlot(true);
    if (unlockFloorReward) unlockFloorReward->SetActive(false);
    // Opening the floor has just lifted its barrier. If the house is locked at that moment the
    // barrier must return, or floor 2 would stand open in a locked house.
    if (!IsUnlocked() && upper.houseDoor) upper.houseDoor->SetWallLockActive(true);
}

void House::ChangeTextCollectionRate(bool isPlayerHouse) {
    if (!txtCollectionBonusGold) return;
    txtCollectionBonusGold->object().SetActive(isPlayerHouse);
    // A rate of 1.5 reads "Collection Gold: x1.50".
    if (isPlayerHouse)
        txtCollectionBonusGold->SetText(fmt::format("Collection Gold: x{:.2f}", Profile().GetRateGold()));
}

namespace {

// Floor 1 is searched to the end before floor 2, and a closed floor is passed over. `pick` decides
// which empty slot of a floor is taken; an empty reference means that no open floor has room.
Ref<Slot> FreeSlotOfOpenFloors(const std::array<Ref<FloorManager>, 2>& floors, int (FloorManager::*pick)() const) {
    for (const auto& floor : floors) {
        if (!floor->isUnlocked) continue;
        if (const int index = ((*floor).*pick)(); index >= 0) return floor->floorSlots[index];
    }
    return {};
}

}  // namespace

Ref<Slot> House::GetFreeSlot() const {
    return FreeSlotOfOpenFloors(floors, &FloorManager::GetSlotEmptyWithSmallestId);
}

Ref<Slot> House::GetFirstFreeSlot() const {
    return FreeSlotOfOpenFloors(floors, &FloorManager::GetSlotEmpty);
}

void House::OnTriggerCollectionZone() {
    const auto player = Root()._pThirdPersonController;
    if (!player || !player->_pThirdPersonAction->IsCarrying()) return;
    const auto slot = GetFreeSlot();
    // With no room the zibbit stays in the player's hands, and he can try again after freeing a
    // slot.
    if (!slot) {
        if (Root()._inGamePanel) Root()._inGamePanel->noEmptySlot->Show();
        return Log::Info("No empty slot available in the house.");
    }
    player->_pThirdPersonAction->OnPlaceStealZibbit(*slot);
}

bool House::HasZibbit() const {
    for (const auto& floor : floors)
        if (std::ranges::any_of(floor->floorSlots, [](const auto& slot) { return slot->IsFull(); })) return true;
    return false;
}

Ref<Slot> House::GetRandomSlotWithZibbit() const {
    std::vector<Ref<Slot>> full;
    for (const auto& floor : floors)
        for (const auto& slot : floor->floorSlots)
            if (slot->IsFull()) full.push_back(slot);
    // The draw is made from the slots of both floors together, and never from an empty list.
    return full.empty() ? Ref<Slot>{} : Random().Pick(full);
}

// At most four locks, floor 1's first. Pads that a floor lacks are left out, so callers need no
// null test.
std::vector<Ref<LockBase>> House::AllLocks() const {
    std::vector<Ref<LockBase>> locks;
    for (const auto& floor : floors)
        for (const auto& lock : {floor->lockBase, floor->lockBaseReward})
            if (lock) locks.push_back(lock);
    return locks;
}

void House::SetLockDoor() {
    for (const auto& floor : floors) floor->LockDoor();
    HideClosedFloorTimers();
}

void House::SetLockDoorReward() {
    for (const auto& floor : floors) floor->LockDoorReward();
    HideClosedFloorTimers();
}

void House::HideClosedFloorTimers() {
    // A closed floor 2 counts down nothing that the player could read or use.
    if (floors[1]->isUnlocked) return;
    for (const auto& lock : {floors[1]->lockBase, floors[1]->lockBaseReward})
        if (lock && lock->lockHouseTimerTxt) lock->lockHouseTimerTxt->object().SetActive(false);
}

void House::SetLockFloor(bool isLocked) {
    if (floors[0]->houseDoor) floors[0]->houseDoor->SetWallLockActive(isLocked);
    // A closed floor 2 keeps its barrier whatever the lock does. Without the flag test, unlocking
    // the house would open a floor that is still closed.
    if (floors[1]->isUnlocked && floors[1]->houseDoor) floors[1]->houseDoor->SetWallLockActive(isLocked);
}

void House::SetUpHouseUnlock() {
    // A rival's house shows its floor-2 pad too from its first lock on; the player's comes with its floor.
    for (const auto& floor : floors) {
        if (floor->lockBase)
            floor->lockBase->object().SetActive(floor->floorType == FloorType::Floor1 || !IsPlayerHouse() ||
                                                floor->isUnlocked);
    }
    // Every flag falls before any label is refreshed, so the labels written at the end see the
    // whole house unlocked. This does not stop a countdown; `StopLockBase` does that for the
    // ordinary pads.
    for (const auto& lock : AllLocks()) lock->isLocked = false;
    for (const auto& floor : floors) {
        if (const auto& lock = floor->lockBase) {
            if (lock->textFree) lock->textFree->SetActive(true);
            if (lock->keyObject) lock->keyObject->SetActive(true);
        }
        if (const auto& lock = floor->lockBaseReward) {
            if (lock->keyObject) lock->keyObject->SetActive(true);
            if (lock->progressReward) {
                lock->progressReward->object().SetActive(true);
                lock->progressReward->ResetProcess();
            }
        }
    }
    for (const auto& lock : AllLocks()) lock->TextTimeLock();
}

void House::StopLockBase() {
    for (const auto& floor : floors)
        if (floor->lockBase) floor->lockBase->StopLock();
}

void House::UnActiveLockBase() {
    for (const auto& floor : floors)
        if (floor->lockBase) floor->lockBase->object().SetActive(false);
}

void House::ChangeTextTimeLock() {
    for (const auto& lock : AllLocks())
        if (!lock->IsLocked()) lock->TextTimeLock();
}

bool House::IsUnlocked() const {
    // One running lock on either floor is enough to lock the house. A house without pads counts as
    // unlocked.
    return std::ranges::none_of(AllLocks(), [](const auto& lock) { return lock->IsLocked(); });
}

float House::BonusLockTime() const {
    return IsPlayerHouse() ? Profile().upgradeBaseLevelProfiles.bonusLockTime : 0;
}

void House::ThrowOutIntruders() {
    if (!raycastBotInHouse) return;
    // Only rivals are thrown out of the player's house and only the player out of a rival's. A
    // rival inside another rival's house stays.
    IsPlayerHouse() ? raycastBotInHouse->RemoveAllBotFromHouse() : raycastBotInHouse->RemovePlayer();
}

void House::OnLockEnded() {
    const auto manager = Root()._houseManager;
    if (!manager) return;
    // A rival with a stolen zibbit in hand is not called back. Otherwise, at 30 percent a draw of
    // 12.5 sends him to lock again and 45 does not. The player's house has no rival, so nothing
    // happens there.
    if (const auto bot = manager->FindBotByHouseId(houseID); bot && !bot->_botAction->_StealSlot)
        bot->_isReturningToLock = Random().Range(0.0f, 100.0f) < Manager().gameConfig.percentBotLockHouse;
}

}  // namespace Ormund

namespace Ormund {

const std::vector<Ref<Transform>>& House::TrapPositions() const {
    return floors[1]->isUnlocked ? posTrapsHouse : posTrapsFloors_1;
}

void House::InitTrapInHouse() {
    posTrapUsed.clear();
    quantityTrap = 0;
    // The opening batch and the slower refill run side by side and share the count and the used
    // points.
    Run(SpawnTrapInit());
    refill.Stop();
    refill = Run(CoroutineSpawnTrap());
}

Task House::SpawnTrapInit() {
    // The inner maximum keeps the range from being empty. The loop below includes `rounds`, so a
    // limit of 5 gives 1 to 4 rounds and 2 to 5 attempts, two seconds apart.
    const int rounds = Random().Range(1, std::max(Manager().gameConfig.maxTrapAtBotHouse, 2));
    for (int i = 0; i <= rounds; ++i) {
        SpawnTrap();
        co_await Seconds(2);
    }
}

Task House::CoroutineSpawnTrap() {
    const int most = Manager().gameConfig.maxTrapAtBotHouse;
    // Waits before each trap. If no point is free the count does not move, and the loop tries
    // again after the next interval.
    while (quantityTrap < most) {
        co_await Seconds(static_cast<float>(Manager().gameConfig.timeSpawnTrapAtBotHouse));
        SpawnTrap();
    }
}

void House::SpawnTrap() {
    const auto manager = Root()._trapManager;
    if (!manager) return;
    std::vector<Ref<Transform>> free;
    for (const auto& point : TrapPositions())
        if (point && std::ranges::find(posTrapUsed, point) == posTrapUsed.end()) free.push_back(point);
    // Leaves count and points untouched, so the count grows only with a placed trap.
    if (free.empty()) return;
    const auto point = Random().Pick(free);
    posTrapUsed.push_back(point);
    manager->Place(manager->GetRandomTrapType(), point->position(), houseID);
    ++quantityTrap;
}

void House::TrapSprung(Vec3 position) {
    // The trap was placed exactly on its point, so the point is found again by position. A squared
    // distance under 1e-6 means closer than 0.001.
    const auto found = std::ranges::find_if(
        posTrapUsed, [&](const auto& point) { return point && LengthSquared(point->position() - position) < 1e-6f; });
    if (found == posTrapUsed.end()) return;  // sprung once already, or not this house's
    posTrapUsed.erase(found);
    // Read before the count drops, since a full house lets its refill loop end. With a limit of 4,
    // going from 4 to 3 starts the loop; going from 3 to 2 does so only if none is running.
    const bool wasFull = quantityTrap >= Manager().gameConfig.maxTrapAtBotHouse;
    quantityTrap = std::max(quantityTrap - 1, 0);
    if (wasFull || !refill.IsRunning()) refill = Run(CoroutineSpawnTrap());
}

}  // namespace Ormund
