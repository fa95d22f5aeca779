/*
 * Builds the cup ranking window together with the manager that supplies its rows. The manager is
 * made early because its row count decides how many rows the list gets. Each row is a bundle of
 * references to widgets with empty texts, kept in the panel for later filling. One more row,
 * outside the scrolling list, is built by the same helper and starts hidden.
 */
#include "modes/lunvik/interface/panels/leaderboard.h"

#include "art/ui/theme.h"
#include "engine/ui/layout.h"
#include "hub/content/parts.h"
#include "modes/lunvik/interface/content/interface.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/layout.h"

namespace Lunvik {

using namespace Art;

// The board's manager comes with the panel: the board and the rank it gives exist once the panel is first shown.
LeaderBoardPanel& MakeLeaderBoardPanel(Object& root) {
    auto& panel = MakePopUp<LeaderBoardPanel>(root, Layout::Order::Window);
    auto& manager = root.AddChild("LeaderBoardManager").Add<LeaderBoardManager>();
    // Panel and manager refer to each other, so both links are set here, before the rows are
    // built.
    panel.leaderboardManager = manager;
    manager.panel = panel;
    // Without a UI manager the board still works from the panel's own reference; only this
    // shortcut is left unset.
    if (const auto ui = UIMainManager::Instance()) ui->leaderboardManager = manager;
    const auto window = Theme::AddWindow(root, "Cup Ranking", {1000, 900}, Hue::Yellow, Icon("trophy"));
    window.close->onClick.Add(&panel, &LeaderBoardPanel::Close);
    Object& well = Theme::AddSurface(*window.body, "Well", Place::Fill(6), Surface::Rounded, Hue::Sand).object();
    panel.leaderboardPanel1 = well;
    well.SetActive(false);  // until the window first opens
    panel.scrollRect = AddWidget<ScrollView>(well, "List", Place::Fill(8));
    Object& list = panel.scrollRect->content();
    list.Add<ColumnLayout>(8.0f, Margins{6}, Align::Top);
    constexpr float RowHeight = 76, RowWidth = 860;
    // Builds one row under the given parent and returns its references by value; the widgets
    // themselves belong to the parent object.
    const auto addRow = [&](Object& parent, std::string name) {
        LeaderBoardItem item;
        item.background = Theme::AddSurface(parent, std::move(name), Place::Sized({RowWidth, RowHeight}),
                                            Surface::Rounded, Colors::White);
        item.root = item.background->object();
        item.rankText = Theme::AddLabel(*item.root, "Rank", Place::Left({16, 0}, {130, 64}), "", 44);
        const auto medal = [&](const char* medalName, Color tint) {
            auto& picture = Theme::AddPicture(*item.root, medalName, Place::Left({46, 0}, {64, 64}), Icon("trophy"));
            picture.SetColor(tint);
            return Ref<Object>(picture.object());
        };
        // The three medals share one spot, from 46 to 110 across, inside the rank label's 16 to
        // 146. Whatever fills the row has to show one medal or the number, or they overlap.
        item.Rank1Image = medal("Gold", Colors::White);
        item.Rank2Image = medal("Silver", Color::Hex(0xd6dde8));
        item.Rank3Image = medal("Bronze", Color::Hex(0xe0925a));
        item.nationImage = Theme::AddPicture(*item.root, "Flag", Place::Left({156, 0}, {66, 44}));
        item.nameText =
            Theme::AddLabel(*item.root, "Name", Place::Left({236, 0}, {400, 64}), "", 44, Colors::White, Align::Left);
        // The pill starts where the flag does, at 156, and ends at 232, so it covers the flag and
        // stops short of the name at 236.
        item.playerIndicator =
            Theme::AddSurface(*item.root, "You", Place::Left({156, 0}, {76, 52}), Surface::Pill, Hue::Green).object();
        Theme::AddLabel(*item.playerIndicator, "YouText", Place::Fill(4), "YOU", 32);
        item.cupPointText =
            Theme::AddLabel(*item.root, "Cups", Place::Right({24, 0}, {200, 64}), "", 44, Hue::Yellow, Align::Right);
        return item;
    };
    for (int index = 0; index < manager.RowCount(); ++index)
        panel.items.push_back(addRow(list, fmt::format("Row{}", index)));
    // The extra row sits in a holder of its own size. Pointing root at the holder means that
    // moving or hiding root carries the whole row, background included.
    Object& floating = AddRect(*window.body, "Rising", Place::Center({0, 0}, {RowWidth, RowHeight}));
    panel.externalPlayerItem = addRow(floating, "RisingRow");
    panel.externalPlayerItem.root = floating;
    floating.SetActive(false);
    return panel;
}

}  // namespace Lunvik
