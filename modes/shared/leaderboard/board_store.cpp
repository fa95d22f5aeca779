/*
 * Keeps a board's rows in the key-value store, one key per field, and reads them back. Load and
 * Save build the same row keys through RowKey, while LoadScore and SaveScore pick the stored type
 * of the score by scoreForm. The count says how far to read, so rows left over from a longer save
 * are ignored.
 */
#include "modes/shared/leaderboard/board_store.h"

#include "engine/platform/store.h"
#include "hub/save/saved.h"

namespace Shared {
namespace {

namespace Saved = Common::Saved;

constexpr int MostRows = 100;  // far more than any board writes

}  // namespace

BoardRows BoardStore::Load() const {
    if (!Store::Has(initializedKey)) return {};
    BoardRows rows(Saved::Int(countKey, 0, 0, MostRows));
    // When several rows are flagged as the player's, the last one wins, and it is marked only
    // after the loop so that no earlier row keeps the flag. The pointer holds because the rows
    // have their full size from the start.
    LeaderboardEntry* player = nullptr;
    for (int i = 0; i < std::ssize(rows); ++i) {
        rows[i] = {Saved::Name(RowKey(i, "Name"), "Unknown"), LoadScore(i),
                   Store::GetInt(RowKey(i, "Rank"), DefaultRank(i))};
        if (keepsCountry) rows[i].country = Store::GetInt(RowKey(i, "Country"), LeaderboardEntry::English);
        if (Saved::Flag(RowKey(i, "IsPlayer"))) player = &rows[i];
    }
    if (player) player->isPlayer = true;
    return rows;
}

// An empty board still sets the initialized key, with a count of 0.
void BoardStore::Save(const BoardRows& rows) const {
    Store::SetInt(initializedKey, 1);
    Store::SetInt(countKey, static_cast<int>(rows.size()));
    for (int i = 0; i < std::ssize(rows); ++i) {
        Store::SetText(RowKey(i, "Name"), rows[i].playerName);
        SaveScore(i, rows[i].score);
        Store::SetInt(RowKey(i, "Rank"), rows[i].rank);
        Saved::SetFlag(RowKey(i, "IsPlayer"), rows[i].isPlayer);
        if (!keepsCountry) continue;
        Store::SetInt(RowKey(i, "Country"), rows[i].country);
        if (rows[i].isPlayer) Store::SetInt("PlayerCountry", rows[i].country);
    }
    Store::Flush();
}

std::string BoardStore::RowKey(int index, std::string_view field) const {
    return fmt::format("{}{}_{}", rowPrefix, index, field);
}

double BoardStore::LoadScore(int index) const {
    const std::string key = RowKey(index, scoreField);
    if (scoreForm != ScoreForm::Text) return Saved::Amount(key);

    // Old saves kept this score as a float.
    const auto score = Saved::ParseAmount(Store::GetText(key, "0"));
    // Text that does not parse falls back to a key such as "Leaderboard_3_Val".
    return score ? *score : Saved::Amount(RowKey(index, "Val"));
}

void BoardStore::SaveScore(int index, double score) const {
    const std::string key = RowKey(index, scoreField);
    switch (scoreForm) {
        case ScoreForm::Int: return Store::SetInt(key, RoundToInt(score));
        case ScoreForm::Float: return Store::SetFloat(key, static_cast<float>(score));
        case ScoreForm::Text: return Saved::SetAmount(key, score);
    }
}

}  // namespace Shared
