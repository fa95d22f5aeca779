#include "modes/lunvik/interface/panels/leaderboard.h"

#include <array>

#include "engine/async/tweens.h"
#include "engine/platform/clock.h"
#include "engine/platform/region.h"
#include "engine/platform/store.h"
#include "hub/save/saved.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/shared/leaderboard/board_display.h"

namespace Lunvik {
namespace {

constexpr std::array<Shared::RankStep, 74> Ladder{
    {{2500, 1},  {2250, 2},  {2000, 3},  {1850, 4},  {1725, 5},  {1625, 6},  {1525, 7},  {1450, 8},  {1375, 9},
     {1300, 10}, {1250, 11}, {1200, 12}, {1150, 13}, {1100, 14}, {1050, 15}, {1000, 20}, {850, 25},  {750, 30},
     {675, 35},  {600, 40},  {550, 45},  {500, 50},  {470, 55},  {450, 60},  {435, 65},  {400, 75},  {370, 80},
     {335, 90},  {300, 99},  {290, 110}, {280, 120}, {270, 129}, {260, 138}, {250, 152}, {240, 160}, {230, 169},
     {220, 182}, {210, 191}, {200, 201}, {190, 218}, {180, 240}, {170, 258}, {165, 269}, {160, 282}, {150, 303},
     {140, 320}, {130, 342}, {125, 350}, {120, 362}, {110, 382}, {100, 398}, {90, 442},  {85, 458},  {80, 481},
     {75, 502},  {70, 530},  {65, 562},  {60, 598},  {55, 622},  {50, 654},  {45, 682},  {40, 710},  {35, 745},
     {32, 776},  {29, 795},  {26, 805},  {23, 825},  {20, 863},  {17, 885},  {14, 905},  {11, 928},  {8, 953},
     {5, 975},   {0, 1000}}};

constexpr std::string_view RankKey = "PlayerLeaderboardRank";
constexpr std::string_view Rank1Key = "IsPlayerRank1";
constexpr std::string_view Rank1StartKey = "Rank1StartTime";
constexpr std::string_view PlayerCountryKey = "PlayerCountry";

PlayerProfiles& Profile() {
    return GameManager02::Instance()->PlayerProfile();
}

int Draw(int from, int to) {
    return Random().Range(from, to + 1);
}

}  // namespace

LeaderBoardManager::LeaderBoardManager() : Leaderboard(Shared::BoardStore::Cups(), TOTAL_BOTS) {}

int LeaderBoardManager::CalculateRankFromCup(int cups) {
    if (cups <= 0) return 1000;
    for (const auto& step : Ladder) {
        if (cups >= step.score) return step.rank;
    }
    return 1000;
}

void LeaderBoardManager::InitializePlayerCountry() {
    if (Store::Has(PlayerCountryKey)) return;
    Store::SetText(PlayerCountryKey, Region::Current().EnglishName);
    Store::Flush();
}

Sprite LeaderBoardManager::GetCountryFlag() const {
    return flags.GetCountryFlag(Region::Current().EnglishName);
}

Sprite LeaderBoardManager::GetRandomBotFlag() {
    if (flags.FlagDictionary.empty()) {
        Log::Warning("FlagDictionary is empty!");
        return {};
    }
    auto pick = flags.FlagDictionary.begin();
    std::advance(pick, looks.Range(0, static_cast<int>(flags.FlagDictionary.size())));
    return pick->second;
}

void LeaderBoardManager::OnWake() {
    InitializePlayerCountry();
    ListenAlways<AddCupEvent>(this, [this] {
        AddPlayerCups();
        Profile().SetRank(PlayerRank());
        if (const auto ui = UIMainManager::Instance()) ui->inGamePanel->ChangeTextRank();
    });
}

double LeaderBoardManager::PlayerScore() const {
    return Profile().GetCup();
}

Shared::LeaderboardEntry& LeaderBoardManager::Player() {
    if (auto* player = playerEntry()) return *player;
    entries.push_back({Common::Saved::Name("PlayerName", "你"), PlayerScore(), 1000, true});
    return entries.back();
}

void LeaderBoardManager::UpdatePlayerName() {
    auto* player = playerEntry();
    if (!player) return;
    player->playerName = Common::Saved::Name("PlayerName", "你");
    SaveLeaderboard();
    if (panel && panel->scrollRect && panel->scrollRect->object().IsActive()) panel->UpdateItemsInfo();
}

int LeaderBoardManager::PlayerRank() {
    InitializeLeaderboard();
    return Player().rank;
}

int LeaderBoardManager::CalculateBotCupIncrease(int rank, double hours) {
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
    const float share = static_cast<float>(std::clamp(hours, 0.0, RANK1_REVERT_HOURS) * 0.125);
    return static_cast<int>(std::nearbyint(static_cast<float>(amount) * share));  // halves go to the even neighbour
}

// Away for a while, the stored rivals gain by their rank before the board is drawn afresh, and a first place held
// for eight hours or more starts again from now.
void LeaderBoardManager::SetUp(int stepsAway) {
    const double hours = stepsAway * BOT_UPDATE_INTERVAL_MINUTES / 60;
    if (hours > 0) {
        for (auto& row : entries) {
            if (!row.isPlayer) row.score += CalculateBotCupIncrease(row.rank, hours);
        }
        const auto start = Common::Saved::LocalTime(Rank1StartKey);
        if (start && Clock::LocalNow() - *start >= std::chrono::hours(static_cast<int>(RANK1_REVERT_HOURS)))
            Store::Delete(Rank1StartKey);
    }
    Player().score = PlayerScore();
    isPlayerRank1 = Player().score >= Rank1Cups;
    if (isPlayerRank1 && !Store::Has(Rank1StartKey)) Common::Saved::SetLocalTime(Rank1StartKey, Clock::LocalNow());
    if (!isPlayerRank1) Store::Delete(Rank1StartKey);
    Rebuild();
}

void LeaderBoardManager::Rebuild() {
    isPlayerRank1 ? UpdateLeaderboardForRank1() : GenerateBotsAroundPlayerRankImproved();
}

void LeaderBoardManager::AddPlayerCups() {
    InitializeLeaderboard();
    auto& player = Player();
    previousRank = player.rank;
    player.score = PlayerScore();
    const bool wasRank1 = std::exchange(isPlayerRank1, player.score >= Rank1Cups);
    if (!wasRank1 && isPlayerRank1) Common::Saved::SetLocalTime(Rank1StartKey, Clock::LocalNow());
    if (wasRank1 && !isPlayerRank1) Store::Delete(Rank1StartKey);
    newRank = player.rank = CalculateRankFromCup(static_cast<int>(player.score));
    Store::SetInt(RankKey, newRank);
    Rebuild();
    SaveLeaderboard();
    if (!panel) return;
    if (newRank < previousRank) panel->AnimatePlayerRankChange(previousRank, newRank);
    panel->UpdatePlayerCupPoints(static_cast<int>(player.score));
    if (panel->IsVisible()) panel->UpdateItemsInfo();
}

// Twenty rivals just above the player (fewer near the top), then the player, then the rest just below.
void LeaderBoardManager::GenerateBotsAroundPlayerRankImproved() {
    const Shared::LeaderboardEntry player = Player();
    const int cups = static_cast<int>(player.score);
    entries.clear();
    if (cups <= 0) {
        for (int bot = 0; bot < TOTAL_BOTS; ++bot) entries.push_back({RivalName(), double(Draw(1, 9)), 0});
    } else {
        const int rank = CalculateRankFromCup(cups);
        const int above = rank > BOTS_ABOVE_PLAYER ? BOTS_ABOVE_PLAYER : rank - 1;
        for (int bot = 0; bot < above; ++bot) entries.push_back({RivalName(), double(cups + Draw(1, 49)), 0});
        for (int bot = above; bot < TOTAL_BOTS; ++bot) {
            entries.push_back({RivalName(), double(std::max(1, cups - Draw(1, 49))), 0});
        }
    }
    entries.push_back(player);
    SortLeaderboard();
}

void LeaderBoardManager::UpdateLeaderboardForRank1() {
    Shared::LeaderboardEntry player = Player();
    const int cups = static_cast<int>(player.score);
    player.rank = 1;
    entries = {player};
    for (int bot = 0; bot < TOTAL_BOTS; ++bot) {
        entries.push_back({RivalName(), double(Draw(std::max(1, cups - 500), cups - 2)), 0});
    }
    std::ranges::stable_sort(entries, std::greater{}, &Shared::LeaderboardEntry::score);
    for (int row = 1; row < std::ssize(entries); ++row) entries[row].rank = row + 1;
}

void LeaderBoardManager::SortLeaderboard() {
    if (isPlayerRank1) return;
    auto& player = Player();
    const int cups = static_cast<int>(player.score);
    if (cups <= 0) {
        Shared::LeaderboardEntry kept = player;
        kept.rank = 1000;
        std::erase_if(entries, [](const auto& row) { return row.isPlayer; });
        std::ranges::stable_sort(entries, std::greater{}, &Shared::LeaderboardEntry::score);
        const int bots = static_cast<int>(entries.size());
        for (int row = 0; row < bots; ++row) entries[row].rank = 1000 - bots + row;
        entries.push_back(kept);
        Store::SetInt(RankKey, 1000);
        return;
    }
    const int rank = CalculateRankFromCup(cups);
    std::ranges::stable_sort(entries, std::greater{}, &Shared::LeaderboardEntry::score);
    const auto at = std::ranges::find_if(entries, &Shared::LeaderboardEntry::isPlayer) - entries.begin();
    for (int row = 0; row < std::ssize(entries); ++row) {
        if (row < at) entries[row].rank = rank <= BOTS_ABOVE_PLAYER ? row + 1 : std::max<int>(1, rank - at + row);
        if (row > at) entries[row].rank = rank + (row - static_cast<int>(at));
    }
    entries[at].rank = rank;
    Store::SetInt(RankKey, rank);
}

void LeaderBoardManager::SaveLeaderboard() {
    Store::SetInt(Rank1Key, isPlayerRank1 ? 1 : 0);
    Leaderboard::SaveLeaderboard();
}

// The window

void LeaderBoardItem::SetInfo(const Shared::LeaderboardEntry& row, const Sprite& flag) {
    entry = row;
    nameText->SetText(row.playerName);
    cupPointText->SetText(fmt::format("{}", static_cast<int>(row.score)));
    rankText->SetText(fmt::format("#{}", row.rank));
    nationImage->object().SetActive(!row.isPlayer && flag);
    if (flag) nationImage->SetSprite(flag);
    Rank1Image->SetActive(row.rank == 1);
    Rank2Image->SetActive(row.rank == 2);
    Rank3Image->SetActive(row.rank == 3);
    rankText->object().SetActive(row.rank > 3);
    playerIndicator->SetActive(row.isPlayer);
    background->SetColor(Shared::BoardDisplay::RowColor(row.rank, row.isPlayer));
}

void LeaderBoardPanel::ShowLeaderBoard() {
    if (const auto controller = GameControllerZibbit::Instance(); controller && controller->_pThirdPersonController)
        controller->PlayerAction().IsMove = false;
    Ui().joystick->Reset();
    Show();
    UpdateItemsInfo();
    const int before = leaderboardManager->PlayerRank();
    leaderboardManager->AddPlayerCups();
    const int now = leaderboardManager->PlayerRank();
    Profile().SetRank(now);
    Hud().ChangeTextRank();
    if (now < before) return AnimatePlayerRankChange(before, now);
    UpdateItemsInfo();
    ScrollToPlayer();
}

void LeaderBoardPanel::Close() {
    // A rider's own legs stay still: the ride moves it.
    if (const auto controller = GameControllerZibbit::Instance();
        controller && controller->_pThirdPersonController && !controller->_vehicleController)
        controller->PlayerAction().IsMove = true;
    Hide();
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
}

void LeaderBoardPanel::OnInAnimationStart() {
    Ui().SwitchCameraShop();
    Ui().joystick->Reset();
}

void LeaderBoardPanel::OnOutAnimationStart() {
    Ui().SwitchThirdPersionCamera();
}

void LeaderBoardPanel::Rename() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
    const auto& names = GameManager02::Instance()->tables.rawNameAiData.rawNameAiCollections;
    if (names.empty()) return;
    const std::string now = Common::Saved::Name("PlayerName", "你");
    std::string name = now;
    for (int tries = 0; tries < 8 && name == now; ++tries)
        name = names[static_cast<std::size_t>(Random().Range(0, static_cast<int>(names.size())))].Name;
    Store::SetText("PlayerName", name);
    leaderboardManager->UpdatePlayerName();
}

