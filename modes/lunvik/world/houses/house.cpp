/*
 * Runs the two-floor houses: slots to collect from, sell at or steal from, doors and lock pads,
 * the zone that catches intruders, and traps. Triggers first find out whose house the player
 * belongs to, and that id decides between the owner's action and the thief's. Locks act on the
 * whole house: a pad calls House, which passes the order to each floor, while a closed upper floor
 * keeps its door and hides its timers. House::OnWake ties floors and locks to their house, and
 * SetInfo must follow it before the traps start, because it sets their interval.
 */
#include "modes/lunvik/world/houses/house.h"

#include "art/layers.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/number_text.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/trap_manager.h"
#include "modes/lunvik/world/tree_bots/bot_controller.h"
#include "services/services.h"

namespace Lunvik {
namespace {

constexpr int LockWallLayer = 9;

int PlayerHouseId() {
    return GameManager02::Instance()->gameConfig.playerHouseId;
}

/// The player's own house id, when the collider is the player.
std::optional<int> PlayerHouseOf(Collider& other) {
    if (!other.HasTag(Tags::Player)) return std::nullopt;
    // The collider that touched may sit on a child of the player, so the controller is looked up
    // through the parents.
    const auto player = other.object().FindInParents<pThirdPersonController>();
    if (!player) return std::nullopt;
    return player->houseId;
}

// Null as long as there is no game controller or no player; callers have to check.
pThirdPersonAction* PlayerAction() {
    const auto controller = GameControllerZibbit::Instance();
    return controller && controller->_pThirdPersonController ? &controller->PlayerAction() : nullptr;
}

}  // namespace

// Door

void HouseDoor::SetWallLockLayer() {
    if (wallLock) wallLock->SetLayer(LockWallLayer);
}

void HouseDoor::SetWallLockLayerBot() {
    if (wallLock) wallLock->SetLayer(Art::Layers::Default);
}

void HouseDoor::SetWallLockActive(bool active) {
    // The door and its wall are separate objects and must switch together, or a shown door would
    // not match its wall.
    object().SetActive(active);
    if (wallLock) wallLock->SetActive(active);
}

// The slot's pad

void SlotButton::OnTriggerEnter(Collider& other) {
    const auto house = PlayerHouseOf(other);
    auto* action = PlayerAction();
    if (!house || !action) return;
    if (!slot || !slot->_zibbitMonster) {
        Log::Info("Slot or Zibbit Monster is null.");
        // Walking over an empty slot of one's own house seats what one carries there.
        if (slot && slot->_house && *house == slot->_house->houseID) action->OnPlaceStealZibbit(*slot);
        return;
    }
    auto& zibbit = *slot->_zibbitMonster;
    // At home the waiting money is paid at once and the sale is offered; in another house the
    // zibbit becomes the player's target for stealing.
    if (*house == slot->_house->houseID) {
        if (zibbit.outline) zibbit.outline->SetEnabled(true);
        Profile().ChangeGold(slot->money);
        slot->money = 0;
        action->SetSlotButton(this);
        const auto& rows = GameManager02::Instance()->tables.rawZibbitData.rawZibbits;
        const auto index = static_cast<std::size_t>(zibbit.zibbitType);
        // The zibbit's type doubles as the row number in the table; a type past the end gets a
        // price of 0.
        Hud().SetupSellButton(index < rows.size() ? rows[index].SellPrice : 0);
        return;
    }
    // One target at a time: the first zibbit chosen stays until it is cleared, even when the
    // player reaches another slot's pad.
    if (action->_stealZibbitMonster) return Log::Info("<color=yellow>Steal Zibbit Monster is not null.</color>");
    if (zibbit.outline) zibbit.outline->SetEnabled(true);
    action->SetStealZibbitMonster(slot->_zibbitMonster);
    Hud().stealZibbitBtn->SetActive(true);
}

void SlotButton::OnTriggerExit(Collider& other) {
    const auto house = PlayerHouseOf(other);
    auto* action = PlayerAction();
    if (!house || !action || !slot) return;
    if (slot->_house && *house == slot->_house->houseID) {
        Hud().sellZibbitBtn->SetActive(false);
        action->ClearSlotButton();
        if (!slot->_zibbitMonster) return Log::Info("Zibbit Monster is null.");
        if (slot->_zibbitMonster->outline) slot->_zibbitMonster->outline->SetEnabled(false);
        return;
    }
    Log::Info("<color=yellow>Player exited enemy slot.</color>");
    const auto& taken = action->_stealZibbitMonster;
    // A target that belongs to another slot keeps its outline and the steal button; leaving this
    // pad must not cancel it.
    if ((taken && taken->slot != slot) || !slot->_zibbitMonster) return;
    auto& zibbit = *slot->_zibbitMonster;
    if (zibbit.outline) zibbit.outline->SetEnabled(false);
    // A zibbit that already hangs under the player is being carried, so it remains the target. One
    // that still stands in its slot is given up on leaving.
    if (!zibbit.object().IsWithin(action->object())) action->ClearStealZibbitMonster(slot);
    Hud().stealZibbitBtn->SetActive(false);
}

// Collect zone

void CollectZone::OnTriggerEnter(Collider& other) {
    // Only the house's own player sets it off; a visitor with a load passes through without
    // effect.
    if (const auto id = PlayerHouseOf(other); id && house && *id == house->houseID) house->OnTriggerCollectionZone();
}

void CollectZone::OnTriggerExit(Collider& other) {
    if (const auto id = PlayerHouseOf(other); id && house && *id == house->houseID)
        Log::Info(" Player entered collect zone of house: {}", house->object().name());
}

// The upper floor's ring

void UnlockFloorReward::OnEnable() {
    if (progressReward) progressReward->action.Add(this, &UnlockFloorReward::OnRingFull);
}

void UnlockFloorReward::OnDisable() {
    if (progressReward) progressReward->action.Remove(this);
}

void UnlockFloorReward::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Player) && progressReward) progressReward->StartFillAsync();
}

