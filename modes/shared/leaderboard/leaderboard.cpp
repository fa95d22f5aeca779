/*
 * Runs the life of a board: load the rows, refresh the player's, let the derived class set up the
 * rivals, save, then show and grow them. Public calls that need a finished board initialize it
 * first, so they may come before OnStart. Derived classes supply scores, ranks, gains and the
 * choice of rows, and work on the shared entries.
 */
#include "modes/shared/leaderboard/leaderboard.h"

#include "hub/game_manager.h"
#include "hub/save/saved.h"
#include "modes/shared/leaderboard/board_display.h"

namespace Shared {
namespace {

namespace Saved = Common::Saved;

constexpr std::string_view LastSessionKey = "LastSessionTime";
// Caps the time away at 25 hours.
constexpr double MostStepsAway = 50;

}  // namespace

int RankOnLadder(double score, std::span<const RankStep> steps) {
    if (score <= 0) return 1000;
    const auto reached = std::ranges::find_if(steps, [&](RankStep step) { return score >= step.score; });
    return reached == steps.end() ? 999 : reached->rank;
}

void Leaderboard::OnStart() {
    InitializeLeaderboard();
    RefreshPanel();
}

int Leaderboard::CheckOfflineTime() {
    const auto now = Clock::LocalNow();
    // With no stored time the absence is zero. A clock set back gives a negative one, which the
    // clamp below turns into 0; 95 minutes make 3 steps.
    const std::chrono::duration<double, std::ratio<60>> away = now - Saved::LocalTime(LastSessionKey).value_or(now);
    Saved::SetLocalTime(LastSessionKey, now);
    return static_cast<int>(std::clamp(away.count() / BOT_UPDATE_INTERVAL_MINUTES, 0.0, MostStepsAway));
}

void Leaderboard::InitializeLeaderboard() {
    // The flag is set before the work, so a call back into this method from a hook returns at
    // once.
    if (std::exchange(isInitialized, true)) return;
    LoadLeaderboard();
    // Comes before SetUp, which may copy this row's score and rank into the new board.
    if (auto* player = playerEntry()) {
        player->score = PlayerScore();
        player->rank = RankOf(player->score);
    }
    SetUp(CheckOfflineTime());
    SaveLeaderboard();
}

BoardRows Leaderboard::GetLeaderboardEntriesToDisplay() {
    InitializeLeaderboard();
    SortLeaderboard();
    return RowsToShow();
}

void Leaderboard::UpdatePlayerScore(double score) {
    InitializeLeaderboard();
    auto* player = playerEntry();
    if (!player) return;
    player->score = score;
    SortLeaderboard();
    // The hook runs after the sort, so it finds the ranks renewed where the override renews them.
    // The sort may have moved the rows, so the player pointer must not be used from here on.
    OnPlayerScored(score);
    RefreshPanel();
}

void Leaderboard::SortLeaderboard() {
    std::ranges::stable_sort(entries, std::greater{}, &LeaderboardEntry::score);
}

void Leaderboard::GenerateBotsAroundPlayer() {
    const auto* known = playerEntry();
    // A copy, since clearing the entries would leave the pointer dangling.
    const LeaderboardEntry player =
        known ? *known : LeaderboardEntry{Saved::Name("PlayerName", "你"), PlayerScore(), RankOf(PlayerScore()), true};
    entries.clear();
    // The strongest rival comes first: with nine, lead 9 gets rank 1 and lead 1 gets rank 9.
    for (int lead = rivalCount; lead > 0; --lead) {
        entries.push_back({NewRivalName(), StartingScore(lead, player.score), rivalCount + 1 - lead});
    }
    entries.push_back(player);
    SortLeaderboard();
}

void Leaderboard::UpdateBotsRandomly(int steps) {
    for (int step = 0; step < steps; ++step) {
        for (auto& entry : entries) {
            // The bound keeps a sum that overflows from becoming infinite. Each step's gain starts
            // from the score the last one left.
            if (!entry.isPlayer)
                entry.score = std::min(entry.score + Gain(entry.score), std::numeric_limits<double>::max());
        }
    }
    SortLeaderboard();
}

Task Leaderboard::UpdateBotsPeriodically() {
    while (true) {
        // The wait comes first, so enabling the board does not itself make the rivals grow.
        co_await Seconds(BOT_UPDATE_INTERVAL_MINUTES * 60);
        UpdateBotsRandomly();
        OnRivalsGained();
        SaveLeaderboard();
        RefreshPanel();
    }
}

// The pointer is good only until the entries are sorted, cleared or added to.
LeaderboardEntry* Leaderboard::playerEntry() {
    const auto found = std::ranges::find_if(entries, &LeaderboardEntry::isPlayer);
    return found == entries.end() ? nullptr : &*found;
}

std::string Leaderboard::RivalName() const {
    return Common::Hub().GetRandomBotName();
}

std::string Leaderboard::NewRivalName() const {
    constexpr int MostDraws = 10;  // the table may hold fewer names than the board has rows
    std::string name;
    // After the tenth draw a name that is already taken is accepted, so the loop ends even when
    // the names run out.
    for (int draw = 0; draw < MostDraws; ++draw) {
        name = RivalName();
        if (std::ranges::count(entries, name, &LeaderboardEntry::playerName) == 0) break;
    }
    return name;
}

void Leaderboard::RefreshPanel() {
    if (leaderboardPanel) leaderboardPanel->SetInfo(GetLeaderboardEntriesToDisplay());
}

}  // namespace Shared
