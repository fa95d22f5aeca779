/*
 * Keeps the rivals' homes: which zibbit sits in which slot, when the door is locked, and who is
 * sent away from it. LockDoor starts a countdown that OnUpdate runs down to OpenDoor, whose signal
 * tells the owner; the trigger's collider is on just while the door is locked. Slots and zibbits
 * point at each other, so a move has to set both sides: Seat does, while ResetToSlot leaves the
 * zibbit's side to its caller.
 */
#include "modes/lunvik/world/rivals/bot_home.h"

#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/home/house.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/rivals/bot.h"
#include "modes/lunvik/world/zibbits/spawner.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"

namespace Lunvik {

// Slots

void LvSlotBot::SetZibbit(Ref<ZibbitChar> zibbit) {
    // A null leaves the present zibbit in place; emptying a slot is the work of ClearZibbit or
    // ResetSlot.
    if (!zibbit) return Log::Info("ZibbitChar is null");
    curZibbitChar = zibbit;
}

void LvSlotBot::ClearZibbit() {
    // The link is cut just when it still points here: a zibbit already seated elsewhere keeps its
    // new slot.
    if (curZibbitChar && curZibbitChar->originalSlotBot == this) curZibbitChar->originalSlotBot = nullptr;
    curZibbitChar = nullptr;
    isDroped = isBeingStolen = false;
}

// Unlike ClearZibbit, this leaves the zibbit's own link to the slot untouched.
void LvSlotBot::ResetSlot() {
    curZibbitChar = nullptr;
    isBeingStolen = isDroped = false;
}

// Does not empty the slot the zibbit came from, so the caller releases that first, as
// PutDownAtHome does.
void LvSlotBot::Seat(ZibbitChar& zibbit) {
    zibbit.object().SetParent(pointZibbit);
    zibbit.transform().SetLocalPose({}, Yaw(180));
    SetZibbit(zibbit);
    isDroped = true;
    zibbit.SetNewOriginSlot(nullptr, this);
}

void LvSlotBot::ResetToSlot(Ref<ZibbitChar> zibbit, Ref<Transform> parent) {
    zibbit->object().SetParent(parent);
    zibbit->transform().SetLocalPose({}, Yaw(180));
    isDroped = true;
    isBeingStolen = false;
    SetZibbit(zibbit);
}

// The player takes it by the HUD's button; a rival that is already carrying it off is not robbed twice.
void LvSlotBot::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player) || !curZibbitChar || !isDroped || isBeingStolen) return;
    auto& action = Controller().PlayerAction();
    if (action.stealing || !home || !home->IsOpen()) return;
    action.SetPickZibbit(curZibbitChar);
    Hud().stealZibbitBotBtn->SetActive(true);
}

void LvSlotBot::OnTriggerExit(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    auto& action = Controller().PlayerAction();
    // Slots can overlap: if the player has stepped into the next slot before leaving this one, the
    // pick is already the other zibbit and its button must stay.
    if (action.stealing || action.zibbitChar != curZibbitChar) return;
    Hud().stealZibbitBotBtn->SetActive(false);
    action.ClearPickZibbit();
}

// Triggers

void HouseTrigger::OnTriggerEnter(Collider& other) {
    if (!botHome || botHome->IsOpen()) return;
    if (other.HasTag(Tags::Rival)) {
        // The collider may sit on a child of the rival, so the controller is looked for upwards.
        const auto bot = other.object().FindInParents<LvBotController>();
        if (bot && bot->myBotHome != botHome) bot->ForceExitHouse(botHome->pointOut->position());
    } else if (other.HasTag(Tags::Player)) {
        constexpr float Force = 10, Height = 7, Duration = 1;
        Controller().PlayerAction().KnockBack2(botHome->pointOut->position(), Force, Height, Duration, true);
    }
}

void HouseTriggerPlayer::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Rival) || !lVHouseManager || lVHouseManager->isOpen) return;
    if (const auto bot = other.object().FindInParents<LvBotController>()) {
        bot->ForceExitHouse(lVHouseManager->pointOut->position());
    }
}

// The home

void LvBotHome::OnStart() {
    // Whole-number draws leave out the upper bound, so a home starts locked for 5 to 9 seconds.
    LockDoor(static_cast<float>(Random().Range(5, 10)));
    SpawnRandomZibbits();
}

// Called on a locked door, it replaces the time left and does not add to it.
void LvBotHome::LockDoor(float seconds) {
    isOpen = false;
    gate->SetActive(true);
    lockTimer = seconds;
    houseTrigger->ShowCollider();
    ShowTime();
}

