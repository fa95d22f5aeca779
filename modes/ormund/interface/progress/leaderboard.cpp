#include "modes/ormund/interface/progress/leaderboard.h"

#include "art/ui/flags.h"
#include "engine/math/random.h"
#include "engine/platform/clock.h"
#include "engine/platform/region.h"
#include "engine/platform/store.h"
#include "hub/save/saved.h"
#include "modes/ormund/interface/game_manager.h"
#include "modes/ormund/interface/progress/leaderboard_panel.h"
#include "modes/shared/leaderboard/board_display.h"

namespace Ormund::LeaderBoard {

FlagDataCollection FlagDataCollection::Painted() {
    FlagDataCollection collection{.whiteFlag = Art::WhiteFlag()};
    for (const auto& [name, flag] : Art::CountryFlags()) collection.FlagDictionary.emplace(name, flag);
    return collection;
}

}  // namespace Ormund::LeaderBoard

namespace Ormund {

namespace {

using Shared::LeaderboardEntry;
namespace Saved = Common::Saved;

constexpr std::string_view PlayerRankKey = "PlayerLeaderboardRank", PlayerCountryKey = "PlayerCountry",
                           Rank1Key = "IsPlayerRank1", Rank1StartKey = "Rank1StartTime",
                           InitializedKey = "LeaderboardInitialized";
constexpr int NoPlace = 1000;  // the place of a player without cups

/// The made-up rows draw from a stream of their own, so that how often the board is drawn changes nothing in play.
RandomStream& BoardRandom() {
    static RandomStream stream(0x0b0a4d);
    return stream;
}

PlayerProfiles* OrmundProfile() {
    const auto manager = GameManager::Instance();
    return manager ? manager->PlayerProfile() : nullptr;
}

}  // namespace

LeaderBoardManager::LeaderBoardManager() : Leaderboard(Shared::BoardStore::Cups(), TOTAL_BOTS) {}

int LeaderBoardManager::PlayerCups() const {
    const auto* profile = OrmundProfile();
    return profile ? profile->Cup : 0;
}

LeaderboardEntry& LeaderBoardManager::Player() {
    if (LeaderboardEntry* player = playerEntry()) return *player;
    const int cups = PlayerCups();
    entries.push_back(
        {Saved::Name("PlayerName", "你"), static_cast<double>(cups), CalculatePlayerRankFromCups(cups), true});
    return entries.back();
}

LeaderboardEntry LeaderBoardManager::NewBot(int cups) const {
    constexpr int MostDraws = 10;  // the table may hold fewer names than the board has rows
    std::string name;
    for (int draw = 0; draw < MostDraws; ++draw) {
        name = GetRandomBotName();
        if (std::ranges::count(entries, name, &LeaderboardEntry::playerName) == 0) break;
    }
    return {name, static_cast<double>(cups), 0, false};
}

int LeaderBoardManager::CalculatePlayerRankFromCups(int cups) {
    static constexpr std::pair<int, int> Ladder[] = {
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

int LeaderBoardManager::CalculateBotCupIncrease(int rank, double hoursOffline) {
    static constexpr std::pair<int, int> Bases[] = {
        {1, 125},  {2, 113}, {3, 100}, {4, 93},  {5, 87},  {6, 82},  {7, 77},  {8, 73},  {9, 69},   {10, 65},
        {11, 63},  {12, 60}, {13, 58}, {14, 55}, {15, 53}, {20, 50}, {25, 43}, {30, 38}, {35, 34},  {40, 30},
        {45, 28},  {50, 25}, {55, 24}, {65, 22}, {75, 20}, {80, 19}, {90, 17}, {99, 15}, {120, 14}, {152, 13},
        {201, 11}, {240, 9}, {303, 8}, {362, 6}, {481, 4}, {710, 3}, {863, 2}};
    int base = 1;  // 864 and below
    for (const auto& [upTo, value] : Bases) {
        if (rank <= upTo) {
            base = value;
            break;
        }
    }
    const float share = static_cast<float>(std::min(std::max(hoursOffline, 0.0), 8.0)) * 0.125f;
    return static_cast<int>(std::nearbyint(static_cast<float>(base) * share));  // halves to the even neighbour
}

void LeaderBoardManager::UpdateBotsAfterOffline(double hoursOffline) {
    for (LeaderboardEntry& row : entries)
        if (!row.isPlayer) row.score += CalculateBotCupIncrease(row.rank, hoursOffline);
    SortLeaderboard();
}

void LeaderBoardManager::SetUp(int stepsAway) {
    isPlayerRank1 = Saved::Flag(Rank1Key);
    if (playerEntry() && isPlayerRank1 && PlayerCups() < Rank1Cups) {
        isPlayerRank1 = false;
        Store::SetInt(Rank1Key, 0);
        Store::Delete(Rank1StartKey);
    }

    // Time away: the rivals have grown, or the player's time at the top has run out.
    if (stepsAway > 0 && playerEntry()) {
        const double hours = std::min(stepsAway * BOT_UPDATE_INTERVAL_MINUTES / 60, RANK1_REVERT_HOURS);
        const auto since = Saved::LocalTime(Rank1StartKey);
        const std::chrono::duration<double, std::ratio<3600>> onTop =
            since ? Clock::LocalNow() - *since : std::chrono::duration<double, std::ratio<3600>>{0};
        if (isPlayerRank1 && since && onTop.count() >= RANK1_REVERT_HOURS) {
            isPlayerRank1 = false;
            Store::Delete(Rank1StartKey);
            EnsurePlayerAtFixedPosition();
        } else {
            UpdateBotsAfterOffline(hours);
        }
    }

    InitializePlayerCountry();
    const int cups = PlayerCups();
    const bool known = Store::Has(InitializedKey) && playerEntry();
    if (!known) entries.clear();
    LeaderboardEntry& player = Player();
    player.score = cups;
    player.rank = CalculatePlayerRankFromCups(cups);
    Store::SetInt(PlayerRankKey, player.rank);
    isPlayerRank1 = known && cups >= Rank1Cups;
    if (isPlayerRank1 && !Store::Has(Rank1StartKey)) Saved::SetLocalTime(Rank1StartKey, Clock::LocalNow());
    isPlayerRank1 ? UpdateLeaderboardForRank1() : EnsurePlayerAtFixedPosition();
}

void LeaderBoardManager::AddPlayerCups() {
    InitializeLeaderboard();
    LeaderboardEntry& player = Player();
    previousRank = player.rank;
    const int cups = PlayerCups();
    player.score = cups;
    const bool wasRank1 = std::exchange(isPlayerRank1, cups >= Rank1Cups);
    if (!wasRank1 && isPlayerRank1) Saved::SetLocalTime(Rank1StartKey, Clock::LocalNow());
    if (wasRank1 && !isPlayerRank1) Store::Delete(Rank1StartKey);
    player.rank = newRank = CalculatePlayerRankFromCups(cups);
    Store::SetInt(PlayerRankKey, newRank);
    isPlayerRank1 ? UpdateLeaderboardForRank1() : EnsurePlayerAtFixedPosition();
    SaveLeaderboard();

    if (leaderboardPanel) leaderboardPanel->SetInfo(entries);  // the stand by the road
    if (!boardPanel) return;
    if (newRank < previousRank) boardPanel->AnimatePlayerRankChange(previousRank, newRank);
    boardPanel->UpdatePlayerCupPoints(cups);
    if (leaderboardPanel1 && leaderboardPanel1->IsActive()) boardPanel->UpdateItemsInfo();
}

void LeaderBoardManager::UpdatePlayerRankIfNeeded() {
    LeaderboardEntry& player = Player();
    const int cups = PlayerCups();
    if (static_cast<int>(player.score) == cups) return;
    player.score = cups;
    player.rank = CalculatePlayerRankFromCups(cups);
    SortLeaderboard();
    SaveLeaderboard();
}

void LeaderBoardManager::EnsurePlayerAtFixedPosition() {
    LeaderboardEntry player = Player();
    const int cups = static_cast<int>(player.score);
    entries.clear();
    RandomStream& random = BoardRandom();
    if (cups <= 0) {
        player.rank = NoPlace;
        for (int i = 0; i < TOTAL_BOTS; ++i) entries.push_back(NewBot(random.Range(1, 10)));
        entries.push_back(player);
    } else {
        const int rank = player.rank;
        const int above = rank > BOTS_ABOVE_PLAYER ? BOTS_ABOVE_PLAYER : std::max(0, rank - 1);
        const int below = rank > BOTS_ABOVE_PLAYER ? BOTS_BELOW_PLAYER : TOTAL_BOTS - above;
        for (int i = 0; i < above; ++i) entries.push_back(NewBot(cups + random.Range(1, 50)));
        entries.push_back(player);
        for (int i = 0; i < below; ++i) entries.push_back(NewBot(std::max(1, cups - random.Range(1, 50))));
    }
    SortLeaderboard();
}

void LeaderBoardManager::UpdateLeaderboardForRank1() {
    LeaderboardEntry player = Player();
    const int cups = static_cast<int>(player.score);
    player.rank = 1;
    entries = {player};
    for (int i = 0; i < TOTAL_BOTS; ++i)
        entries.push_back(NewBot(BoardRandom().Range(std::max(1, cups - 500), cups - 1)));
    SortLeaderboard();
}

void LeaderBoardManager::SortLeaderboard() {
    const int cups = static_cast<int>(Player().score);
    if (cups <= 0) {
        LeaderboardEntry player = Player();
        player.rank = NoPlace;
        Store::SetInt(PlayerRankKey, NoPlace);
        std::erase_if(entries, &LeaderboardEntry::isPlayer);
        std::ranges::stable_sort(entries, std::greater{}, &LeaderboardEntry::score);
        const int bots = static_cast<int>(entries.size());
        for (int k = 0; k < bots; ++k) entries[k].rank = NoPlace - bots + k;
        entries.push_back(player);
        return;
    }
    const int rank = CalculatePlayerRankFromCups(cups);
    Store::SetInt(PlayerRankKey, rank);
    std::ranges::stable_sort(entries, std::greater{}, &LeaderboardEntry::score);
    const int at = static_cast<int>(std::ranges::find_if(entries, &LeaderboardEntry::isPlayer) - entries.begin());
    for (int k = 0; k < at; ++k) entries[k].rank = rank <= BOTS_ABOVE_PLAYER ? k + 1 : std::max(1, rank - at + k);
    for (int j = 1; at + j < std::ssize(entries); ++j) entries[at + j].rank = rank + j;
    entries[at].rank = rank;
}

void LeaderBoardManager::SaveLeaderboard() {
    Leaderboard::SaveLeaderboard();
    const LeaderboardEntry* player = playerEntry();
    if (player) Store::SetInt(PlayerRankKey, player->rank);
    Store::SetInt(Rank1Key, isPlayerRank1 ? 1 : 0);
    Store::Flush();
}

std::string LeaderBoardManager::GetRandomBotName() const {
    const auto manager = GameManager::Instance();
    if (manager && !manager->tables.rawNameAiData.rawNameAiCollections.empty())
        return BoardRandom().Pick(manager->tables.rawNameAiData.rawNameAiCollections).Name;
    return std::to_string(BoardRandom().Range(1000, 9999));
}

Sprite LeaderBoardManager::GetCountryFlag() const {
    const auto manager = GameManager::Instance();
    return manager ? manager->FlagDataCollection.GetCountryFlag(Region::Current().EnglishName) : Sprite{};
}

Sprite LeaderBoardManager::GetRandomBotFlag() const {
    const auto manager = GameManager::Instance();
    if (!manager || manager->FlagDataCollection.FlagDictionary.empty()) {
        Log::Warning("FlagDictionary is empty!");
        return {};
    }
    const auto& flags = manager->FlagDataCollection.FlagDictionary;
    return std::next(flags.begin(), BoardRandom().Range(0, static_cast<int>(flags.size())))->second;
}

void LeaderBoardManager::UpdatePlayerName() {
    Player().playerName = Saved::Name("PlayerName", "你");
    SaveLeaderboard();
    if (boardPanel && leaderboardPanel1 && leaderboardPanel1->IsActive()) boardPanel->UpdateItemsInfo();
}

void LeaderBoardManager::InitializePlayerCountry() {
    if (Store::Has(PlayerCountryKey)) return;
    Store::SetText(PlayerCountryKey, Region::Current().EnglishName);
    Store::Flush();
}

}  // namespace Ormund