void LeaderBoardPanel::UpdateItemsInfo() {
    const auto rows = leaderboardManager->GetLeaderboardEntriesToDisplay();
    for (int index = 0; index < std::ssize(items); ++index) {
        auto& item = items[index];
        const bool shown = index < std::ssize(rows);
        item.root->SetActive(shown);
        if (!shown) continue;
        const auto& row = rows[index];
        item.SetInfo(row, row.isPlayer ? leaderboardManager->GetCountryFlag() : leaderboardManager->GetRandomBotFlag());
    }
}

void LeaderBoardPanel::UpdatePlayerCupPoints(int cups) {
    for (auto& item : items) {
        if (!item.entry.isPlayer) continue;
        item.entry.score = cups;
        item.cupPointText->SetText(fmt::format("{}", cups));
        return;
    }
}

float LeaderBoardPanel::CalculateScrollPosition(int index) const {
    if (index < 0 || index >= std::ssize(items)) return scrollRect->offset();
    const float above = static_cast<float>(index) * (rowHeight + spacing) + topMargin;
    const float view = Rect::Of(scrollRect->object()).size().y;
    return std::clamp(above - (view - rowHeight) / 2, 0.0f, scrollRect->MaxOffset());
}

void LeaderBoardPanel::ScrollToPlayer() {
    Run(ScrollToPlayerLater());
}

