#pragma once

#include "engine/render/texture.h"
#include "modes/shared/leaderboard/cup_board.h"

namespace Ormund {

namespace LeaderBoard {
class LeaderBoardPanel;
}

/// The board of the most cups, one for the whole game with the other house mode's. The road's stand shows it too.
class LeaderBoardManager : public Shared::CupLeaderboard {
public:
    Engine::Ref<LeaderBoard::LeaderBoardPanel> boardPanel;  // the panel that lists the board
    Engine::Ref<Engine::Object> leaderboardPanel1;          // the panel's list, while it is open

    std::string GetRandomBotName() const;
    Engine::Sprite GetCountryFlag() const;
    Engine::Sprite GetRandomBotFlag() const;

private:
    double PlayerScore() const override;
    std::string RivalName() const override { return GetRandomBotName(); }
    Shared::CupBoardWindow* ListWindow() const override;
};

}  // namespace Ormund
