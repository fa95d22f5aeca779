#pragma once

#include "core/ui/base_ui.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "modes/lunvik/interface/events.h"
#include "modes/lunvik/interface/panels/flags.h"
#include "modes/shared/leaderboard/cup_board.h"

namespace Lunvik {

class LeaderBoardPanel;

/// The cup board, one for the whole game with the other house mode's. Its listener counts the cups again at every
/// gain and puts the place on the HUD.
class LeaderBoardManager : public Shared::CupLeaderboard {
public:
    Ref<LeaderBoardPanel> panel;

    /// The flag of the device's country; the white one when there is none for it.
    Sprite GetCountryFlag() const;

    /// Any flag, for a rival's row: a new one at each showing.
    Sprite GetRandomBotFlag();

    /// A name of the mode's table of names, or a number when it has none.
    std::string GetRandomBotName() const;

    const FlagDataCollection flags = FlagDataCollection::Painted();

private:
    double PlayerScore() const override;
    std::string RivalName() const override { return GetRandomBotName(); }
    // The rivals draw from the stream that the rules share, one name a rival, as they always have.
    RandomStream& Draws() const override { return Random(); }
    std::string BotName() const override { return RivalName(); }
    Shared::CupBoardWindow* ListWindow() const override;
    void OnWake() override;

    RandomStream looks{7};  // only for show
};

/// One row of the board's window: a medal for the first three ranks, the rank for the others, a flag for a rival.
struct LeaderBoardItem {
    Ref<Object> root;
    Ref<Text> rankText, nameText, cupPointText;
    Ref<Image> background, nationImage;
    Ref<Object> Rank1Image, Rank2Image, Rank3Image, playerIndicator;
    Shared::LeaderboardEntry entry;

    void SetInfo(const Shared::LeaderboardEntry& row, const Sprite& flag);
};

/// The board's window, opened from the HUD: every row, with the player's in the middle.
class LeaderBoardPanel : public BaseUI, public Shared::CupBoardWindow {
public:
    Ref<LeaderBoardManager> leaderboardManager;
    Ref<Object> leaderboardPanel1;  // the list: off until the window first opens, and on from then
    Ref<ScrollView> scrollRect;
    std::vector<LeaderBoardItem> items;
    LeaderBoardItem externalPlayerItem;  // floats over the list while the player's row rises
    float rowHeight = 76, spacing = 8, topMargin = 6;
    float rankUpAnimationDuration = 1.5f;
    static constexpr float RiseScale = 1.5f;  // the rising row pops out over the window's edges
    bool isAnimatingRankChange = false;

    void ShowLeaderBoard();
    /// Opens the list and fills it.
    void ShowLeaderboard1();
    void Close();
    /// The cups counted again; an open list shows the rows unless the player has risen, which the rise shows.
    void UpdateLeaderboardOnShow();

    void UpdateItemsInfo() override;
    void ScrollToPlayer();
    void UpdatePlayerCupPoints(int cups) override;
    bool IsListOpen() const override;

    /// The player's row pops out and the list glides to its new place; one rise at a time, and only on an open list.
    void AnimatePlayerRankChange(int oldRank, int newRank) override;

    /// The offset that puts that row in the middle of the view, as far as the list allows.
    float CalculateScrollPosition(int index) const;

private:
    void OnWake() override;
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
    Task AnimateRankChange(int newRank);
    Task ScrollToPlayerLater();
};

}  // namespace Lunvik