void LvBotHome::ShowTime() {
    // Rounded up, so 4.2 seconds left reads 5s and the last fraction still reads 1s.
    textTime->SetText(fmt::format("<color=red>{}s</color>", static_cast<int>(std::ceil(lockTimer))));
}

void LvBotHome::OnUpdate() {
    if (isOpen) {
        // Also clears what the final ShowTime of the countdown wrote after the door had opened.
        if (!textTime->text().empty()) textTime->SetText("");
        return;
    }
    lockTimer -= Time::Delta();
    if (lockTimer <= 0) {
        OpenDoor();
        lockTimer = 0;
    }
    ShowTime();
}

void LvBotHome::OpenDoor() {
    isOpen = true;
    gate->SetActive(false);
    houseTrigger->HideCollier();
    textTime->SetText("");
    // Comes after isOpen is set, because the owner answers by choosing a behaviour, and locking up
    // is open to it just when the home reads as open.
    OnDoorOpened();
}

// Makes 4 or 5 turns, each with a different slot taken from a copy of the list. A taken slot or a
// failed spawn uses up its turn, so fewer zibbits may appear.
void LvBotHome::SpawnRandomZibbits() {
    if (slotBots.empty()) return Log::Warning("{} chưa có slot nào để spawn Zibbit!", object().name());
    std::vector<Ref<LvSlotBot>> free = slotBots;
    const int count = Random().Range(4, 6);
    for (int turn = 0; turn < count && !free.empty(); ++turn) {
        const int picked = Random().Range(0, static_cast<int>(free.size()));
        const auto slot = free[picked];
        free.erase(free.begin() + picked);
        if (slot->isDroped) continue;
        LVZibbitType type;
        // Trees are drawn again until another type comes up, so there must be at least one type
        // that is not a tree.
        do {
            type = static_cast<LVZibbitType>(Random().Range(0, LVZibbitCount));
        } while (IsTree(type));
        const auto zibbit = Pool().InstantiateZibbitChar(type, slot->pointZibbit->position());
        if (!zibbit) continue;
        zibbit->object().SetName(EnumName(type));
        slot->Seat(*zibbit);
        zibbit->SpawnSlotBot();
    }
}

// Fills the first free slot with one tree per call; when the pool gives none, it stops without
// trying further slots.
void LvBotHome::SpawnChristmasTree() {
    if (slotBots.empty()) return Log::Warning("{} chưa có slot nào để spawn ChristmasTree!", object().name());
    for (const auto& slot : slotBots) {
        if (slot->isDroped || slot->curZibbitChar) continue;
        const auto tree = Pool().InstantiateZibbitChar(LVZibbitType::ChristmasTree, slot->pointZibbit->position());
        if (!tree) return;
        slot->Seat(*tree);
        tree->SpawnSlotBot();
        return;
    }
    Log::Warning("{} không còn slot trống để spawn ChristmasTree!", object().name());
}

Ref<LvSlotBot> LvBotHome::GetEmptySlot() const {
    for (const auto& slot : slotBots) {
        if (!slot->isDroped) return slot;
    }
    return {};
}

Ref<LvSlotBot> LvBotHome::GetStealableSlot() const {
    if (!isOpen) return {};
    for (const auto& slot : slotBots) {
        if (slot->CanBeStolen()) return slot;
    }
    return {};
}

// Picks from the whole map's list, not from this home, leaving out zibbits that are inactive or
// being carried. The result is null when none is left.
Ref<ZibbitChar> LvBotHome::GetRandomZibbit() const {
    std::vector<Ref<ZibbitChar>> wild;
    for (const auto& zibbit : Controller()._mapManager->spawnZibbitManager->listZibbitChars) {
        if (zibbit && zibbit->object().IsActive() && !zibbit->isBeingCarried) wild.push_back(zibbit);
    }
    if (wild.empty()) return {};
    return wild[Random().Range(0, static_cast<int>(wild.size()))];
}

// Touches neither the gate nor isOpen, so the lock and its countdown are unaffected by hiding and
// showing.
void LvBotHome::HideWhenBakeMap() {
    if (houseDoor) houseDoor->SetActive(false);
    if (lockDoor) lockDoor->SetActive(false);
}

void LvBotHome::ShowWhenBakeMap() {
    if (houseDoor) houseDoor->SetActive(true);
    if (lockDoor) lockDoor->SetActive(true);
}

}  // namespace Lunvik