// The layout settles over a frame or two before a row's place can be read.
Task LeaderBoardPanel::ScrollToPlayerLater() {
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    const auto at = std::ranges::find_if(items, [](const LeaderBoardItem& item) { return item.entry.isPlayer; });
    if (at == items.end()) co_return;
    const float target = CalculateScrollPosition(static_cast<int>(at - items.begin()));
    TweenValue(*scrollRect, scrollRect->offset(), target, 0.5f, [view = scrollRect](float offset) {
        if (view) view->SetOffset(offset);
    }).SetEase(Ease::OutQuad);
}

void LeaderBoardPanel::AnimatePlayerRankChange(int /*oldRank*/, int newRank) {
    if (isAnimatingRankChange || !IsVisible()) return;
    isAnimatingRankChange = true;
    Run(AnimateRankChange(newRank));
}

// The list starts from its foot, the player's row floats up over it and the list glides to where the row now stands.
Task LeaderBoardPanel::AnimateRankChange(int newRank) {
    const auto mine = std::ranges::find_if(items, [](const LeaderBoardItem& item) { return item.entry.isPlayer; });
    if (mine == items.end()) {
        isAnimatingRankChange = false;
        co_return;
    }
    scrollRect->SetOffset(scrollRect->MaxOffset());
    Shared::LeaderboardEntry risen = mine->entry;
    risen.rank = newRank;
    externalPlayerItem.SetInfo(risen, leaderboardManager->GetCountryFlag());
    externalPlayerItem.root->SetActive(true);
    externalPlayerItem.root->SetLocalScale(1);
    ScaleTo(*externalPlayerItem.root, 1.15f, 0.3f).SetEase(Ease::OutBack);
    co_await NextFrame();
    UpdateItemsInfo();
    int target = static_cast<int>(items.size()) - 1;
    for (int index = 0; index < std::ssize(items); ++index) {
        if (items[index].root->activeSelf() && items[index].entry.isPlayer) target = index;
    }
    items[target].root->SetActive(false);
    isAnimatingRankChange = false;
    const float to = CalculateScrollPosition(target);
    co_await TweenValue(*scrollRect, scrollRect->offset(), to, rankUpAnimationDuration,
                        [view = scrollRect](float offset) {
                            if (view) view->SetOffset(offset);
                        })
        .SetEase(Ease::OutBack);
    co_await ScaleTo(*externalPlayerItem.root, 1, rankUpAnimationDuration * 0.7f).SetEase(Ease::OutElastic);
    externalPlayerItem.root->SetActive(false);
    if (target < std::ssize(items)) items[target].root->SetActive(true);
}

}  // namespace Lunvik
