/*
 * Builds a board of rivals around the player's current cups and numbers the rows outward from the
 * player's place on a ladder. Waking settles the time away on the stored rows; the start then
 * loads them again, and SetUp keeps the player's row and redraws the rest. PlayerCups() is the
 * source of the score, and the stored score gives way to it. Whether the player leads a board of
 * his own is held in isPlayerRank1 and, across visits, in two keys that must change together with
 * it.
 */
#include "modes/shared/leaderboard/cup_board.h"

#include "engine/platform/clock.h"
#include "engine/platform/region.h"
#include "engine/platform/store.h"
#include "hub/save/saved.h"
#include "modes/shared/leaderboard/board_display.h"

namespace Shared {
namespace {

namespace Saved = Common::Saved;

// Some of these keys are shared and must stay spelled alike: CountBoard also writes
// "PlayerLeaderboardRank", the base class stamps "LastSessionTime", and BoardStore sets
// "LeaderboardInitialized".
constexpr std::string_view PlayerRankKey = "PlayerLeaderboardRank", PlayerCountryKey = "PlayerCountry",
                           Rank1Key = "IsPlayerRank1", Rank1StartKey = "Rank1StartTime",
                           InitializedKey = "LeaderboardInitialized", LastSessionKey = "LastSessionTime";

using Hours = std::chrono::duration<double, std::ratio<3600>>;

// The player has one language on every board of cups, whichever board saved the rows last. The code stored with the
// player's row cannot be trusted: the other modes' boards write their rows without codes, so a code read back at the
// player's place may be that of a rival who stood there before. Nothing tells the board the player's language, so it
// is the one given to a row stored without a code.
constexpr int PlayerLanguage = LeaderboardEntry::English;

}  // namespace

CupLeaderboard::CupLeaderboard()
    : Leaderboard(BoardStore::Cups(), TOTAL_BOTS),
      draws(static_cast<std::uint64_t>(Clock::UtcNow().time_since_epoch().count()) ^ 0x0b0a4d) {}

// The steps run from the most cups down, so the first one reached is the best. Cups of 1049 miss
// 1050 and reach 1000, which gives rank 20; ranks 16 to 19 are never given out.
int CupLeaderboard::CalculatePlayerRankFromCups(int cups) {
    static constexpr RankStep Ladder[] = {
        {2500, 1},  {2250, 2},  {2000, 3},  {1850, 4},  {1725, 5},  {1625, 6},  {1525, 7},  {1450, 8},  {1375, 9},
        {1300, 10}, {1250, 11}, {1200, 12}, {1150, 13}, {1100, 14}, {1050, 15}, {1000, 20}, {850, 25},  {750, 30},
        {675, 35},  {600, 40},  {550, 45},  {500, 50},  {470, 55},  {450, 60},  {435, 65},  {400, 75},  {370, 80},
        {335, 90},  {300, 99},  {290, 110}, {280, 120}, {270, 129}, {260, 138}, {250, 152}, {240, 160}, {230, 169},
        {220, 182}, {210, 191}, {200, 201}, {190, 218}, {180, 240}, {170, 258}, {165, 269}, {160, 282}, {150, 303},
        {140, 320}, {130, 342}, {125, 350}, {120, 362}, {110, 382}, {100, 398}, {90, 442},  {85, 458},  {80, 481},
        {75, 502},  {70, 530},  {65, 562},  {60, 598},  {55, 622},  {50, 654},  {45, 682},  {40, 710},  {35, 745},
        {32, 776},  {29, 795},  {26, 805},  {23, 825},  {20, 863},  {17, 885},  {14, 905},  {11, 928},  {8, 953},
        {5, 975}};
    for (const auto& [least, rank] : Ladder)
        if (cups >= least) return rank;
    return NoPlace;
}

// The first step whose last rank is not below the given one applies: rank 17 falls under 20 and
// earns 50 in eight hours, so 25 in four. Ranks past 863 earn 1.
int CupLeaderboard::CalculateBotCupIncrease(int rank, double hoursOffline) {
    struct Step {
        int lastRank, amount;  // cups in eight hours, for ranks up to `lastRank`
    };
    static constexpr Step Steps[] = {{1, 125}, {2, 113}, {3, 100}, {4, 93},  {5, 87},   {6, 82},   {7, 77},   {8, 73},
                                     {9, 69},  {10, 65}, {11, 63}, {12, 60}, {13, 58},  {14, 55},  {15, 53},  {20, 50},
                                     {25, 43}, {30, 38}, {35, 34}, {40, 30}, {45, 28},  {50, 25},  {55, 24},  {65, 22},
                                     {75, 20}, {80, 19}, {90, 17}, {99, 15}, {120, 14}, {152, 13}, {201, 11}, {240, 9},
                                     {303, 8}, {362, 6}, {481, 4}, {710, 3}, {863, 2}};
    const auto step = std::ranges::find_if(Steps, [&](Step candidate) { return rank <= candidate.lastRank; });
    const int amount = step == std::end(Steps) ? 1 : step->amount;
    // The factor is one eighth, so the share runs from 0 to 1. Rank 50 over four hours makes 25 *
    // 0.5 = 12.5, which rounds to 12.
    const float share = static_cast<float>(std::clamp(hoursOffline, 0.0, RANK1_REVERT_HOURS)) * 0.125f;
    return static_cast<int>(std::nearbyint(static_cast<float>(amount) * share));  // halves go to the even neighbour
}

// The rank stays 0 until the board is numbered. Names are checked against the rows already there,
// so add each rival before making the next.
LeaderboardEntry CupLeaderboard::NewBot(int cups) const {
    return {BotName(), static_cast<double>(cups), 0, false};
}

// Adds the player's row when there is none, but does not refresh one that exists. The reference
// points into the entries: clearing, growing or sorting them makes it useless, so methods that
// rebuild the board take a copy first.
LeaderboardEntry& CupLeaderboard::Player() {
    if (LeaderboardEntry* player = playerEntry()) return *player;
    const int cups = PlayerCups();
    entries.push_back({Saved::Name("PlayerName", "你"), static_cast<double>(cups), CalculatePlayerRankFromCups(cups),
                       true, PlayerLanguage});
    return entries.back();
}

int CupLeaderboard::PlayerRank() {
    InitializeLeaderboard();
    return Player().rank;
}

void CupLeaderboard::InitializePlayerCountry() {
    if (Store::Has(PlayerCountryKey)) return;
    Store::SetText(PlayerCountryKey, Region::Current().EnglishName);
    Store::Flush();
}

void CupLeaderboard::LoadLeaderboard() {
    Leaderboard::LoadLeaderboard();
    isPlayerRank1 = Saved::Flag(Rank1Key);
    LeaderboardEntry* player = playerEntry();
    if (!player) return;
    // The cups may have changed since the save, so the current count replaces the stored one. The
    // rank is left for the later steps to set.
    player->score = PlayerCups();
    player->country = PlayerLanguage;
    // A lead saved earlier ends here if the cups have since dropped below the limit. The start
    // time goes too, so that a later lead counts its hours from its own beginning.
    if (isPlayerRank1 && player->score < Rank1Cups) {
        isPlayerRank1 = false;
        Store::SetInt(Rank1Key, 0);
        Store::Delete(Rank1StartKey);
    }
}

void CupLeaderboard::SaveLeaderboard() {
    if (const LeaderboardEntry* player = playerEntry()) Store::SetInt(PlayerRankKey, player->rank);
    Store::SetInt(Rank1Key, isPlayerRank1 ? 1 : 0);
    Leaderboard::SaveLeaderboard();  // flushes
}

// Runs on waking, before the base class stamps the same key during the start and so wipes out the
// time away. With no earlier stamp, a clock set back or less than ten minutes away, nothing is
// loaded and only the stamp is renewed.
void CupLeaderboard::CheckOfflineTime() {
    const auto now = Clock::LocalNow();
    const auto last = Saved::LocalTime(LastSessionKey);
    if (last && now - *last >= std::chrono::minutes(10)) {
        const double hours = std::min(Hours(now - *last).count(), RANK1_REVERT_HOURS);
        LoadLeaderboard();
        if (playerEntry()) {
            const auto since = Saved::LocalTime(Rank1StartKey);
            // The hours count from when the lead began, not from when the player left: held for
            // nine hours with three of them away, it ends. Without a start time the rivals simply
            // grow.
            if (isPlayerRank1 && since && Hours(now - *since).count() >= RANK1_REVERT_HOURS) {
                isPlayerRank1 = false;
                Store::Delete(Rank1StartKey);
                EnsurePlayerAtFixedPosition();
            } else {
                UpdateBotsAfterOffline(hours);
            }
        }
    }
    Saved::SetLocalTime(LastSessionKey, now);
    // After a short absence the board is still empty at this point, and saving it would replace
    // the stored rows with none.
    if (playerEntry()) SaveLeaderboard();
}

// The first start of the board in a visit: the stored player's row (and so his name) stays, the rivals are drawn
// afresh. The time away was taken as the board woke.
void CupLeaderboard::SetUp(int /*stepsAway*/) {
    InitializePlayerCountry();
    // Read before the first save sets the key. A player who already has 2500 cups when no board
    // was ever stored therefore gets the ordinary board first.
    const bool stored = Store::Has(InitializedKey);
    if (!playerEntry()) entries.clear();
    LeaderboardEntry& player = Player();
    const int cups = PlayerCups();
    player.score = cups;
    player.rank = CalculatePlayerRankFromCups(cups);
    Store::SetInt(PlayerRankKey, player.rank);
    isPlayerRank1 = stored && cups >= Rank1Cups;
    // A start time that is already stored is kept, so the hours of a lead run on across visits.
    if (isPlayerRank1 && !Store::Has(Rank1StartKey)) Saved::SetLocalTime(Rank1StartKey, Clock::LocalNow());
    Rebuild();
}

// Either way the entries are replaced, so no pointer or reference to a row outlives this call.
void CupLeaderboard::Rebuild() {
    isPlayerRank1 ? UpdateLeaderboardForRank1() : EnsurePlayerAtFixedPosition();
}

BoardRows CupLeaderboard::RowsToShow() {
    // Catches cups that changed without a call to AddPlayerCups.
    UpdatePlayerRankIfNeeded();
    return entries;
}

// Going from 2490 to 2510 cups moves the player from rank 2 to 1, sets the flag, stamps the start
// of the lead and draws the board for a leader. After Rebuild the row reference is no longer
// valid, which is why the code below uses newRank and cups.
void CupLeaderboard::AddPlayerCups() {
    InitializeLeaderboard();
    LeaderboardEntry& player = Player();
    previousRank = player.rank;
    const int cups = PlayerCups();
    player.score = cups;
    // The old flag is needed to tell entering the lead from keeping it; stamping the time on every
    // count would restart the hours.
    const bool wasRank1 = std::exchange(isPlayerRank1, cups >= Rank1Cups);
    if (!wasRank1 && isPlayerRank1) Saved::SetLocalTime(Rank1StartKey, Clock::LocalNow());
    if (wasRank1 && !isPlayerRank1) Store::Delete(Rank1StartKey);
    player.rank = newRank = CalculatePlayerRankFromCups(cups);
    Store::SetInt(PlayerRankKey, newRank);
    Rebuild();
    SaveLeaderboard();

    if (leaderboardPanel) leaderboardPanel->SetInfo(entries);  // a board that stands on the map
    CupBoardWindow* window = ListWindow();
    if (!window) return;
    // A smaller number is a better place, so only a climb is animated.
    if (newRank < previousRank) window->AnimatePlayerRankChange(previousRank, newRank);
    window->UpdatePlayerCupPoints(cups);
    if (window->IsListOpen()) window->UpdateItemsInfo();
}

// The rivals keep their cups and the leader flag is not touched; only the order and the numbers
// change.
void CupLeaderboard::UpdatePlayerRankIfNeeded() {
    LeaderboardEntry& player = Player();
    const int cups = PlayerCups();
    if (static_cast<int>(player.score) == cups) return;
    player.score = cups;
    player.rank = CalculatePlayerRankFromCups(cups);
    SortLeaderboard();
    SaveLeaderboard();
}

void CupLeaderboard::UpdateBotsAfterOffline(double hoursOffline) {
    for (LeaderboardEntry& row : entries)
        if (!row.isPlayer) row.score += CalculateBotCupIncrease(row.rank, hoursOffline);
    SortLeaderboard();
}

void CupLeaderboard::EnsurePlayerAtFixedPosition() {
    // A copy, because clearing the entries destroys the row. Its rank must already fit its score,
    // as it decides how many rivals go above.
    LeaderboardEntry player = Player();
    const int cups = static_cast<int>(player.score);
    entries.clear();
    RandomStream& random = Draws();
    if (cups <= 0) {
        player.rank = NoPlace;
        for (int i = 0; i < TOTAL_BOTS; ++i) entries.push_back(NewBot(random.Range(1, 10)));
        entries.push_back(player);
    } else {
        const int rank = player.rank;
        // Rank 50 gets 20 rivals above and 10 below, rank 5 gets 4 and 26, and rank 1 gets none
        // and 30.
        const int above = rank > BOTS_ABOVE_PLAYER ? BOTS_ABOVE_PLAYER : std::max(0, rank - 1);
        const int below = rank > BOTS_ABOVE_PLAYER ? BOTS_BELOW_PLAYER : TOTAL_BOTS - above;
        for (int i = 0; i < above; ++i) entries.push_back(NewBot(cups + random.Range(1, 50)));
        entries.push_back(player);
        // With 1 cup the rivals below also have 1. The player is added before them and the sort is
        // stable, so he stays above.
        for (int i = 0; i < below; ++i) entries.push_back(NewBot(std::max(1, cups - random.Range(1, 50))));
    }
    SortLeaderboard();
}

void CupLeaderboard::UpdateLeaderboardForRank1() {
    LeaderboardEntry player = Player();
    const int cups = static_cast<int>(player.score);
    player.rank = 1;
    entries = {player};
    const int least = std::max(1, cups - 500);
    // At 2500 cups the rivals get 2000 to 2498, so none ties with the player. The inner bound
    // keeps the range from being empty when the cups are few.
    for (int i = 0; i < TOTAL_BOTS; ++i) entries.push_back(NewBot(Draws().Range(least, std::max(least, cups - 2) + 1)));
    std::ranges::stable_sort(entries, std::greater{}, &LeaderboardEntry::score);
    for (int row = 1; row < std::ssize(entries); ++row) entries[row].rank = row + 1;
}

// Starts from Player(), so there is a player's row to find below.
void CupLeaderboard::SortLeaderboard() {
    const int cups = static_cast<int>(Player().score);
    if (cups <= 0) {
        LeaderboardEntry player = Player();
        player.rank = NoPlace;
        Store::SetInt(PlayerRankKey, NoPlace);
        std::erase_if(entries, &LeaderboardEntry::isPlayer);
        std::ranges::stable_sort(entries, std::greater{}, &LeaderboardEntry::score);
        const int bots = static_cast<int>(entries.size());
        // Thirty rivals take 970 to 999, and the player follows at 1000.
        for (int k = 0; k < bots; ++k) entries[k].rank = NoPlace - bots + k;
        entries.push_back(player);
        return;
    }
    const int rank = CalculatePlayerRankFromCups(cups);
    Store::SetInt(PlayerRankKey, rank);
    std::ranges::stable_sort(entries, std::greater{}, &LeaderboardEntry::score);
    const int at = static_cast<int>(std::ranges::find_if(entries, &LeaderboardEntry::isPlayer) - entries.begin());
    // At rank 50 with 20 rows above, these are numbered 30 to 49 and the rows below go on from 51.
    // The lower bound matters when more rivals stand above than the rank leaves room for: rank 21
    // with 25 above would start at -4.
    for (int k = 0; k < at; ++k) entries[k].rank = rank <= BOTS_ABOVE_PLAYER ? k + 1 : std::max(1, rank - at + k);
    for (int j = 1; at + j < std::ssize(entries); ++j) entries[at + j].rank = rank + j;
    entries[at].rank = rank;
}

// Player() reads the stored name only when it creates the row, so an existing row takes a new name
// here.
void CupLeaderboard::UpdatePlayerName() {
    LeaderboardEntry* player = playerEntry();
    if (!player) return;
    player->playerName = Saved::Name("PlayerName", "你");
    SaveLeaderboard();
    if (CupBoardWindow* window = ListWindow(); window && window->IsListOpen()) window->UpdateItemsInfo();
}

}  // namespace Shared
