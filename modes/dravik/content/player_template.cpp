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

namespace Dravik {
namespace {

void AddGear(dkPlayerController& player) {
    using enum Ormund::WeaponType;
    player.playerHook = player.object().Add<dkPlayerHook>();
    player.playerHook->_playerController = player;
    auto& reeled = player.object().Add<Shared::WalkerHookMover>();
    reeled.walker = player;
    player.playerHook->BuildHook(reeled);

    auto& animation = player.character->object().Add<PlayerAnimation>();
    animation.action = player._pThirdPersonAction;
    animation.hookgun = player.playerHook->gun;
    for (const auto type : {InfinitySlap, CosmicSlap}) {
        animation.AddWeapon<PlayerTakeDamage>(*player.character->rightHand, type);
    }
    player.playerAnimation = animation;
}

// It looks past the character's side, which leaves the right of the screen to the shop.
void AddShopCamera(dkPlayerController& player) {
    Object& camera = player.object().AddChild("ShopCamera");
    auto& focus = camera.Add<FocusCamera>();
    focus.focusCamera = camera.Add<Camera>();
    focus.target = player.object().AddChild("ShopViewpoint", {-0.6f, 1.6f, 3.4f});
    focus.lockAt = player.object().AddChild("LookAtShopPoint", {-1.9f, 1.1f, 0});
    player._cameraFocus = focus;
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
    AddShopCamera(player);
    BindDebugKey(root, Key::E, {&player, &dkPlayerController::OnRevive});
    return player;
}

}  // namespace

Template<dkPlayerController> PlayerTemplate(CharacterType skin) {
    return {"Player", [skin](Object& root) -> dkPlayerController& { return BuildPlayer(root, skin); }};
}

}  // namespace Dravik
