/*
 * Shows the cup leaderboard and keeps the player's rank up to date on it. The manager supplies
 * flags, bot names and the player's score; the panel copies its entries into a fixed set of row
 * items. Whenever cups are added, the rank is read again and saved in the profile, and from there
 * it reaches the HUD. If the rank has improved when the window opens, a separate floating row
 * plays the rise while the list is refilled and glides beneath it.
 */
#include "modes/lunvik/interface/panels/leaderboard.h"

#include <array>

#include "engine/async/tweens.h"
#include "engine/platform/clock.h"
#include "engine/platform/region.h"
#include "engine/platform/store.h"
#include "engine/ui/canvas.h"
#include "hub/save/saved.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/shared/leaderboard/board_display.h"

namespace Lunvik {
Sprite LeaderBoardManager::GetCountryFlag() const {
    // A region whose name is not in the dictionary gets the white flag.
    return flags.GetCountryFlag(Region::Current().EnglishName);
}

Sprite LeaderBoardManager::GetRandomBotFlag() {
    if (flags.FlagDictionary.empty()) {
        Log::Warning("FlagDictionary is empty!");
        // LeaderBoardItem::SetInfo hides the flag image when it is given this empty sprite.
        return {};
    }
    auto pick = flags.FlagDictionary.begin();
    // A map has no access by position, so the pick walks from the first entry. Each call draws
    // anew and is not tied to a particular bot.
    std::advance(pick, looks.Range(0, static_cast<int>(flags.FlagDictionary.size())));
    return pick->second;
}

std::string LeaderBoardManager::GetRandomBotName() const {
    const auto manager = GameManager02::Instance();
    if (manager && !manager->tables.rawNameAiData.rawNameAiCollections.empty())
        return Random().Pick(manager->tables.rawNameAiData.rawNameAiCollections).Name;
    // Without a manager, or with an empty table of names, a bot is called by a number.
    return std::to_string(Random().Range(1000, 9999));
}

void LeaderBoardManager::OnWake() {
    CupLeaderboard::OnWake();
    ListenAlways<AddCupEvent>(this, [this] {
        // The order matters: the rank is read after the cups are counted, and the HUD text is
        // changed after the rank is saved.
        AddPlayerCups();
        Profile().SetRank(PlayerRank());
        if (const auto ui = UIMainManager::Instance()) ui->inGamePanel->ChangeTextRank();
    });
}

double LeaderBoardManager::PlayerScore() const {
    return Profile().GetCup();
}

Shared::CupBoardWindow* LeaderBoardManager::ListWindow() const {
    return panel.Get();
}

// The window

void LeaderBoardItem::SetInfo(const Shared::LeaderboardEntry& row, const Sprite& flag) {
    // The entry is kept because later steps look for the player's row by its isPlayer and for a
    // rank by its rank.
    entry = row;
    nameText->SetText(row.playerName);
    // The score loses its fraction here: 1234.9 shows as 1234.
    cupPointText->SetText(fmt::format("{}", static_cast<int>(row.score)));
    rankText->SetText(fmt::format("{}", row.rank));
    // The player's own row shows no flag, even though one is passed in.
    nationImage->object().SetActive(!row.isPlayer && flag);
    if (flag) nationImage->SetSprite(flag);
    Rank1Image->SetActive(row.rank == 1);
    Rank2Image->SetActive(row.rank == 2);
    Rank3Image->SetActive(row.rank == 3);
    // The first three ranks have an image each, so the number is written from the fourth on.
    rankText->object().SetActive(row.rank > 3);
    playerIndicator->SetActive(row.isPlayer);
    background->SetColor(Shared::BoardDisplay::RowColor(row.rank, row.isPlayer));
}

void LeaderBoardPanel::ShowLeaderBoard() {
    if (const auto controller = GameControllerZibbit::Instance(); controller && controller->_pThirdPersonController)
        controller->PlayerAction().IsMove = false;
    // It slides up from the bottom of the screen and back, with nothing dimmed behind it.
    constexpr float Below = -1200;  // units
    UiElement().useBackground = false;
    UiElement().inAnimation = Transition::Slide({0, Below});
    UiElement().outAnimation = Transition::Slide({0, Below}, 0.2f);
    Show();
    Ui().joystick->Reset();
    // The rows are filled before the cups are counted, so that a rise can start from the list as
    // it stood.
    ShowLeaderboard1();
    if (!leaderboardManager) return;
    const int before = leaderboardManager->PlayerRank();
    leaderboardManager->AddPlayerCups();
    const int now = leaderboardManager->PlayerRank();
    Profile().SetRank(now);
    Hud().ChangeTextRank();
    // A smaller number is a better rank, so going from 950 to 870 is a rise. The animation refills
    // the rows itself; without a rise they are refilled here and the list scrolls to the player.
    if (now < before) return AnimatePlayerRankChange(before, now);
    UpdateItemsInfo();
    ScrollToPlayer();
}

void LeaderBoardPanel::ShowLeaderboard1() {
    leaderboardPanel1->SetActive(true);
    UpdateItemsInfo();
}

bool LeaderBoardPanel::IsListOpen() const {
    return leaderboardPanel1 && leaderboardPanel1->activeSelf();
}

// Cups won while the window was shut show as it opens.
void LeaderBoardPanel::UpdateLeaderboardOnShow() {
    if (!leaderboardManager) return;
    const int before = leaderboardManager->PlayerRank();
    leaderboardManager->AddPlayerCups();
    const int now = leaderboardManager->PlayerRank();
    Profile().SetRank(now);
    // After a rise the rows are left as they are, since the animation starts from the old ones and
    // refills them.
    if (now >= before && IsListOpen()) UpdateItemsInfo();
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
    UpdateLeaderboardOnShow();
    Ui().SwitchCameraShop();
    Ui().joystick->Reset();
}

void LeaderBoardPanel::OnOutAnimationStart() {
    // This undoes the camera switch made in OnInAnimationStart.
    Ui().SwitchThirdPersionCamera();
}

void LeaderBoardPanel::OnWake() {
    if (!leaderboardManager) Log::Error("LeaderboardManager not found! Please add it to the scene.");
}

void LeaderBoardPanel::UpdateItemsInfo() {
    if (!leaderboardManager) return;
    const auto rows = leaderboardManager->GetLeaderboardEntriesToDisplay();
    // The number of items is fixed: spare ones are switched off, and rows beyond the last item are
    // not shown.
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
        // Only the number in the player's row changes; neither the order nor the rank is worked
        // out again.
        item.cupPointText->SetText(fmt::format("{}", cups));
        return;
    }
}

