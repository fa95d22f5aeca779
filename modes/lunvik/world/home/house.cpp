/*
 * Seats the zibbits that the player brings home, pays out what they earn and keeps every slot in
 * the profile. The arrival event picks the first free slot and SeatLoad does the rest: it hands
 * the load to the slot, empties the player's hands and saves at once. A slot with curZibbitChar
 * alone merely holds a zibbit that the player still carries; only with isDroped set is it seated,
 * earning and open to sale or theft. A lock closes the home through isOpen, and StealableSlot then
 * offers rivals nothing.
 */
#include "modes/lunvik/world/home/house.h"

#include "engine/platform/store.h"
#include "hub/analytics.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/home/door_lock.h"
#include "modes/lunvik/world/map_manager.h"
#include "modes/lunvik/world/number_text.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/rivals/bot.h"
#include "modes/lunvik/world/rivals/bot_home.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"
#include "services/services.h"

namespace Lunvik {
namespace {

std::string CollectText(double money) {
    return fmt::format("Collect\n <color=green>${}</color>", BigNumberExtension::ToReadableString(money, 1));
}

bool IsPlayer(const Collider& other) {
    return other.HasTag(Tags::Player);
}

}  // namespace

// Slots

void LVSlot::OnEnable() {
    // Listens only while the slot is still locked; Unlock takes the listener off again.
    if (progressReward && !unlock) progressReward->action.Add(this, &LVSlot::ProgressRewardAction);
}

void LVSlot::OnUpdate() {
    if (curZibbitChar && isDroped) income.Advance(Time::Delta());
}

void LVSlot::ShowMoney(double money) {
    tMoney->SetText(CollectText(money));
}

void LVSlot::SetZibbit(Ref<ZibbitChar> zibbit) {
    if (!zibbit) return Log::Info("ZibbitChar is null");
    curZibbitChar = zibbit;
}

// Shared by a drop and a load. Both fill in the zibbit's row and income rate first, and start the
// income themselves afterwards.
void LVSlot::Seat(ZibbitChar& zibbit) {
    zibbit.object().SetParent(brPlace);
    zibbit.transform().SetLocalPose({}, Yaw(180));
    SetZibbit(zibbit);
    isDroped = true;
    tMoney->object().SetActive(true);
}

void LVSlot::OnDrop() {
    const auto controller = GameControllerZibbit::Instance();
    if (!curZibbitChar || !controller || !controller->_pThirdPersonController) return;
    auto& action = controller->PlayerAction();
    action.stealing = action.StealZibbitBot = false;
    if (const auto home = controller->PlayerHome()) home->curLvSlot = nullptr;
    const Ref<ZibbitChar> zibbit = curZibbitChar;
    data = GameManager02::Instance()->GetRawLVZibbit(static_cast<int>(zibbit->type));
    baseMoneyPerSec = moneyPerSec = data.Dolar;
    action.SetPlayerAnimationType(action.RestPose());
    zibbit->ZibbitDropSlot();
    zibbit->SetNewOriginSlot(this, nullptr);
    Seat(*zibbit);
    // An income that already runs is left alone; a stopped one starts from the money it still
    // holds, not from zero.
    if (!income.IsEarning()) income.Start(income.Money());
    action.ClearPickZibbit();
    action.StealedNotDrop = false;
    action.RestoreSpeed();
    Hud().dropZibbitBtn->SetActive(false);
}

// A zibbit that a rival is carrying off is still the player's to sell: the rival is left with empty hands.
void LVSlot::OnSell() {
    if (!curZibbitChar || !isDroped) return;
    const auto controller = GameControllerZibbit::Instance();
    if (isBeingStolen && controller && controller->_mapManager && controller->_mapManager->spawnBotManager) {
        // Only the rival that holds this very zibbit is touched. Its steal state is reset before
        // it chooses a new behaviour, so the choice is not made in the middle of a robbery whose
        // goods are gone.
        for (const auto& bot : controller->_mapManager->spawnBotManager->ListBot) {
            if (!bot || bot->curZibbit != curZibbitChar) continue;
            bot->curZibbit = nullptr;
            bot->SetCarryAnim(false);
            bot->ResetStealState();
            bot->ChangeState(BotBehaviorSelector::ChooseBehavior(*bot));
        }
    }
    isBeingStolen = false;
    if (controller && controller->_pThirdPersonController && controller->PlayerAction().zibbitChar == curZibbitChar) {
        controller->PlayerAction().ClearPickZibbit();
    }
    // Kept aside because the slot forgets its zibbit below, before the pool takes it back.
    const Ref<ZibbitChar> zibbit = curZibbitChar;
    zibbit->originalSlot = nullptr;
    zibbit->originalSlotBot = nullptr;
    curZibbitChar = nullptr;
    isDroped = false;
    // Stops the income without paying it out, so the sale brings the price alone.
    SetHideMoneyText();
    Profile().ChangeGold(data.Sell);
    Pool().DestroyZibbitChar(zibbit);
    Hud().sellZibbitBtn->SetActive(false);
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
}

// Hours of a rich slot can wait past what a whole number holds: it counts as the most, not as a wrapped debt.
int LVSlot::currentMoney() const {
    return static_cast<int>(std::clamp(income.Money(), 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

void LVSlot::GetMoney() {
    // Read before Collect, and as a whole number: 12.9 waiting pays 12.
    const int waiting = currentMoney();
    income.Collect();
    Profile().ChangeGold(waiting);
    tMoney->SetText("$0");
}

void LVSlot::SetHideMoneyText() {
    income.Stop();
    tMoney->SetText("");
    tMoney->object().SetActive(false);
}

void LVSlot::ResetSlot() {
    curZibbitChar = nullptr;
    isBeingStolen = isDroped = false;
}

// Puts a zibbit back without reading its row again: the slot keeps its data and rate, while the
// income starts over from zero.
void LVSlot::ResetToSlot(Ref<ZibbitChar> zibbit, Ref<Transform> parent) {
    zibbit->object().SetParent(parent);
    zibbit->transform().SetLocalPose({}, Yaw(180));
    isDroped = true;
    isBeingStolen = false;
    SetZibbit(zibbit);
    ShowMoneyAndResume();
}

void LVSlot::ShowMoneyAndResume() {
    if (!curZibbitChar) return;
    tMoney->object().SetActive(true);
    income.Start(0);
    tMoney->SetText("Collect\n<color=green>$0</color>");
}

// A rate of 1.5 turns a base of 5 into 8 (from 7.5) and a base of 3 into 4 (from 4.5).
int LVSlot::RatedIncome(float rate, int base) {
    return static_cast<int>(std::nearbyint(rate * static_cast<float>(base)));  // halves go to the even neighbour
}

void LVSlot::UpdateGoldRate1() {
    if (!isDroped) return;
    const float rate = Profile().GetRateGold();
    // Worked out from the base and not from the last result, so repeated calls do not compound:
    // base 10 at rate 1.5 stays 15 however often this runs.
    moneyPerSec = RatedIncome(rate, baseMoneyPerSec);
    Log::Info("rateGold : {}", rate);
}

void LVSlot::SaveSlot(int index) const {
    // Only a seated zibbit is the slot's: one that the step merely holds for the player is still carried.
    const std::optional<LVZibbitType> seated =
        isDroped && curZibbitChar ? std::optional(curZibbitChar->type) : std::nullopt;
    Profile().lVHouseProfile.SaveSlot(index, seated, currentMoney(), unlock);
}

void LVSlot::LoadSlot(int index) {
    const auto saved = Profile().lVHouseProfile.LoadSlot(index);
    // A save that says nothing about the lock leaves the slot as it was set up.
    if (saved.unlocked) unlock = *saved.unlocked;
    if (progressReward) progressReward->object().SetActive(!unlock);
    // A negative type means that no zibbit was saved; the lock and the ring are already settled by
    // then.
    if (saved.zibbit < 0) return;
    const auto type = static_cast<LVZibbitType>(saved.zibbit);
    const auto zibbit = Pool().InstantiateZibbitChar(type, brPlace->position());
    if (!zibbit) return;
    zibbit->object().SetName(EnumName(type));
    data = GameManager02::Instance()->GetRawLVZibbit(saved.zibbit);
    baseMoneyPerSec = moneyPerSec = data.Dolar;
    zibbit->LoadToSlot();
    zibbit->SetNewOriginSlot(this, nullptr);
    Seat(*zibbit);
    income.Start(saved.money);
    tMoney->SetText(CollectText(saved.money));
}

void LVSlot::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other) && !unlock && progressReward) progressReward->StartFillAsync();
}

void LVSlot::OnTriggerExit(Collider& other) {
    if (IsPlayer(other) && !unlock && progressReward) progressReward->StopFillAsync();
}

void LVSlot::ProgressRewardAction() {
    if (unlock) return;  // an open slot's ring is hidden, and sells nothing
    // The slot opens in the video's callback, not when the ring is full.
    ShowRewarded(std::string(UnlockPlacement), {this, [this] { Unlock(); }});
}

void LVSlot::Unlock() {
    unlock = true;
    progressReward->action.Remove(this);
    progressReward->object().SetActive(false);
    // Id has to equal the slot's place in the home's list, since LoadSlot and SaveAllSlots address
    // the save by that place.
    SaveSlot(Id);
    Store::Flush();
}

// The step and the pad

void LVBtnSlot::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || !lvSlot->unlock) return;
    const auto home = Controller().PlayerHome();
    if (!home) return;
    home->curLvSlot = lvSlot;
    auto& action = Controller().PlayerAction();
    // A seated slot offers a sale. An empty one takes the player's load on trial: it sets
    // curZibbitChar but not isDroped, so nothing is earned or saved as seated until the drop, and
    // stepping off takes it back.
    if (lvSlot->isDroped) {
        Hud().SetupSellButton(lvSlot->data.Sell);
    } else if (action.stealing && action.zibbitChar) {
        Hud().dropZibbitToSlotBtn->SetActive(true);
        lvSlot->curZibbitChar = action.zibbitChar;
    }
}

