#pragma once

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "modes/ormund/interface/progress/leaderboard.h"
#include "modes/ormund/ormund.h"

namespace Ormund::LeaderBoard {

/// One row of the list: place or medal, flag, name and cups.
class LeaderBoardItem : public Component {
public:
    Ref<Image> nationImage;
    Ref<Text> cupPointText, nameText, rankText;
    Ref<Image> Rank1Image, Rank2Image, Rank3Image;
    Ref<Image> playerIndicator;
    Ref<Object> face;  // everything that shows; the row keeps its place in the list without it
    Shared::LeaderboardEntry entry;

    int Rank() const { return rank; }
    bool IsPlayer() const { return filled && entry.isPlayer; }

    void SetInfo(const Shared::LeaderboardEntry& row, Sprite countryFlag);

private:
    int rank = 0;
    bool filled = false;
};

/// The list of the board. Opening it counts the player's cups afresh; when the player has climbed, his row is lifted
/// out and carried up the list to its new place, and otherwise the list stands with his row in the middle.
class LeaderBoardPanel : public BaseUI, public Shared::CupBoardWindow {
public:
    Ref<Object> leaderboardPanel1;
    Ref<Object> itemsContainer;
    Ref<ScrollView> scrollRect;
    Template<LeaderBoardItem> itemPrefab;
    Ref<LeaderBoardManager> leaderboardManager;
    std::vector<Ref<LeaderBoardItem>> items;
    bool isAnimatingRankChange = false;
    Ref<LeaderBoardItem> externalPlayerItem;
    float rankUpAnimationDuration = 1.5f;
    Ease rankUpAnimationEase = Ease::OutBack;
    float itemHeight = 100, itemSpacing = 0, padding = 0, viewHeight = 600;  // units, as laid out

    void ShowLeaderBoard();
    void ShowLeaderboard1();
    void SetInfo() override { UpdateItemsInfo(); }
    void UpdateItemsInfo() override;
    void AnimatePlayerRankChange(int oldRank, int newRank) override;
    void UpdatePlayerCupPoints(int newCupPoints) override;
    bool IsListOpen() const override { return leaderboardPanel1 && leaderboardPanel1->IsActive(); }
    void Close();

    /// The offset that puts the item in the middle of the view.
    float CalculateScrollPosition(int index) const;

private:
    void OnWake() override;
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
    Task ScrollToPlayer();
    Task FinishRankChange();
    void SetProfileRank();
    int PlayerItemIndex() const;
};

}  // namespace Ormund::LeaderBoard
