/*
 * Keeps the chapters' progress in memory and moves it to and from the store. Load gives both lists
 * one entry for each chapter, and Slot turns a chapter into an index that fits them, so the lists
 * must keep that size. Changes stay in memory until Save writes all five values together;
 * SaveCheckPoint does so itself, while after ResetCheckPoints or SetChapterWon it is left to the
 * caller.
 */
#include "modes/glastor/profile/player_profile.h"

#include "engine/platform/json_text.h"
#include "hub/save/saved.h"
#include "modes/glastor/profile/pref_keys.h"

namespace Glastor {
namespace {

namespace Keys = PrefKeys;

/// One entry for each chapter, each within least..most, whatever the text held: bad JSON or none gives zeros, a
/// short list is padded with them.
std::vector<int> ChapterList(const char* key, int least, int most) {
    auto list = ReadJsonIntList(Store::GetText(key, "")).value_or(std::vector<int>{});
    // A list that is too long is cut here as well. With six chapters, "[3,-1]" becomes 3, -1, 0,
    // 0, 0, 0, and the clamp below then turns the -1 into 0.
    list.resize(EnumCount<ChappterType>(), 0);
    for (int& entry : list) entry = std::clamp(entry, least, most);
    return list;
}

}  // namespace

void PlayerProfiler::Load() {
    Gold = Saved::Count(Keys::GOLD);
    Cup = Saved::Count(Keys::CUP);
    TotalCheckPoint = Saved::Count(Keys::TOTAL_CHECKPOINT);
    CheckPoints = ChapterList(Keys::CHECKPOINTS, 0, std::numeric_limits<int>::max());
    // The limit of 1 makes a larger stored number count as won, since IsChapterWon compares with
    // exactly 1.
    ChapterState = ChapterList(Keys::CHAPTERSTATE, 0, 1);
}

void PlayerProfiler::Save() const {
    Store::SetInt(Keys::GOLD, Gold);
    Store::SetInt(Keys::CUP, Cup);
    Store::SetInt(Keys::TOTAL_CHECKPOINT, TotalCheckPoint);
    Store::SetText(Keys::CHECKPOINTS, JsonIntList(CheckPoints));
    Store::SetText(Keys::CHAPTERSTATE, JsonIntList(ChapterState));
}

std::optional<std::size_t> PlayerProfiler::Slot(ChappterType chapter) {
    // As an unsigned number a negative value becomes huge, so the one comparison below catches
    // both ends.
    const auto number = static_cast<std::size_t>(chapter);
    if (number < static_cast<std::size_t>(EnumCount<ChappterType>())) return number;
    Log::Warning("PlayerProfiler: no chapter {}", number);
    return std::nullopt;
}

int PlayerProfiler::GetCheckPoint(ChappterType chapter) const {
    const auto slot = Slot(chapter);
    return slot ? CheckPoints[*slot] : 0;
}

void PlayerProfiler::ResetCheckPoints(ChappterType chapter) {
    if (const auto slot = Slot(chapter)) CheckPoints[*slot] = 0;
}

void PlayerProfiler::SaveCheckPoint(ChappterType chapter, int checkpoint) {
    // With 2 saved, checkpoint 5 stores 5 and adds one to the total; checkpoint 1 or 2 changes
    // neither.
    if (const auto slot = Slot(chapter); slot && CheckPoints[*slot] < checkpoint) {
        CheckPoints[*slot] = checkpoint;
        // Stops at the largest int, as going past it would be undefined behaviour.
        if (TotalCheckPoint < std::numeric_limits<int>::max()) ++TotalCheckPoint;
    }
    Save();
}

bool PlayerProfiler::IsChapterWon(ChappterType chapter) const {
    const auto slot = Slot(chapter);
    return slot && ChapterState[*slot] == 1;
}

void PlayerProfiler::SetChapterWon(ChappterType chapter) {
    if (const auto slot = Slot(chapter)) ChapterState[*slot] = 1;
}

}  // namespace Glastor