void UnlockFloorReward::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::Player) && progressReward) progressReward->StopFillAsync();
}

void UnlockFloorReward::OnRingFull() {
    // What the video opens is not joined to the upper floor: the watch is all there is.
    Orl::Ads::AdManager::Instance()->Show(Orl::Ads::AdsType::Rewarded, {this, [] {}}, Placement);
}

// Floor

void FloorManager::SetInfo(bool isPlayerHouse) {
    // The ground floor counts as unlocked whatever the profile says; only the upper one depends on
    // it.
    const bool unlocked = floorType == FloorType::Floor1 || Profile().houseProfile.isUnlocked;
    // The locks last as long as the tuning says, not as long as a lock does by default.
    const auto& config = GameManager02::Instance()->gameConfig;
    for (const auto& lock : {lockBase, lockBaseReward}) {
        if (!lock) continue;
        lock->settings = {.lockDurationSeconds = config.lockDurationSeconds,
                          .rateLockNormal = config.rateLockNormal,
                          .rateLockReward = config.rateLockReward};
        lock->SetInfo();
    }
    SetInfo(unlocked, isPlayerHouse);
    // A rival's house has no video pad, and its free pad stands on the ground floor only.
    if (isPlayerHouse) return;
    if (lockBaseReward) lockBaseReward->object().SetActive(false);
    if (lockBase) lockBase->object().SetActive(floorType == FloorType::Floor1);
}

void FloorManager::SetInfo(bool value, bool isPlayerHouse) {
    SetUnlocked(value);
    if (isPlayerHouse && houseDoor) houseDoor->SetWallLockLayer();
    if (floorType == FloorType::Floor2) {
        isUnlocked = Profile().houseProfile.isUnlocked;
        if (isUnlocked && houseDoor) {
            houseDoor->SetWallLockLayer();
            houseDoor->object().SetActive(false);
        }
    }
    // Each floor sets the ring in turn and the last one decides. The ground floor is unlocked and
    // hides it; the upper floor, coming after it in the list, shows it again if it is still
    // closed. The order of the floors therefore matters.
    if (house && house->unlockFloorReward) house->unlockFloorReward->object().SetActive(isPlayerHouse && !isUnlocked);
    for (int index = 0; index < std::ssize(floorSlots); ++index) {
        floorSlots[index]->_slotID = index;
        if (floorSlots[index]->moneyTxt) floorSlots[index]->moneyTxt->object().SetActive(false);
    }
}

