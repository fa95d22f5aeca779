#include "art/effects/effects.h"
#include "art/level/fixtures.h"
#include "art/ui/hues.h"
#include "engine/render/camera.h"
#include "engine/ui/world_text.h"
#include "hub/kit/input_keyboard.h"
#include "modes/dravik/camera/camera_controller.h"
#include "modes/dravik/content/content.h"
#include "modes/dravik/player/player_animation.h"
#include "modes/dravik/player/player_controller.h"
#include "modes/dravik/player/player_hook.h"
#include "modes/shared/hook/hook_gear.h"

namespace Dravik {
namespace {

void AddGear(dkPlayerController& player) {
    player.playerHook = Shared::AddWalkerHook<dkPlayerHook>(player);
    player.playerAnimation = Shared::AddHookGunHands<PlayerAnimation, PlayerTakeDamage>(player, *player.playerHook,
                                                                                        player._pThirdPersonAction);
}

dkPlayerController& BuildPlayer(Object& root, CharacterType skin) {
    auto& player = root.Add<dkPlayerController>();
    auto& action = root.Add<dkPlayerAction>();
    action._pThirdPersonController = player;
    action.lucbayxa = 1;
    player.BuildBody(skin, action);
    player._pThirdPersonAction = action;
    player.lookAtPoint->SetLocalPosition({0, 2.7f, 0});  // the hook's sight clears the head
    player.EffectSpawn = Art::AddEffect(root, "spawn");
    // The can rides above the head, the jetpack on the back.
    player.pointGas = root.AddChild("PointGas", {0, 2.25f, 0});
    player.pointJetPack = root.AddChild("PointJetPack", {0, 1.25f, -0.32f});
    player.txtIndex = Art::Level::Label(root, "FoundCount", {0, 3.1f, 0}, "", 0.42f, Art::Hue::Yellow);
    AddGear(player);
    // Far enough back and looking far enough aside that the whole player and the count over its head stand beside the
    // outfit shop on a 4:3 screen too.
    player._cameraFocus = Shared::AddShopFocus<FocusCamera>(root, {-0.7f, 1.8f, 5.2f});
    player._cameraFocus->lockAt->SetLocalPosition({-2.4f, 1.2f, 0});
    BindDebugKey(root, Key::E, {&player, &dkPlayerController::OnRevive});
    return player;
}

}  // namespace

Template<dkPlayerController> PlayerTemplate(CharacterType skin) {
    return {"Player", [skin](Object& root) -> dkPlayerController& { return BuildPlayer(root, skin); }};
}

}  // namespace Dravik
