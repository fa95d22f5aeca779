/*
 * Decides whether a mode's entry is open and shows the lock, video count and countdown to match.
 * SetInfo has to run first, since it copies the table row that the other steps read. A finished
 * countdown and a last video both end in OpenForGood, which stores the unlock and redraws through
 * Refresh. A tap then either starts loading the mode or points at the lock.
 */
#include "hub/panels/mini_game_item.h"

#include "hub/analytics.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "hub/kit/number_format.h"
#include "hub/panels/select_mode_panel.h"
#include "hub/save/saved.h"
#include "services/services.h"

namespace Common {
namespace {

std::string UnlockKey(MiniGameID mode) {
    return fmt::format("Unlock_Game_{}", mode);
}

/// When the entry was first shown locked. A start that is unreadable, or still to come, becomes now.
Clock::UtcTime CountdownStart(MiniGameID mode) {
    const std::string key = fmt::format("Timer_Start_{}", mode);
    const auto stored = Saved::UtcTime(key);
    if (stored && *stored <= Clock::UtcNow()) return *stored;
    Saved::SetUtcTime(key, Clock::UtcNow());
    Store::Flush();
    return Clock::UtcNow();
}

/// The crowd said to be playing. It draws from a stream of its own, so that how many modes the list shows never
/// changes what the rules draw in play.
int OnlineCount(MiniGameID mode, const RawGameItem& row) {
    const auto now = Clock::UtcNow().time_since_epoch().count();
    // The cast comes before the multiplication, so a large clock value wraps instead of
    // overflowing a signed number. Adding the mode gives entries filled at the same tick different
    // seeds.
    RandomStream crowd(static_cast<std::uint64_t>(now) * 31 + static_cast<std::uint64_t>(mode));
    return crowd.Range(row.MinOnlineFake, row.MaxOnlineFake);
}

}  // namespace

void MiniGameItem::SetInfo() {
    const RawGameItem* found = Hub().rawGameItemData.Find(miniGameID);
    if (!found) return Log::Error("[MiniGameItem] Missing data for {}", miniGameID);
    row = *found;
    // The stored flag keeps an entry open that a countdown or its videos opened earlier. The count
    // is also enough by itself: with VidCount 2, two videos open the entry and one does not.
    unlocked = row.BuyType == BuyType::Free || row.BuyType == BuyType::Granted || Saved::Flag(UnlockKey(miniGameID)) ||
               (row.BuyType == BuyType::Video && videosWatched() >= row.VidCount);

    modeNameTxt->SetText(EnumName(miniGameID));
    gameNameTxt->SetText(row.GameName);
    countOnlineTxt->SetText(ToReadableString(OnlineCount(miniGameID, row)) + " Online");
    if (const auto icon = CommonSpriteCollection::Find(Hub().commonSpriteCollection.gameItemImage, miniGameID)) {
        gameModeIcon->SetSprite(icon);
    }
    Refresh();
}

void MiniGameItem::Refresh() {
    // Zero hours means no countdown. The way of buying is not asked, so a video entry can count
    // down as well.
    const bool countsDown = !unlocked && row.timeCountDown > 0;
    playHolder->SetActive(unlocked);
    lockHolder->SetActive(!unlocked);
    vidHolder->SetActive(!unlocked && row.BuyType == BuyType::Video);
    vidCountTxt->SetText(fmt::format("{}/{}", videosWatched(), row.VidCount));
    countDownTxt->object().SetActive(countsDown);
    countdownEnd.reset();
    if (countsDown) StartCountdown();
}

void MiniGameItem::StartCountdown() {
    // Counted from the stored start, so time spent away from the list counts too: a start at 10:00
    // with 2 hours ends at 12:00.
    countdownEnd = CountdownStart(miniGameID) + std::chrono::hours(row.timeCountDown);
    // Fills the text without waiting for a frame. If the time is already up, this can open the
    // entry from inside Refresh, which then runs again with `unlocked` set and starts no new
    // countdown.
    OnUpdate();
}

void MiniGameItem::OnUpdate() {
    if (!countdownEnd) return;
    // An end that has passed gives zero, not a negative time.
    const auto remaining = std::max(*countdownEnd - Clock::UtcNow(), {});
    const std::chrono::hh_mm_ss time{remaining % std::chrono::days(1)};
    countDownTxt->SetText(
        fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count()));
    if (remaining.count() > 0) return;
    // Cleared first, so the end is handled once. An entry that does not open by countdown stays
    // locked.
    countdownEnd.reset();
    if (row.countDownThenOpen) OpenForGood();
}

void MiniGameItem::OnClickBuyOrWatch() {
    if (unlocked || row.BuyType != BuyType::Video) return;
    ShowRewarded(fmt::format("unlock_game_with_ad{}", miniGameID), {this, &MiniGameItem::OnWatchVideoSuccess});
    TrackShowReward();
}

void MiniGameItem::OnWatchVideoSuccess() {
    SharedProfile().IncrementGameItemWatchedCount(miniGameID);
    // With VidCount 2, the first video only redraws the count as 1/2, and the second opens the
    // entry.
    videosWatched() >= row.VidCount ? OpenForGood() : Refresh();
}

void MiniGameItem::OpenForGood() {
    unlocked = true;
    Saved::SetFlag(UnlockKey(miniGameID), true);
    Store::Flush();
    Refresh();
}

void MiniGameItem::OnSelectMode() {
    if (!unlocked) return PointAtTheKey();
    // Tested before the list is hidden, so a tap during a load changes nothing.
    if (HubUI().commonLoadingPanel->IsBusy()) return;
    HubUI().slectModePanel->Hide();
    HubUI().commonLoadingPanel->SetInfo(miniGameID);
    const std::string name = EnumName(miniGameID);
    TrackingManager::TrackEvent("enter_mode", TrackingParamater::MODE, name, TrackingParamater::TYPE, name);
}

void MiniGameItem::PointAtTheKey() {
    // A tap on a locked entry answers with the padlock and the button that opens it, not with nothing.
    if (const Ref<Object> padlock = lockHolder->FindChild("Padlock")) {
        // A punch still running is finished first, so quick taps do not start from a scale in
        // mid-swing.
        CompleteTweens(*padlock);
        PunchScale(*padlock, Vec3(0.3f), 0.4f);
    }
    if (vidHolder->activeSelf()) {
        CompleteTweens(*vidHolder);
        PunchScale(*vidHolder, Vec3(0.18f), 0.5f);
    }
}

int MiniGameItem::videosWatched() const {
    return SharedProfile().GetGameIdVideoWatchedCount(miniGameID);
}

}  // namespace Common