void LVBtnSlot::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other) || !lvSlot->unlock) return;
    const auto home = Controller().PlayerHome();
    if (!home) return;
    // Steps can overlap: if the player has already entered the next one, curLvSlot names that slot
    // and must stay.
    if (home->curLvSlot == lvSlot) home->curLvSlot = nullptr;
    if (lvSlot->isDroped) {
        Hud().sellZibbitBtn->SetActive(false);
    } else {
        Hud().dropZibbitToSlotBtn->SetActive(false);
        lvSlot->ClearZibbit();
    }
}

void LvBtnGetMoney::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || !lvSlot->curZibbitChar || !lvSlot->isDroped) return;
    lvSlot->GetMoney();
    // The running tween goes first, or the press and the release would pull the scale two ways.
    // Both aim from originalScale, so quick steps on and off never shrink the pad for good.
    KillTweens(transform());
    ScaleTo(transform(), originalScale * 0.85f, 0.1f).SetEase(Ease::OutQuad);
}

void LvBtnGetMoney::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other) || !lvSlot->curZibbitChar || !lvSlot->isDroped) return;
    KillTweens(transform());
    ScaleTo(transform(), originalScale, 0.15f).SetEase(Ease::OutBack);
}

// The home

void LVHouseManager::OnWake() {
    Profile().lVHouseProfile.saveAllSlots = {this, &LVHouseManager::SaveAllSlots};
}