void FloorManager::SetActiveSlot(bool value) {
    // Door and slots are opposites here: a closed floor shows its door and hides its slots.
    // Opening a floor thus also takes its door down, which UnlockFloor2 has to make up for during
    // a lock.
    if (houseDoor) houseDoor->object().SetActive(!value);
    for (const auto& slot : floorSlots) slot->object().SetActive(value);
}

void FloorManager::SetUnlocked(bool value) {
    isUnlocked = value;
    SetActiveSlot(value);
}

// Goes by place in the list and returns that place, or -1 when the floor is full.
int FloorManager::GetSlotEmpty() const {
    for (int index = 0; index < std::ssize(floorSlots); ++index) {
        if (floorSlots[index]->_state == SlotState::Empty) return index;
    }
    return -1;
}

// Goes by _slotID, which stays with a slot when SellFiveFullSlots shuffles the list. With ids 3,
// 0, 2 in the list and the first two empty, GetSlotEmpty gives place 0 and this gives place 1. The
// result is a place in the list, not an id.
int FloorManager::GetSlotEmptyWithSmallestId() const {
    int best = -1;
    for (int index = 0; index < std::ssize(floorSlots); ++index) {
        if (floorSlots[index]->_state != SlotState::Empty) continue;
        if (best < 0 || floorSlots[index]->_slotID < floorSlots[best]->_slotID) best = index;
    }
    return best;
}

// Shuffles the floor's list in place, then counts full slots and stops at five: seven full slots
// give 5, three give 3 and a warning. Places in the list held from before the call no longer fit.
int FloorManager::SellFiveFullSlots() {
    constexpr int Five = 5;
    for (int index = static_cast<int>(floorSlots.size()) - 1; index > 0; --index)
        std::swap(floorSlots[index], floorSlots[Random().Range(0, index + 1)]);
    int count = 0;
    for (const auto& slot : floorSlots) {
        if (slot->_state == SlotState::Full && slot->_zibbitMonster && ++count == Five) break;
    }
    if (count < Five) Log::Warning("Chỉ bán được {}/5 zibbitMonster vì không đủ Slot ở trạng thái Full.", count);
    return count;
}

void FloorManager::LockDoor() {
    if (lockBase) lockBase->LockDoor();
}

void FloorManager::LockDoorReward() {
    // The free locks of the whole house stop first, so that they do not count on beside the
    // video's. Their pads are hidden only if this floor has a video lock to take over.
    if (house) house->StopLockBase();
    if (!lockBaseReward) return;
    if (house) house->UnActiveLockBase();
    lockBaseReward->LockDoor();
    if (lockBaseReward->progressReward) lockBaseReward->progressReward->object().SetActive(false);
}

// Lock pad

void LockBaseButton::OnTriggerEnter(Collider& other) {
    if (!lockBase) return;
    // A lock's owner can be something other than a House; such a lock is left alone here.
    auto* house = dynamic_cast<House*>(lockBase->house.Get());
    if (!house) return;
    if (const auto id = PlayerHouseOf(other)) {
        if (*id != house->houseID) return;
        // The video pad only starts filling its ring, and the lock follows after the reward. The
        // free pad locks every floor at once.
        if (lockBase->isLockReward) {
            if (lockBase->progressReward) lockBase->progressReward->StartFillAsync();
        } else {
            house->SetLockDoor();
        }
        return;
    }
    if (!other.HasTag(Tags::TreeRival)) return;
    // A rival that reaches a pad of its own house has finished its way back to the lock.
    if (const auto bot = other.object().FindInParents<BotController>(); bot && bot->_houseId == house->houseID)
        bot->_isReturningToLock = false;
}

void LockBaseButton::OnTriggerExit(Collider& other) {
    if (!lockBase || !lockBase->isLockReward || !lockBase->progressReward) return;
    const auto* house = dynamic_cast<House*>(lockBase->house.Get());
    if (const auto id = PlayerHouseOf(other); id && house && *id == house->houseID)
        lockBase->progressReward->StopFillAsync();
}

// Inside a house

void RaycastBotInHouse::RemoveAllBotFromHouse() {
    for (const auto& bot : BotControllers) {
        if (bot && bot->_botAction) bot->_botAction->RestoreStealSlot();
    }
}

