#include "modes/shared/leaderboard/board_display.h"

#include "art/level/fixtures.h"
#include "art/ui/theme.h"
#include "hub/kit/number_format.h"

namespace Shared {

using namespace Art;

void BoardDisplay::SetInfo(const BoardRows& rows) {
    for (std::size_t i = 0; i < std::min(rows.size(), LeaderBoardItems.size()); ++i) {
        const LeaderboardEntry& row = rows[i];
        const Item& item = LeaderBoardItems[i];
        item.rankTxt->SetText(fmt::format("#{}", row.rank));
        item.nameTxt->SetText(row.playerName);
        item.nameTxt->SetColor(row.isPlayer ? Colors::Green : Colors::White);
        item.scoreTxt->SetText(abbreviatesScores ? Common::ToReadableString(row.score)
                                                 : fmt::format("{:.0f}", row.score));
        item.PlayerColor->SetColor(RowColor(row.rank, row.isPlayer));
    }
}

Color BoardDisplay::RowColor(int rank, bool isPlayer) {
    constexpr Color Medals[] = {Color::Hex(0xFFDE04), Color::Hex(0xD1D1D1), Color::Hex(0xA4673B)};
    if (rank >= 1 && rank <= std::ssize(Medals)) return Medals[rank - 1];
    if (isPlayer) return Color::Hex(0xDB00FF);
    return rank > 0 && rank % 2 == 1 ? Colors::Black : Color::Hex(0x574080);
}

BoardDisplay& AddBoardDisplay(Object& parent, Spot spot, const BoardLook& look) {
    constexpr float RowHeight = 80, RowPitch = 87, Margin = 18, Lettering = 50;
    Object& face = Level::Board(parent, look.name, spot.position, spot.yaw, look.title, look.color);
    auto& display = face.Add<BoardDisplay>();
    for (int i = 0; i <= Leaderboard::BOTS_ABOVE_PLAYER; ++i) {
        const Place place = Place::TopStrip(RowHeight, {Margin, Margin + RowPitch * static_cast<float>(i)});
        Image& plate = Theme::AddSurface(face, fmt::format("Row{}", i), place, Surface::Rounded, Hue::Ink);
        Object& row = plate.object();
        const auto label = [&](const char* name, float left, float width, Align align) {
            return Ref(Theme::AddLabel(row, name, Place::Left({left, 0}, {width, RowHeight}), "", Lettering,
                                       Colors::White, align));
        };
        Theme::AddPicture(row, "Icon", Place::Right({12, 0}, {58, 58}), Icon(look.icon));
        display.LeaderBoardItems.push_back({label("Rank", 18, 140, Align::Left), label("Name", 170, 330, Align::Left),
                                            label("Score", 510, 176, Align::Right), plate});
    }
    return display;
}

}  // namespace Shared
