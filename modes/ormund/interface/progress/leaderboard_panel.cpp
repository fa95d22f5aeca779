/*
 * Shows the cup board as a scrolling list and plays the player's climb. Opening it compares the
 * player's rank before and after the cups are counted. Without a climb the rows are refilled and
 * the view scrolls to the player; with one, a separate copy of his row is shown while the list
 * scrolls beneath it. The item rows are reused between refreshes, and the animation relies on them
 * still showing the old order when it starts.
 */
#include "modes/ormund/interface/progress/leaderboard_panel.h"

#include "engine/async/tweens.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/hud/info_panel.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/interface/game_manager.h"

namespace Ormund::LeaderBoard {

namespace {

constexpr int LowestRealRank = 900;  // from here on the player has no real place

void PlayClick() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(kv_SoundType::buttonClick);
}

void ShowIf(const Ref<Image>& image, bool shown) {
    if (image) image->object().SetActive(shown);
}

void ShowPlay(bool shown) {
    if (const auto ui = UIMainManager::Instance()) ui->ShowPlay(shown);
}

}  // namespace

void LeaderBoardItem::SetInfo(const Shared::LeaderboardEntry& row, Sprite countryFlag) {
    // The whole entry is kept because the climb reads its rank and score later and copies it into
    // the lifted row.
    entry = row;
    filled = true;
    nameText->SetText(row.playerName);
    cupPointText->SetText(fmt::format("{:.0f}", row.score));
    rankText->SetText(std::to_string(row.rank));
    if (nationImage) {
        // The player's own row hides this image, so the flag passed for it is not used.
        nationImage->object().SetActive(!row.isPlayer);
        if (!row.isPlayer) nationImage->SetSprite(countryFlag);
    }
    ShowIf(Rank1Image, row.rank == 1);
    ShowIf(Rank2Image, row.rank == 2);
    ShowIf(Rank3Image, row.rank == 3);
    // The first three places show a medal in place of the number.
    rankText->object().SetActive(row.rank > 3);
    ShowIf(playerIndicator, row.isPlayer);
}

void LeaderBoardPanel::OnWake() {
    if (!leaderboardManager) Log::Error("LeaderboardManager not found! Please add it to the scene.");
}

void LeaderBoardPanel::SetProfileRank() {
    if (PlayerProfiles* profile = Manager().PlayerProfile()) {
        // When the board has no row for the player, the profile keeps the rank it had.
        if (const auto player = std::ranges::find_if(leaderboardManager->Rows(), &Shared::LeaderboardEntry::isPlayer);
            player != leaderboardManager->Rows().end()) {
            profile->SetRank(player->rank);
        }
    }
    // The HUD's place is the one that the board gave last.
    if (const auto ui = UIMainManager::Instance(); ui && ui->inGamePanel) ui->inGamePanel->ChangeTextRank();
}

void LeaderBoardPanel::ShowLeaderBoard() {
    // It slides up from the bottom of the screen and back, with nothing dimmed behind it.
    constexpr float Below = -1200;  // units
    UiElement().useBackground = false;
    UiElement().inAnimation = Transition::Slide({0, Below});
    UiElement().outAnimation = Transition::Slide({0, Below}, 0.2f);
    Show();
    if (!leaderboardManager) return;
    ShowLeaderboard1();
    // The old rank is read first because counting the cups can replace it. A smaller number is a
    // better place, so going from 12 to 8 is a climb.
    const int oldRank = leaderboardManager->newRank;
    leaderboardManager->AddPlayerCups();
    SetProfileRank();
    // Returns without refilling the list, as the climb has to start from the old rows;
    // FinishRankChange refills them.
    if (leaderboardManager->newRank < oldRank) return AnimatePlayerRankChange(oldRank, leaderboardManager->newRank);
    UpdateItemsInfo();
    Run(ScrollToPlayer());
}

void LeaderBoardPanel::ShowLeaderboard1() {
    leaderboardPanel1->SetActive(true);
    UpdateItemsInfo();
}

void LeaderBoardPanel::OnInAnimationStart() {
    ShowPlay(false);
    if (!leaderboardManager) return Ui().FocusShop(true);
    const int oldRank = leaderboardManager->newRank;
    leaderboardManager->AddPlayerCups();
    SetProfileRank();
    // After a climb the refresh is left out, so the rows keep their old order.
    if (leaderboardManager->newRank >= oldRank && leaderboardPanel1->IsActive()) UpdateItemsInfo();
    Ui().FocusShop(true);
}

void LeaderBoardPanel::OnOutAnimationStart() {
    ShowPlay(true);
    Ui().FocusShop(false);
}

void LeaderBoardPanel::UpdateItemsInfo() {
    if (!leaderboardManager) return;
    const Shared::BoardRows rows = leaderboardManager->GetLeaderboardEntriesToDisplay();
    while (items.size() < rows.size()) items.push_back(itemPrefab.Instantiate({.parent = *itemsContainer}));
    // Surplus rows leave from the end, so those that remain keep their index. The object is
    // destroyed as well, because dropping the reference alone would leave it to its container.
    while (items.size() > rows.size()) {
        if (items.back()) items.back()->object().Destroy();
        items.pop_back();
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Sprite flag =
            rows[i].isPlayer ? leaderboardManager->GetCountryFlag() : leaderboardManager->GetRandomBotFlag();
        items[i]->SetInfo(rows[i], flag);
    }
}

