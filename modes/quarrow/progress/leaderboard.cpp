/*
 * Ranks the player among rivals by courses passed, filling in the scores and names that the shared
 * chase board asks for. The player's score comes from the stored level. When it no longer matches
 * the board, the rivals are made again and saved before the rows are handed out.
 */
#include "modes/quarrow/progress/leaderboard.h"

#include "engine/math/random.h"
#include "hub/save/saved.h"
#include "modes/quarrow/profile/player_profile.h"
#include "modes/shared/leaderboard/board_display.h"

namespace Quarrow {

using Shared::BoardStore;

namespace {

/// A row stored without its rank counts from 1000 down.
constexpr BoardStore MapsStore() {
    BoardStore store = BoardStore::General("MapsPassed", BoardStore::ScoreForm::Int);
    store.ranksFromBottom = true;
    return store;
}

}  // namespace

Pz_LeaderBoardManager::Pz_LeaderBoardManager() : ChaseBoard(MapsStore()) {}

void Pz_LeaderBoardManager::SaveLeaderboard() {
    // The player's rank also gets a key of its own; without a player entry only the base's save
    // runs.
    if (const auto* player = playerEntry()) Store::SetInt("PlayerLeaderboardRank", player->rank);
    ChaseBoard::SaveLeaderboard();
}

void Pz_LeaderBoardManager::SetInfo() {
    InitializeLeaderboard();
    const Shared::BoardRows rows = GetLeaderboardEntriesToDisplay();
    if (leaderboardPanel) leaderboardPanel->SetInfo(rows);
}

double Pz_LeaderBoardManager::PlayerScore() const {
    // The loaded level wraps, so the score can fall: with eleven levels, a stored 12 loads as 1
    // and scores 0.
    return LoadCurrentLevel() - 1;
}

std::string Pz_LeaderBoardManager::RivalName() const {
    return Random().Pick(names.rawNameAiCollections).Name;
}

double Pz_LeaderBoardManager::StartingScore(int /*lead*/, double playerScore) const {
    // Rivals start at least one course ahead: a player with 4 meets none below 5.
    return playerScore <= 0 ? Random().Range(1, 10) : playerScore + Random().Range(1, 50);
}

double Pz_LeaderBoardManager::Gain(double /*score*/) const {
    return Random().Range(0, 5);
}

void Pz_LeaderBoardManager::OnRivalsGained() {
    Saved::SetLocalTime("LastBotUpdateTime", Clock::LocalNow());
}

Shared::BoardRows Pz_LeaderBoardManager::RowsToShow() {
    // A course was passed since the runners were made: they start again ahead of the player.
    if (auto* player = playerEntry(); player && player->score != PlayerScore()) {
        player->score = PlayerScore();
        GenerateBotsAroundPlayer();
        SaveLeaderboard();
    }
    Shared::BoardRows rows = entries;
    // False sorts before true, so the player goes last, in line with `RankOf`. The stable sort
    // keeps the rivals' order, and `entries` itself is not reordered.
    std::ranges::stable_sort(rows, {}, &Shared::LeaderboardEntry::isPlayer);
    return rows;
}

}  // namespace Quarrow
