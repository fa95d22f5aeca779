/*
 * Builds the rows of a leaderboard on a board's face and fills them with standings.
 * AddBoardDisplay puts up the board and has AddBoardRows lay out its rows; SetInfo then writes the
 * entries into them in the order given, and can be called again with new standings.
 */
#include "modes/shared/leaderboard/board_display.h"

#include "art/level/fixtures.h"
#include "art/ui/theme.h"
#include "hub/kit/number_format.h"

namespace Shared {

using namespace Art;

void BoardDisplay::SetInfo(const BoardRows& rows) {
    // Entries past the last row are dropped, and rows past the last entry keep what they showed.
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

// A medal goes before the player's own colour: a player ranked second gets silver, and only the
// green name marks them. Below the medals, odd ranks are black and even ones purple, as is a rank
// of zero or less.
Color BoardDisplay::RowColor(int rank, bool isPlayer) {
    constexpr Color Medals[] = {Color::Hex(0xFFDE04), Color::Hex(0xD1D1D1), Color::Hex(0xA4673B)};
    if (rank >= 1 && rank <= std::ssize(Medals)) return Medals[rank - 1];
    if (isPlayer) return Color::Hex(0xDB00FF);
    return rank > 0 && rank % 2 == 1 ? Colors::Black : Color::Hex(0x574080);
}

BoardDisplay& AddBoardDisplay(Object& parent, Spot spot, const BoardLook& look, int rows) {
    Object& face = Level::Board(parent, look.name, spot.position, spot.yaw, look.title, look.color);
    auto& display = face.Add<BoardDisplay>();
    AddBoardRows(display, look, rows);
    return display;
}

void AddBoardRows(BoardDisplay& display, const BoardLook& look, int rows) {
    // Ten rows fill the face at these sizes; more are drawn smaller, so that all stand on it.
    constexpr float FaceHeight = 900, Margin = 18, MostPitch = 87, Filled = 80.0f / 87, Lettering = 50.0f / 80;
    const int count = static_cast<int>(display.LeaderBoardItems.size()) + rows;
    // Twenty rows get (900 - 36) / 20 = 43.2 units each, about half of the full 87, and scale
    // shrinks the columns and the icon to match. The max keeps an empty board from dividing by
    // zero.
    const float pitch = std::min(MostPitch, (FaceHeight - 2 * Margin) / static_cast<float>(std::max(count, 1)));
    const float height = pitch * Filled, scale = pitch / MostPitch;
    Object& face = display.object();
    // Starts after the rows already there, so added ones take the next numbers.
    for (int i = static_cast<int>(display.LeaderBoardItems.size()); i < count; ++i) {
        const Place place = Place::TopStrip(height, {Margin, Margin + pitch * static_cast<float>(i)});
        Image& plate = Theme::AddSurface(face, fmt::format("Row{}", i), place, Surface::Rounded, Hue::Ink);
        Object& row = plate.object();
        const auto label = [&](const char* name, float left, float width, Align align) {
            return Ref(Theme::AddLabel(row, name, Place::Left({left * scale, 0}, {width * scale, height}), "",
                                       height * Lettering, Colors::White, align));
        };
        Theme::AddPicture(row, "Icon", Place::Right({12 * scale, 0}, Vec2(58 * scale)), Icon(look.icon));
        // The plate is kept with the labels because SetInfo tints it by rank.
        display.LeaderBoardItems.push_back({label("Rank", 18, 140, Align::Left), label("Name", 170, 330, Align::Left),
                                            label("Score", 510, 176, Align::Right), plate});
    }
}

}  // namespace Shared