void RaycastBotInHouse::RemovePlayer() {
    // The reference is cleared at the end, so a second call finds nobody and does nothing.
    if (!playerController) return;
    if (auto* action = playerController->action.Get()) {
        action->IsMove = false;
        action->RestoreZibabitMonster();
    }
    playerController = nullptr;
    Log::Info("<color=cyan>Player removed from house</color>");
}

void RaycastBotInHouse::OnTriggerEnter(Collider& other) {
    if (!houseParent) return;
    if (other.HasTag(Tags::TreeRival)) {
        const auto bot = other.object().FindInParents<BotController>();
        // A rival in its own house is no intruder and is never listed.
        if (!bot || bot->_houseId == houseParent->houseID) return;
        // A rival can enter with more than one collider; it is listed once, so it is hit and sent
        // out once.
        if (std::ranges::find(BotControllers, bot) != BotControllers.end()) return;
        BotControllers.push_back(bot);
        // The hit is for rivals that come into the player's house while a lock runs; in an open
        // one they are only listed.
        if (houseParent->houseID == PlayerHouseId() && !houseParent->IsUnlocked()) bot->TakeDamage2(transform());
        return;
    }
    if (!other.HasTag(Tags::Player)) return;
    const auto player = other.object().FindInParents<pThirdPersonController>();
    if (!player) return;
    playerController = player;
    // With a magic key the player opens another's locked house by walking in. The free countdowns
    // stop first, then the flags and pads of both kinds are reset, and last the walls go down. The
    // key is only checked here, not used up.
    if (player->houseId != houseParent->houseID && Profile().boosterProfile.magicKey > 0 &&
        !houseParent->IsUnlocked()) {
        houseParent->StopLockBase();
        houseParent->SetUpHouseUnlock();
        houseParent->SetLockFloor(false);
    }
}

void RaycastBotInHouse::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::TreeRival)) {
        if (const auto bot = other.object().FindInParents<BotController>()) std::erase(BotControllers, bot);
    } else if (other.HasTag(Tags::Player)) {
        playerController = nullptr;
    }
}

// House

void House::OnWake() {
    // Floors may be missing, but the list itself needs both places, since other methods read
    // floors[0] and floors[1] directly.
    for (const auto& floor : floors) {
        if (!floor) continue;
        floor->house = this;
        for (const auto& lock : {floor->lockBase, floor->lockBaseReward}) {
            if (lock) lock->house = this;
        }
        if (const auto& video = floor->lockBaseReward) {
            // The video's reward locks every floor, not just the one whose pad was used.
            video->onRewardLocked = {this, [this] {
                                         SetLockDoorReward();
                                         RewardGranted();
                                     }};
        }
    }
}

void House::SetInfo(std::string houseName, bool isPlayerHouse) {
    SetHouseName(houseName);
    for (const auto& floor : floors) {
        if (floor) floor->SetInfo(isPlayerHouse);
    }
    // TopUpTraps waits this long between traps, so it has to be set before InitTrapInHouse.
    waitForSeconds = static_cast<float>(GameManager02::Instance()->gameConfig.timeSpawnTrapAtBotHouse);
    ChangeTextCollectionRate(isPlayerHouse);
}

void House::ChangeTextCollectionRate(bool isPlayerHouse) {
    if (!txtCollectionBonusGold) return;
    if (!isPlayerHouse) {
        txtCollectionBonusGold->object().SetActive(false);
        return;
    }
    // Two decimals are always shown: a rate of 1.5 reads x1.50.
    txtCollectionBonusGold->SetText(fmt::format("Collection Gold: x{:.2f}", Profile().GetRateGold()));
}

void House::SetHouseName(std::string_view name) {
    if (houseNameTxt) houseNameTxt->SetText(std::string(name));
}

void House::UnlockFloor2() {
    auto& upper = *floors[1];
    upper.SetUnlocked(true);
    // SetUnlocked has just taken the upper door down. If the ground door is up, a lock is running,
    // so the upper door goes back up and the timers that HideFloor2Timers had hidden return.
    const bool locked = floors[0]->houseDoor && floors[0]->houseDoor->object().activeSelf();
    if (!locked) return;
    if (upper.houseDoor) upper.houseDoor->SetWallLockActive(true);
    for (const auto& lock : {upper.lockBase, upper.lockBaseReward}) {
        if (lock && lock->lockHouseTimerTxt) lock->lockHouseTimerTxt->object().SetActive(true);
    }
}

