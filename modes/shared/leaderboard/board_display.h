#pragma once

#include "modes/shared/leaderboard/leaderboard.h"
#include "modes/shared/spot.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Shared {

/// The face of a leaderboard.
class BoardDisplay : public Component {
public:
    struct Item {
        Ref<Text> rankTxt, nameTxt, scoreTxt;
        Ref<Image> PlayerColor;
    };

    std::vector<Item> LeaderBoardItems;  // top to bottom
    bool abbreviatesScores = true;

    /// Fills the items with the rows until either runs out.
    void SetInfo(const BoardRows& rows);

    /// Gold, silver and bronze; below them the player stands out from alternating rows.
    static Color RowColor(int rank, bool isPlayer);
};

struct BoardLook {
    std::string name;  // of its object
    std::string_view title;
    std::string_view icon;  // beside each score
    Color color;
};

/// Stands a board of that many rows on the map, to be read from where the spot faces. Returns its face. However many
/// the rows, they share the one face.
BoardDisplay& AddBoardDisplay(Object& parent, Spot spot, const BoardLook& look,
                              int rows = Leaderboard::BOTS_ABOVE_PLAYER + 1);

/// Gives a face that has no rows yet that many.
void AddBoardRows(BoardDisplay& display, const BoardLook& look, int rows);

/// The same, kept filled by a new `Manager`, with as many rows as it ranks.
template <std::derived_from<Leaderboard> Manager>
BoardDisplay& AddLeaderboard(Object& parent, Spot spot, const BoardLook& look) {
    BoardDisplay& display = AddBoardDisplay(parent, spot, look, 0);
    auto& board = display.object().Add<Manager>();
    board.leaderboardPanel = display;
    AddBoardRows(display, look, board.RowCount());
    return display;
}

// The two boards that the collecting modes have.
inline const BoardLook MoneyBoardLook{"MoneyBoard", "RICHEST", "cash", Color::Hex(0x3fb84a)};
inline const BoardLook SpeedBoardLook{"SpeedBoard", "FASTEST", "speed", Color::Hex(0xff9a33)};

}  // namespace Shared