void LVHouseManager::OnEnable() {
    Listen<ZibbitTohome>(this, &LVHouseManager::ZibbitTohomeCallBack);
}

void LVHouseManager::OnStart() {
    for (int index = 0; index < std::ssize(slots); ++index) slots[index]->LoadSlot(index);
    // Opens to rivals only after every slot is loaded; until then StealableSlot returns none.
    isOpen = true;
}

Ref<LVSlot> LVHouseManager::StealableSlot() const {
    if (!isOpen) return {};
    for (const auto& slot : slots) {
        if (slot->unlock && slot->CanBeStolen()) return slot;
    }
    return {};
}

Ref<LVSlot> LVHouseManager::FreeSlot() const {
    for (const auto& slot : slots) {
        if (slot->unlock && !slot->isDroped) return slot;
    }
    return {};
}

void LVHouseManager::ZibbitTohomeCallBack() {
    const auto controller = GameControllerZibbit::Instance();
    if (!controller || !controller->_pThirdPersonController) return Log::Error("❌ PlayerController NULL");
    auto& action = controller->PlayerAction();
    if (!action.zibbitChar) return Log::Error("❌ player.zibbitChar NULL hoặc đã Destroy");
    // With no free slot nothing happens, and the player goes on carrying the load.
    if (const auto slot = FreeSlot()) SeatLoad(slot);
}

// The arrival and the step's button seat a load alike: the index, the cups and the save.
void LVHouseManager::SeatLoad(Ref<LVSlot> slot) {
    auto& action = Controller().PlayerAction();
    if (!action.stealing || !action.zibbitChar || !slot->unlock || slot->isDroped) return;
    auto& profile = Profile();
    const int type = static_cast<int>(action.zibbitChar->type);
    // Cups and the event come only with the first zibbit of a type; a second one is seated without
    // them. This has to precede OnDrop, which clears the player's load that is read here.
    if (!profile.IsLvZibbitUnlocked(type)) {
        profile.SetLvZibbitUnlock(type);
        profile.SetCup(action.zibbitChar->data.Cup);
        Raise(OnStealZibbit{});
    }
    slot->ClearZibbit();
    slot->SetZibbit(action.zibbitChar);
    slot->OnDrop();
    // The save goes by position in the list, so the slot has to be one of this home's own.
    slot->SaveSlot(static_cast<int>(std::ranges::find(slots, slot) - slots.begin()));
    Store::Flush();
    Hud().dropZibbitToSlotBtn->SetActive(false);
}

void LVHouseManager::SaveAllSlots() {
    for (int index = 0; index < std::ssize(slots); ++index) slots[index]->SaveSlot(index);
}

// A lock begins: rivals that come in now are sent out.
void LVHouseManager::ThrowOutIntruders() {
    houseTriggerPlayer->ShowCollider();
}

void LVHouseManager::SetLockFloor(bool isLocked) {
    isOpen = !isLocked;
    // Only the active pad's door moves, so currentActiveLock must already name the pad that is
    // locking.
    if (currentActiveLock) currentActiveLock->door->SetActive(isLocked);
    if (isLocked) {
        houseTriggerPlayer->ShowCollider();
    } else {
        houseTriggerPlayer->HideCollier();
    }
}

void LVHouseManager::SetUpHouseUnlock() {
    // The reference is cleared before EndLock runs, so a pad that wakes up during it finds no
    // active lock and shows its idle text. With no active lock nothing happens.
    if (const auto lock = std::exchange(currentActiveLock, nullptr)) lock->EndLock();
}

void LVHouseManager::UpdateAllSlotsGoldRate(float /*rate*/) {
    // The passed rate is not used; each slot reads the current one from the profile.
    for (const auto& slot : slots) slot->UpdateGoldRate1();
}

}  // namespace Lunvik