// One running lock of either kind on either floor is enough to close the whole house.
bool House::IsUnlocked() const {
    for (const auto& floor : floors) {
        if (!floor) continue;
        for (const auto& lock : {floor->lockBase, floor->lockBaseReward}) {
            if (lock && lock->IsLocked()) return false;
        }
    }
    return true;
}

bool House::HasZibbit() const {
    for (const auto& floor : floors) {
        if (!floor) continue;
        for (const auto& slot : floor->floorSlots) {
            if (slot->_state == SlotState::Full && slot->_zibbitMonster) return true;
        }
    }
    return false;
}

Ref<Slot> House::GetRandomSlotWithZibbit() const {
    std::vector<Ref<Slot>> full;
    for (const auto& floor : floors) {
        if (!floor) continue;
        for (const auto& slot : floor->floorSlots) {
            if (slot->_state == SlotState::Full && slot->_zibbitMonster) full.push_back(slot);
        }
    }
    // An empty reference means that no slot holds a zibbit; callers have to check it.
    return full.empty() ? Ref<Slot>{} : Random().Pick(full);
}

void House::OnTriggerCollectionZone() {
    FloorManager* floor = floors[0].Get();
    int index = floor ? floor->GetSlotEmptyWithSmallestId() : -1;
    // The upper floor gets a load only when the ground floor is full and the upper one is open.
    if (index < 0 && floors[1] && floors[1]->isUnlocked) {
        floor = floors[1].Get();
        index = floor->GetSlotEmptyWithSmallestId();
    }
    if (index < 0) return Log::Info("<color=orange>No empty slot available in the house.</color>");
    if (auto* action = PlayerAction()) action->OnPlaceStealZibbit(*floor->floorSlots[index]);
}

void House::HideFloor2Timers() {
    const auto& upper = floors[1];
    if (!upper || upper->isUnlocked) return;
    // The locks of a closed upper floor are started along with the others, so their timers would
    // otherwise count over a floor that is not in use.
    for (const auto& lock : {upper->lockBase, upper->lockBaseReward}) {
        if (lock && lock->lockHouseTimerTxt) lock->lockHouseTimerTxt->object().SetActive(false);
    }
}

void House::SetLockDoor() {
    for (const auto& floor : floors) {
        if (floor) floor->LockDoor();
    }
    HideFloor2Timers();
}

void House::SetLockDoorReward() {
    for (const auto& floor : floors) {
        if (floor) floor->LockDoorReward();
    }
    HideFloor2Timers();
}

void House::StopLockBase() {
    for (const auto& floor : floors) {
        if (floor && floor->lockBase) floor->lockBase->StopLock();
    }
}

void House::UnActiveLockBase() {
    for (const auto& floor : floors) {
        if (floor && floor->lockBase) floor->lockBase->object().SetActive(false);
    }
}

void House::SetLockFloor(bool isLocked) {
    for (const auto& floor : floors) {
        // A closed upper floor is passed over: its door stands for the floor itself, and the end
        // of a lock must not open it.
        if (!floor || (floor->floorType == FloorType::Floor2 && !floor->isUnlocked)) continue;
        if (floor->houseDoor) floor->houseDoor->SetWallLockActive(isLocked);
    }
}

void House::SetUpHouseUnlock() {
    for (const auto& floor : floors) {
        if (floor && floor->lockBase) floor->lockBase->object().SetActive(true);
    }
    for (const auto& floor : floors) {
        if (!floor) continue;
        for (const auto& lock : {floor->lockBase, floor->lockBaseReward}) {
            // All flags, on both floors, are cleared before the texts below are refreshed, so no
            // text is set while another lock still counts as running.
            if (lock) lock->isLocked = false;
        }
        if (const auto& free = floor->lockBase) {
            if (free->textFree) free->textFree->SetActive(true);
            if (free->keyObject) free->keyObject->SetActive(true);
        }
        if (const auto& video = floor->lockBaseReward) {
            if (video->keyObject) video->keyObject->SetActive(true);
            if (video->progressReward) {
                video->progressReward->object().SetActive(true);
                // The ring may have been left partly filled when the lock began; filling is
                // stopped as it comes back.
                video->progressReward->StopFillAsync();
            }
        }
    }
    for (const bool reward : {false, true}) {
        for (const auto& floor : floors) {
            if (!floor) continue;
            if (const auto& lock = reward ? floor->lockBaseReward : floor->lockBase) lock->TextTimeLock();
        }
    }
}