int LeaderBoardPanel::PlayerItemIndex() const {
    const auto found = std::ranges::find_if(items, [](const auto& item) { return item && item->IsPlayer(); });
    // -1 means that no filled row is the player's; CalculateScrollPosition then answers with the
    // present offset, so the view stays put.
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

float LeaderBoardPanel::CalculateScrollPosition(int index) const {
    if (index < 0 || index >= std::ssize(items)) return scrollRect->offset();
    // With rows of 100, a view of 600 and no spacing or padding, item 10 starts at 1000 and gets
    // the offset 1000 - 250 = 750. Item 1 would get -150 and is held at 0, the top of the list.
    const float above = padding + static_cast<float>(index) * (itemHeight + itemSpacing);
    return std::clamp(above - (viewHeight - itemHeight) / 2, 0.0f, scrollRect->MaxOffset());
}

Task LeaderBoardPanel::ScrollToPlayer() {
    co_await NextFrame();
    co_await NextFrame();
    co_await NextFrame();
    // Both ends are measured only after the three frames above, so they belong to the list as it
    // stands then and not as it was when the task started.
    const float from = scrollRect->offset(), to = CalculateScrollPosition(PlayerItemIndex());
    TweenValue(*this, from, to, 0.5f, [this](float offset) { scrollRect->SetOffset(offset); }).SetEase(Ease::OutQuad);
}

void LeaderBoardPanel::AnimatePlayerRankChange(int oldRank, int newRank) {
    if (isAnimatingRankChange || !leaderboardPanel1 || !leaderboardPanel1->IsActive()) return;
    (void)oldRank;
    isAnimatingRankChange = true;
    // This is the player's place in the old order, since the rows have not been refilled yet.
    const int playerIndex = PlayerItemIndex();
    if (playerIndex < 0) {
        isAnimatingRankChange = false;
        return;
    }
    const Ref<LeaderBoardItem> playerItem = items[playerIndex];
    // The climb starts from the bottom of the list, wherever the view was.
    scrollRect->SetOffset(scrollRect->MaxOffset());
    externalPlayerItem->SetInfo(playerItem->entry, leaderboardManager->GetCountryFlag());
    // Only the face is hidden, so the row still takes up its space and the others do not shift
    // while the copy stands in for it.
    playerItem->face->SetActive(false);

    int target = -1;
    Ref<LeaderBoardItem> covered;
    // A rank this low uses a fixed place in the list instead of a search, and the row at that
    // place is hidden until the climb ends.
    if (newRank >= LowestRealRank) {
        target = LeaderBoardManager::PLAYER_POSITION;
        if (target < std::ssize(items)) {
            covered = items[target];
            covered->face->SetActive(false);
        }
    } else {
        // Looks for the row that holds the new rank in the old list. When none does, a player with
        // cups aims at index 20 and one without at the last row.
        const auto found =
            std::ranges::find_if(items, [newRank](const auto& item) { return item && item->entry.rank == newRank; });
        target = found != items.end()          ? static_cast<int>(found - items.begin())
                 : playerItem->entry.score > 0 ? 20
                                               : static_cast<int>(items.size()) - 1;
    }

    Transform& lifted = externalPlayerItem->transform();
    externalPlayerItem->object().SetActive(true);
    lifted.SetLocalScale(Vec3(1));
    Sequence sequence(*this);
    sequence.Append(ScaleTo(lifted, 1.5f, 0.3f).SetEase(Ease::OutBack));
    // A target outside the list gives back the present offset, so the view does not move.
    const float from = scrollRect->offset(), to = CalculateScrollPosition(target);
    sequence.Append(TweenValue(*this, from, to, rankUpAnimationDuration, [this](float offset) {
                        scrollRect->SetOffset(offset);
                    }).SetEase(rankUpAnimationEase));
    // The copy shrinks back to normal size unless it aims at the last row: with 30 rows, target 29
    // skips this step and target 28 does not. Index 20 takes it in any case.
    if (target == 20 || target < std::ssize(items) - 1)
        sequence.Append(ScaleTo(lifted, 1.0f, 0.7f * rankUpAnimationDuration).SetEase(Ease::OutElastic));
    // The rows are held by reference and tested again here, because a refresh during the animation
    // can destroy them.
    sequence.OnComplete(this, [this, covered, playerItem] {
        if (covered) covered->face->SetActive(true);
        externalPlayerItem->object().SetActive(false);
        if (playerItem) playerItem->face->SetActive(true);
    });
    Run(FinishRankChange());
}

Task LeaderBoardPanel::FinishRankChange() {
    // Waits one frame and not the whole animation, so the new rows are filled in while the lifted
    // copy is still moving.
    co_await NextFrame();
    if (leaderboardPanel1->IsActive()) UpdateItemsInfo();
    isAnimatingRankChange = false;
}

void LeaderBoardPanel::UpdatePlayerCupPoints(int newCupPoints) {
    for (const auto& item : items) {
        if (!item || !item->IsPlayer()) continue;
        item->cupPointText->SetText(std::to_string(newCupPoints));
        // The stored score follows the text, since a later climb reads it. Rank and order stay as
        // they are until the next refresh.
        item->entry.score = newCupPoints;
        return;
    }
}

void LeaderBoardPanel::Close() {
    Hide();
    PlayClick();
}

}  // namespace Ormund::LeaderBoard