float LeaderBoardPanel::CalculateScrollPosition(int index) const {
    // An index outside the items gives the present offset, so a scroll to it does not move the
    // list.
    if (index < 0 || index >= std::ssize(items)) return scrollRect->offset();
    const float above = static_cast<float>(index) * (rowHeight + spacing) + topMargin;
    const float view = Rect::Of(scrollRect->object()).size().y;
    // This centres the row in the view and keeps within the ends of the list. With rows of 100,
    // spacing 10, top margin 20 and a view of 600, row 10 lies at 1120 and gives 1120 - 250 = 870;
    // row 1 would give -120 and becomes 0.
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
    // The tween outlives this task, so it holds its own reference and checks it at each step.
    TweenValue(*scrollRect, scrollRect->offset(), target, 0.5f, [view = scrollRect](float offset) {
        if (view) view->SetOffset(offset);
    }).SetEase(Ease::OutQuad);
}

void LeaderBoardPanel::AnimatePlayerRankChange(int /*oldRank*/, int newRank) {
    // One rise at a time may prepare the rows, and a closed list has nothing to animate.
    if (isAnimatingRankChange || !IsListOpen()) return;
    isAnimatingRankChange = true;
    Run(AnimateRankChange(newRank));
}

namespace {

/// Out of sight, but still holding its place in the list.
void Veil(const LeaderBoardItem& item, bool veiled) {
    Ref<Group> group = item.root->Find<Group>();
    if (!group) group = item.root->Add<Group>();
    group->SetAlpha(veiled ? 0 : 1);
}

}  // namespace

