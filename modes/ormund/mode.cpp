#include "modes/ormund/mode.h"

#include "modes/ormund/content/content.h"
#include "modes/ormund/interface/loading_scene.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/tools/scene_tools.h"

namespace Ormund {

ModeRecord Mode() {
    return {.id = MiniGameID::Ormund,
            .scene = {.name = std::string(SceneName), .address = std::string(SceneName), .recipe = BuildScene},
            .entry = "ormund/entry.json",
            .arrival = {.placement = "select_zibbit_mode",
                        .hidesNextFrame = false,
                        .banner = Arrival::Banner::Hidden,
                        .announce = "<color=green>Load Ormund mode complete!</color>"},
            .cleanUp =
                [] {
                    if (const auto root = GameController::Instance()) root->CleanUp();
                },
            .picture = BuildPicture,
            .pictureView = PictureView(),
            .debugActions = {{"DestroyAllZibbits",
                              [] {
                                  const auto tools = Scenes::Find<DestroyZibbitInMap>();
                                  if (!tools) return Log::Info("You are not in Ormund game");
                                  tools->Validate();
                                  tools->DestroyAll();
                              }}},
            .loader = Template<LoadingScene>{"OrmundLoading",
                                             [](Object& root) -> LoadingScene& { return root.Add<LoadingScene>(); }}};
}

}  // namespace Ormund
