/*
 * Keeps the mode's progress in memory and moves it to and from the key-value store. The
 * constructor loads it all, checking much of it against the tables, so the tables come first. Most
 * setters change memory alone and leave Save to the caller; cash changes, a newly unlocked type
 * and the two x2 purchases save by themselves. Save writes the whole profile in one go, so one
 * call covers several changes made before it.
 */
#include "modes/fendly/profile/player_profile.h"

#include <fmt/ranges.h>

#include "engine/base/text.h"
#include "engine/platform/log.h"
#include "hub/save/list_formats.h"
#include "hub/save/saved.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/profile/pref_keys.h"
#include "modes/shared/economy/saved_level.h"

namespace Fendly {
namespace {

using Pref = fyPlayerPrefKey;

constexpr int FallbackSpeed = 8;
constexpr int MostVideos = 1'000'000;

bool IsSlot(int index) {
    return index >= 0 && index < fyPlayerProfile::SlotCount;
}

// Only the first row of an offer is looked at, here and for the video count.
bool IsGranted(const std::vector<RawX2Offer>& offer) {
    return !offer.empty() && offer.front().UnlockType == UnlockType::Granted;
}

int SavedVideos(std::string_view key, const std::vector<RawX2Offer>& offer) {
    // The saved count is held to what the offer asks for, so an empty offer table leaves 0.
    return Saved::Int(key, 0, 0, offer.empty() ? 0 : offer.front().Ads);
}

}  // namespace

fyPlayerProfile::fyPlayerProfile(const fyTables& tables)
    : zibbitInventory(Pref::ZIBBTIT_IN_HOUSE, [&tables](int type) { return tables.Zibbit(type) != nullptr; }),
      zibbitUnlock(Pref::ZIBBTIT_UNLOCK, [&tables](int type) { return tables.Zibbit(type) != nullptr; }),
      tables(tables) {
    Load();
}

void fyPlayerProfile::Load() {
    speedLevel = storedSpeed.Load(Pref::SpeedLevel, tables.rawFySpeedPlayers.size());
    // Must follow the line above: SpeedPlus and TrueSpeed are not stored but worked out from the
    // level.
    UpdateSpeedValuesFromLevel();
    purse.Load();
    monneyBonus = Saved::Float(Pref::MONNEY_BONUS, 1, 0, std::numeric_limits<float>::max());
    DoubleSpeed = Saved::Flag(Pref::DoubleSpeed);
    Rebirth = loadedRebirth = Shared::SavedLevel(Pref::Rebirth, tables.fyRawRebirthDatas.size());
    latestZibbit = Store::GetInt(Pref::LATEST_ZIBBTIT);
    // A grant in the table counts as a purchase. The next Save writes the flag, so the player
    // keeps it even if the table later stops granting it.
    isBoughtX2Speed = Saved::Flag(Pref::X2Speed) || IsGranted(tables.rawX2Speeds);
    isBoughtX2Gold = Saved::Flag(Pref::X2Gold) || IsGranted(tables.rawX2Golds);
    adsWatchedX2Speed = SavedVideos(Pref::AdsWatchedX2SPeed, tables.rawX2Speeds);
    adsWatchedX2Gold = SavedVideos(Pref::AdsWatchedX2Gold, tables.rawX2Golds);
    hasNewZibbit = Saved::Flag(Pref::HasNewZibbit);
    TotalSpeedEarn = Saved::Count(Pref::TotalSpeedEarn);
    LoadSlots();
}

void fyPlayerProfile::LoadSlots() {
    AllSLot = Saved::List(Pref::AllSLot, SlotCount);
    // A damaged count is pulled into range: -3 becomes 0.
    for (int& videos : AllSLot) videos = std::clamp(videos, 0, MostVideos);
    SlotZibbitTypes = Saved::List(Pref::SlotZibbitTypes, SlotCount, NoZibbit);
    const std::string amounts = Store::GetText(Pref::SlotMoney);
    for (int index = 0; const auto piece : Split(amounts, '|')) {
        // The index advances even when a piece cannot be parsed, so later amounts stay with their
        // slots: "5|x|7" gives 5, 0 and 7. Pieces past the thirtieth are dropped by SetSlotMoney.
        SetSlotMoney(index++, Saved::ParseAmount(piece).value_or(0));
    }
}

void fyPlayerProfile::Save() const {
    Store::SetInt(Pref::Speed, 0);
    Saved::SetFlagUnlessAbsent(Pref::DoubleSpeed, DoubleSpeed);
    Store::SetInt(Pref::SpeedLevel, storedSpeed.ToWrite(speedLevel));
    if (Rebirth != loadedRebirth) Store::SetInt(Pref::Rebirth, Rebirth);
    purse.Save();
    zibbitUnlock.Save();
    zibbitInventory.Save();
    Store::SetInt(Pref::LATEST_ZIBBTIT, latestZibbit);
    Store::SetInt(Pref::TotalSpeedEarn, TotalSpeedEarn);
    CommonPlayerPrefsExtension::SetListInt(Pref::AllSLot, AllSLot);
    CommonPlayerPrefsExtension::SetListInt(Pref::SlotZibbitTypes, SlotZibbitTypes);
    std::vector<std::string> amounts;
    std::ranges::transform(SlotMoney, std::back_inserter(amounts), Saved::AmountText);
    // The same "|" that LoadSlots splits on; the position of an amount in the text is its slot
    // index.
    Store::SetText(Pref::SlotMoney, fmt::format("{}", fmt::join(amounts, "|")));
    Saved::SetFlag(Pref::X2Speed, isBoughtX2Speed);
    Saved::SetFlag(Pref::X2Gold, isBoughtX2Gold);
    Store::SetInt(Pref::AdsWatchedX2SPeed, adsWatchedX2Speed);
    Store::SetInt(Pref::AdsWatchedX2Gold, adsWatchedX2Gold);
    Saved::SetFlag(Pref::HasNewZibbit, hasNewZibbit);
    Store::Flush();
}

void fyPlayerProfile::OnCashChanged() {
    // Carries both totals, because the money board and the speed board listen to this one event
    // and each takes its own.
    Raise(UpdateProfileEvent{static_cast<float>(TotalSpeedEarn), purse.TotalEarned()});
    Save();
}

float fyPlayerProfile::IncomeFactor() const {
    // A rebirth level without a row leaves income as it is.
    const auto* row = tables.RebirthRow(Rebirth);
    return row ? row->Monneybonus : 1;
}

// Has to be called after each change of speedLevel, or the two values keep describing the old
// level. A level without a row gets the fallback of 8 for both.
void fyPlayerProfile::UpdateSpeedValuesFromLevel() {
    const auto* row = tables.SpeedRow(speedLevel);
    if (!row) Log::Warning("Không tìm thấy speed data cho level {}", speedLevel);
    SpeedPlus = row ? row->SpeedPlus : FallbackSpeed;
    TrueSpeed = row ? row->TrueSpeed : FallbackSpeed;
}

float fyPlayerProfile::GetTrueSpeedByLevel(int level) const {
    if (const auto* row = tables.SpeedRow(level)) return row->TrueSpeed;
    Log::Warning("GetTrueSpeedByLevel lỗi | levelSpeed = {}, index = {}", level, level - 1);
    return FallbackSpeed;
}

// TotalSpeedEarn is left alone, so the best speed survives a rebirth. Nothing is saved here;
// ExecuteRebirth saves once the new rebirth level is set too.
void fyPlayerProfile::ResetStatsForRebirth() {
    speedLevel = 1;
    UpdateSpeedValuesFromLevel();
}

bool fyPlayerProfile::AddToBook(int type) {
    // A type already in the book changes neither latestZibbit nor the new mark, and raises no
    // event.
    if (!zibbitUnlock.AddIfNew(type)) return false;
    latestZibbit = type;
    hasNewZibbit = true;
    Raise(NewZibbitUnlockedEvent{});
    return true;
}

void fyPlayerProfile::UnlockZibbit(ZibbitType type) {
    if (AddToBook(static_cast<int>(type))) Save();
}

void fyPlayerProfile::AddZibbitInventory(int type) {
    zibbitInventory.Add(type);
    // The result is ignored: the zibbit joins the inventory whether or not its type is new, and
    // saving is left to the caller.
    AddToBook(type);
}

void fyPlayerProfile::SetSlotData(int index, int type, double money) {
    if (IsSlot(index)) SlotZibbitTypes[index] = type;
    SetSlotMoney(index, money);
}

void fyPlayerProfile::SetSlotMoney(int index, double money) {
    if (IsSlot(index)) SlotMoney[index] = money;
}

int fyPlayerProfile::GetSlotZibbitType(int index) const {
    // The index is checked before it is used. A stored type that the tables no longer know reads
    // as an empty slot, but the stored number itself is kept.
    return IsSlot(index) && tables.Zibbit(SlotZibbitTypes[index]) ? SlotZibbitTypes[index] : NoZibbit;
}

double fyPlayerProfile::GetSlotMoney(int index) const {
    return IsSlot(index) ? SlotMoney[index] : 0;
}

void fyPlayerProfile::SetUnLockX2Speed(bool value) {
    isBoughtX2Speed = value;
    Save();
    // The event carries the plain SpeedPlus; the doubling is applied in GetFinalSpeedPlus.
    Raise(SpeedEvent{SpeedPlus});
    PlaySound(FendlySoundType::SFX_Attack);
}

void fyPlayerProfile::SetUnLockX2Gold(bool value) {
    isBoughtX2Gold = value;
    Save();
}

}  // namespace Fendly