// The list starts from its foot, the player's row floats up over it and the list glides to where the row now stands.
// The list holds still under the finger meanwhile, and the player's place stays open while the row floats.
Task LeaderBoardPanel::AnimateRankChange(int newRank) {
    const auto PlayerRow = [this] {
        return std::ranges::find_if(items, [](const LeaderBoardItem& item) { return item.entry.isPlayer; });
    };
    if (PlayerRow() == items.end()) {
        // The flag has to be cleared on this way out too, or no later rise would play.
        isAnimatingRankChange = false;
        co_return;
    }
    scrollRect->SetEnabled(false);
    scrollRect->SetOffset(scrollRect->MaxOffset());
    // The board's own row, already counted with the new cups; the list's rows show it only after the refill.
    const auto& rows = leaderboardManager->Rows();
    const auto counted = std::ranges::find_if(rows, [](const auto& row) { return row.isPlayer; });
    // If the board has no row for the player, the old row's entry stands in; the new rank is
    // written over it in either case.
    Shared::LeaderboardEntry risen = counted != rows.end() ? *counted : PlayerRow()->entry;
    risen.rank = newRank;
    externalPlayerItem.SetInfo(risen, leaderboardManager->GetCountryFlag());
    Veil(*PlayerRow(), true);
    externalPlayerItem.root->SetActive(true);
    externalPlayerItem.root->SetLocalScale(1);
    constexpr float PopTime = 0.3f;  // seconds
    // The pop is not awaited, so the refill below happens while it plays.
    ScaleTo(*externalPlayerItem.root, RiseScale, PopTime).SetEase(Ease::OutBack);
    co_await NextFrame();
    if (IsListOpen()) {
        UpdateItemsInfo();
        // The refill may have moved the player to another item, so the veil is set anew on every
        // row: the old place shows again and the new one stays open.
        for (const auto& item : items) Veil(item, item.entry.isPlayer);
    }
    scrollRect->SetEnabled(true);
    isAnimatingRankChange = false;
    // Far down the board the list lands a little above its foot, where that row makes way for the floating one;
    // higher up, on the row of the new rank.
    constexpr int FarDown = 900, FarDownRow = 21, RowOfACupHolder = 20;
    const int last = static_cast<int>(items.size()) - 1;
    int target = FarDownRow;
    if (newRank < FarDown) {
        const auto at =
            std::ranges::find_if(items, [&](const LeaderBoardItem& item) { return item.entry.rank == newRank; });
        // If no item has the new rank, the list goes to row 20 for a player with cups, otherwise
        // to the last item.
        target = at != items.end() ? static_cast<int>(at - items.begin()) : Profile().Cup > 0 ? RowOfACupHolder : last;
    }
    // With 25 items and a new rank of 950, the target is row 21 and it is veiled. With 20 items
    // the last index is 19, so nothing is veiled and the list goes to row 19.
    const bool makesWay = newRank >= FarDown && target <= last;
    if (makesWay) Veil(items[static_cast<std::size_t>(target)], true);
    // A frame has already passed since the pop began, so one fixed step is taken off the wait.
    co_await Seconds(PopTime - Time::FixedDelta);  // the pop first
    // Without this limit, a target past the end would leave the list where it is.
    const float to = CalculateScrollPosition(std::min(target, last));
    co_await TweenValue(*scrollRect, scrollRect->offset(), to, rankUpAnimationDuration,
                        [view = scrollRect](float offset) {
                            if (view) view->SetOffset(offset);
                        })
        .SetEase(Ease::OutBack);
    // The floating row settles back to its normal size before it goes; if the target is the last
    // item or beyond, and not row 20, it vanishes at once.
    if (target == RowOfACupHolder || target < last)
        co_await ScaleTo(*externalPlayerItem.root, 1, rankUpAnimationDuration * 0.7f).SetEase(Ease::OutElastic);
    externalPlayerItem.root->SetActive(false);
    // All the veils are lifted, both from the player's row and from the one that made way.
    for (const auto& item : items) Veil(item, false);
}

}  // namespace Lunvik
