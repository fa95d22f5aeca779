#include "modes/vannoch/profile/player_profile.h"

#include "hub/save/saved.h"
#include "modes/shared/economy/saved_level.h"
#include "modes/vannoch/events.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/profile/pref_keys.h"

namespace Vannoch {

using Keys = PlayerProfileParamater;
using namespace CommonPlayerPrefsExtension;

namespace {

constexpr int BoosterKinds = 10;
constexpr int SpeedWithoutRow = 8;

SharedIdList LoadZibbits(const char* key) {
    return {key, [](int id) { return id != 0 && EnumFromNumber<ZibbitType>(id); }};
}

}  // namespace

PlayerProfile::PlayerProfile()
    : zibbitInventory(LoadZibbits(Keys::ZIBBTIT_IN_HOUSE)),
      zibbitUnlock(LoadZibbits(Keys::ZIBBTIT_UNLOCK)),
      holderVideos(Keys::HolderVideos),
      hideSpotVideos(Keys::HIDE_SPOT_VIDEO_WATCHED),
      boosterVideos(Keys::BoosterVideos) {}

void PlayerProfile::Load() {
    LoadLevels();
    LoadHouse();
    purse.Load();
    TotalSpeedEarn = Saved::Count(Keys::TotalSpeedEarn);
    UnlockedHideSpots = Saved::List(Keys::UNLOCKED_HIDE_SPOTS);
    hideSpotVideos.Load();

    DoubleCash = Saved::Flag(Keys::DoubleCash);
    DoubleSpeed = Saved::Flag(Keys::DoubleSpeed);
    Boosters = Saved::List(Keys::Boosters, BoosterKinds);
    SetListInt(Keys::Boosters, Boosters);
    boosterVideos.Load();
}

void PlayerProfile::LoadLevels() {
    speedLevel = storedSpeed.Load(Keys::SpeedLevel, Game().rawSpeedData.vhRawSpeedDatas.size());
    caryLevel = Shared::SavedLevel(Keys::CarryLevel, Game().rawCarryData.vhRawCarryDatas.size());
    moneyBonusLevel =
        storedMoneyBonus.Load(Keys::MonneyBonusLevel, Game().rawMonneyBonusDataData.vhRawMonneyBonusDatas.size());
    UpdateSpeedValuesFromLevel();
    Carry = Store::GetInt(Keys::Carry, 1);
    Rebirth = storedRebirth.Load(Keys::Rebirth, 0, 0, Game().RawRebirthDataData.vhRawRebirthDatas.size());
    monneyBonus = Saved::Float(Keys::MONNEY_BONUS, 1, 0, std::numeric_limits<float>::max());
}

void PlayerProfile::LoadHouse() {
    UnlockedHolderCount =
        Saved::Int(Keys::UnlockedHolderCount, HoldersPerFloor, HoldersPerFloor, HoldersPerFloor * FloorCount);
    const int floorsInUse = (UnlockedHolderCount - 1) / HoldersPerFloor + 1;
    UnlockedFloorLevel = Saved::Int(Keys::UnlockedFloorLevel, floorsInUse, floorsInUse, FloorCount);
    holderVideos.Load();
    zibbitInventory = LoadZibbits(Keys::ZIBBTIT_IN_HOUSE);
    zibbitUnlock = LoadZibbits(Keys::ZIBBTIT_UNLOCK);
    slotMapping = GetDictIntInt(Keys::SlotMapping);
    latestZibbit = Store::GetInt(Keys::LATEST_ZIBBTIT, 0);
    PlaceZibBit = Saved::Flag(Keys::PLACE_B);
}

void PlayerProfile::Save() const {
    purse.Save();
    Store::SetInt(Keys::Speed, 0);
    Store::SetInt(Keys::Carry, Carry);
    Store::SetInt(Keys::Rebirth, storedRebirth.ToWrite(Rebirth));
    Store::SetFloat(Keys::MONNEY_BONUS, monneyBonus);
    Saved::SetFlagUnlessAbsent(Keys::DoubleCash, DoubleCash);
    Saved::SetFlag(Keys::PLACE_B, PlaceZibBit);
    Saved::SetFlagUnlessAbsent(Keys::DoubleSpeed, DoubleSpeed);
    Store::SetInt(Keys::SpeedLevel, storedSpeed.ToWrite(speedLevel));
    Store::SetInt(Keys::CarryLevel, caryLevel);
    Store::SetInt(Keys::MonneyBonusLevel, storedMoneyBonus.ToWrite(moneyBonusLevel));
    Store::SetInt(Keys::TotalSpeedEarn, TotalSpeedEarn);
    Store::SetInt(Keys::UnlockedFloorLevel, UnlockedFloorLevel);
    Store::SetInt(Keys::UnlockedHolderCount, UnlockedHolderCount);
    zibbitInventory.Save();
    Store::SetInt(Keys::LATEST_ZIBBTIT, latestZibbit);
    holderVideos.Save();
    zibbitUnlock.Save();
    SetDictIntInt(Keys::SlotMapping, slotMapping);
    SetListInt(Keys::UNLOCKED_HIDE_SPOTS, UnlockedHideSpots);
    hideSpotVideos.Save();
    boosterVideos.Save();
    Store::Flush();
}

void PlayerProfile::OnCashChanged() {
    Raise(EventHolder::CashEvent{purse.Cash()});
    Raise(EventHolder::UpdateProfileEvent{static_cast<float>(TotalSpeedEarn), purse.TotalEarned()});
    Save();
}

float PlayerProfile::CalculateFinalReward() const {
    const auto* bonus = Game().rawMonneyBonusDataData.Find(moneyBonusLevel);
    const auto* rebirth = Rebirth > 0 ? Game().RawRebirthDataData.Find(Rebirth) : nullptr;
    return (bonus ? bonus->MonneyBonus : 1) * static_cast<float>(rebirth ? rebirth->RebirthLevel : 1) *
           (DoubleCash ? 2.0f : 1.0f);
}

void PlayerProfile::UpdateSpeedValuesFromLevel() {
    const auto* row = Game().rawSpeedData.Find(speedLevel);
    SpeedPlus = row ? row->SpeedPlus : SpeedWithoutRow;
    TrueSpeed = row ? row->TrueSpeed : SpeedWithoutRow;
}

void PlayerProfile::ResetStatsForRebirth() {
    speedLevel = 1;
    UpdateSpeedValuesFromLevel();
}

void PlayerProfile::UnlockZibbit(ZibbitType type) {
    if (type != ZibbitType::None && zibbitUnlock.AddIfNew(static_cast<int>(type))) Save();
}

void PlayerProfile::AddZibbitInventory(ZibbitType type) {
    const int id = static_cast<int>(type);
    zibbitInventory.Add(id);
    if (!zibbitUnlock.AddIfNew(id)) return;
    latestZibbit = id;
    Hud().ChangeTextQuantityZibibt();
}

void PlayerProfile::UpdateSlotData(int slotID, ZibbitType type) {
    slotMapping[slotID] = static_cast<int>(type);
    Save();
}

void PlayerProfile::RemoveSlotData(int slotID) {
    if (slotMapping.erase(slotID)) Save();
}

bool PlayerProfile::IsHideSpotUnlocked(int id) const {
    return std::ranges::count(UnlockedHideSpots, id) > 0;
}

void PlayerProfile::UnlockHideSpot(int id) {
    if (!IsHideSpotUnlocked(id)) UnlockedHideSpots.push_back(id);
    Save();
}

void PlayerProfile::IncrementHideSpotVideo(int id) {
    hideSpotVideos.Increment(id);
    SetListInt(Keys::UNLOCKED_HIDE_SPOTS, UnlockedHideSpots);
    Store::Flush();
}

}  // namespace Vannoch
