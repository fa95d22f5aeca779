/*
 * Describes the mode to the hub in one record: its scene, loading screen, arrival, clean-up,
 * picture and debug tools. The record mostly holds functions that are run later, when the mode may
 * or may not be on screen. Those that need the running game therefore look it up at each call and
 * do without it when it is absent.
 */
#include "modes/ormund/mode.h"

#include "hub/flow/loading_panel.h"
#include "modes/ormund/content/content.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/interface/loading_scene.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/player/player_skin.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/ormund/world/tools/scene_tools.h"

namespace Ormund {
namespace {

/// A tool for the figure of the player, which does something only inside the mode.
DebugAction OnSkin(std::string name, void (*act)(PlayerSkin&)) {
    // The player is looked up when the tool is used, not when the list is built, so one action
    // works across several visits to the mode. The tool is a plain function pointer, so the
    // lambdas passed in cannot capture anything.
    return {std::move(name), [act] {
                const auto root = GameController::Instance();
                const auto player = root ? root->_pThirdPersonController : nullptr;
                if (!player || !player->_playerSkin) return Log::Info("You are not in Ormund game");
                act(*player->_playerSkin);
            }};
}

/// The value after that one, and after the last the first again.
template <class E>
E After(E value) {
    const auto& values = EnumValues<E>();
    const auto at = std::ranges::find(values, value);
    // For the values A, B, C, the one after A is B and the one after C is A. A value that is not
    // in the list also leads to the first. The enum must have at least one value.
    return at == values.end() || std::next(at) == values.end() ? values.front() : *std::next(at);
}

std::vector<DebugAction> DebugActions() {
    return {{"DestroyAllZibbits",
             [] {
                 const auto tools = Scenes::Find<DestroyZibbitInMap>();
                 if (!tools) return Log::Info("You are not in Ormund game");
                 tools->Validate();
                 tools->DestroyAll();
             }},
            // Each weapon in turn in the hands, traps too.
            OnSkin("TestChangeWeapon",
                   [](PlayerSkin& skin) {
                       // The new type is stored on the skin itself, so using the tool again moves
                       // on to the next weapon.
                       skin.weaponType = After(skin.weaponType);
                       skin.TestChangeWeapon();
                   }),
            // The figure in the next skin's look, from the mode's looks or from its own.
            OnSkin("SetCharacterMaterial",
                   [](PlayerSkin& skin) {
                       // The next type is worked out once, before SetType, so that both calls get
                       // the same value even if SetType changes the field it came from.
                       const CharacterType next = After(skin.characterType);
                       skin.SetType(next);
                       skin.SetCharacterMaterial(next);
                   }),
            OnSkin("SetCharacterMaterial2", [](PlayerSkin& skin) {
                const CharacterType next = After(skin.characterType);
                skin.SetType(next);
                skin.SetCharacterMaterial2(next);
            })};
}

}  // namespace

// Each call builds a new record, with its own list of debug actions.
ModeRecord Mode() {
    return {.id = MiniGameID::Ormund,
            .scene = {.name = std::string(SceneName), .address = std::string(SceneName), .recipe = BuildScene},
            .entry = "ormund/entry.json",
            .arrival = {.placement = "select_zibbit_mode",
                        .hidesNextFrame = false,
                        .banner = Arrival::Banner::Hidden,
                        .announce = "<color=green>Load Ormund mode complete!</color>"},
            .loaded = &CommonLoadingPanel::OrmundLoaded,
            .cleanUp =
                [] {
                    // Leaving can happen when the controller is already gone, and then there is
                    // nothing to clean up here.
                    if (const auto root = GameController::Instance()) root->CleanUp();
                },
            .unloaded = InGamePanel::OnUnloaded,
            .picture = BuildPicture,
            .pictureView = PictureView(),
            .debugActions = DebugActions(),
            .loader = Template<LoadingScene>{"OrmundLoading",
                                             [](Object& root) -> LoadingScene& { return root.Add<LoadingScene>(); }}};
}

}  // namespace Ormund
