#pragma once

#include <vector>

#include "engine/platform/store.h"
#include "hub/content/scenes.h"
#include "hub/flow/loading_panel.h"
#include "hub/flow/ui_manager.h"
#include "modes/glastor/content/content.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/mode.h"
#include "modes/glastor/player/player.h"
#include "tests/modes/mode_test.h"

namespace Glastor {

/// The mode's manager over the hub's, as the base scene holds it.
class GlastorTest : public Common::ModeTest {
protected:
    GameManager& Enter() {
        Build([] {
            AddServices(Scenes::Current());
            AddHubManagers(Scenes::Current());
        });
        Build([] { Scenes::Current().Add("GameManager").Add<GameManager>(); });
        RunFrames();
        return Game();
    }
};

/// The mode entered by Toy Town Dash's entry.
class GlastorPlayerTest : public Common::ModeTest {
protected:
    /// Enters the mode and wakes its player at once, without waiting for a chapter to load and wake it.
    Player& ThePlayer() {
        Open(RuskelMode());
        const auto player = Scenes::Find<Player>(Inactive::Include);
        EXPECT_TRUE(player);
        player->object().SetActive(true);
        return *player;
    }

    /// The hub's Ruskel entry with its chapter loaded and the player placed.
    GameController& Play(ChappterType chapter) {
        Open(RuskelMode());
        WithTheHub(ChapterScenes());
        GameController& level = Level();
        level.PlayChapter(chapter, true);
        EXPECT_TRUE(RunUntil([&] { return level.IsPlaying(); }, 20));
        return level;
    }

    /// The hub's panels beside the mode, as the hub leaves them while a mode runs, and these scenes to load.
    void WithTheHub(std::vector<SceneRecord> scenes) {
        Build([] { HubScene().recipe(Scenes::Current()); });
        HubUI().object().SetActive(false);
        HubUI().commonLoadingPanel->miniGame = MiniGameID::Ruskel;
        scenes.push_back(HubScene());
        Scenes::SetCatalogue(scenes);
    }
};

}  // namespace Glastor