void House::ChangeTextTimeLock() {
    for (const bool reward : {false, true}) {
        bool running = false;
        for (const auto& floor : floors) {
            const auto& lock = floor ? (reward ? floor->lockBaseReward : floor->lockBase) : Ref<Lunvik::LockBase>{};
            running = running || (lock && lock->IsLocked());
        }
        // Free and video locks are judged apart. While a free lock runs on one floor, no free
        // pad's text is touched on either, so the countdown is not overwritten; the video pads'
        // texts are still refreshed if none of them runs.
        if (running) continue;
        for (const auto& floor : floors) {
            if (!floor) continue;
            if (const auto& lock = reward ? floor->lockBaseReward : floor->lockBase) lock->TextTimeLock();
        }
    }
}

bool House::IsPlayerHouse() const {
    return houseID == PlayerHouseId();
}

float House::BonusLockTime() const {
    return Profile().upgradeBaseLevelProfiles.bonusLockTime;
}

void House::ThrowOutIntruders() {
    if (!raycastBotInHouse) return;
    // Only rivals can intrude on the player's house, and in a rival's house it is the player who
    // is sent out.
    if (IsPlayerHouse()) {
        raycastBotInHouse->RemoveAllBotFromHouse();
    } else {
        raycastBotInHouse->RemovePlayer();
    }
}

// Traps of a rival's house

const std::vector<Ref<Transform>>& House::TrapPositions() const {
    // The upper floor's state picks the list, and spawning and freeing both ask here, so they
    // agree on the places as long as that state does not change.
    return floors[1] && floors[1]->isUnlocked ? posTrapsHouse : posTrapsFloors_1;
}

void House::InitTrapInHouse() {
    posTrapUsed.clear();
    quantityTrap = 0;
    // Both tasks run side by side and add to the same quantityTrap, so the first traps count
    // towards the maximum that ends the top-up.
    Run(FirstTraps());
    Run(TopUpTraps());
}

Task House::FirstTraps() {
    const int most = GameManager02::Instance()->gameConfig.maxTrapAtBotHouse;
    const int last = Random().Range(1, std::max(most, 2));
    // The loop includes last, so a draw of 3 makes four attempts, two seconds apart.
    for (int index = 0; index <= last; ++index) {
        SpawnTrap();
        co_await Seconds(2);
    }
}

Task House::TopUpTraps() {
    const int most = GameManager02::Instance()->gameConfig.maxTrapAtBotHouse;
    // When every place is taken, SpawnTrap leaves the count as it is, and the loop tries again
    // after each wait until a place is freed.
    while (quantityTrap < most) {
        co_await Seconds(waitForSeconds);
        SpawnTrap();
    }
}

void House::SpawnTrap() {
    std::vector<Ref<Transform>> free;
    for (const auto& place : TrapPositions()) {
        // A place stays reserved from the spawn until RemoveUsedTrapPosition gives it back, so no
        // two traps share one.
        if (std::ranges::find(posTrapUsed, place) == posTrapUsed.end()) free.push_back(place);
    }
    if (free.empty()) return;
    const auto place = Random().Pick(free);
    posTrapUsed.push_back(place);
    if (const auto traps = Controller().trapManager)
        traps->Place(traps->GetRandomTrapType(), place->position(), houseID);
    ++quantityTrap;
}

// Takes one trap off the count. At the maximum the top-up loop has met its end condition, so
// another run is started; below it no new one is needed.
void House::SpawnNewTrap() {
    if (quantityTrap >= GameManager02::Instance()->gameConfig.maxTrapAtBotHouse) Run(TopUpTraps());
    --quantityTrap;
}

void House::RemoveUsedTrapPosition(Vec3 position) {
    for (const auto& place : TrapPositions()) {
        const Vec3 offset = place->position() - position;
        // Compares squared distances: 1e-10 means within 0.00001 units. That forgives rounding but
        // nothing more, so the position passed in has to be the place where the trap was set.
        if (glm::dot(offset, offset) >= 1e-10f) continue;
        std::erase(posTrapUsed, place);
        return;
    }
}

}  // namespace Lunvik
