#include "art/effects/effects.h"
#include "hub/kit/input_keyboard.h"
#include "modes/kelvora/camera/camera_controller.h"
#include "modes/kelvora/player/player_animation.h"
#include "modes/kelvora/player/player_heal.h"
#include "modes/kelvora/player/player_hook.h"

namespace Kelvora {
namespace {

void AddGear(kvPlayerController& player) {
    using enum Ormund::WeaponType;
    player.playerHook = player.object().Add<kvPlayerHook>();
    player.playerHook->_playerController = player;
    auto& reeled = player.object().Add<Shared::WalkerHookMover>();
    reeled.walker = player;
    player.playerHook->BuildHook(reeled);

    auto& animation = player.character->object().Add<PlayerAnimation>();
    animation.action = player.pThirdPersonAction;
    animation.hookgun = player.playerHook->gun;
    for (const auto type : {InfinitySlap, CosmicSlap}) {
        animation.AddWeapon<PlayerTakeDamage>(*player.character->rightHand, type);
    }
    player.playerAnimation = animation;
}

// It looks past the character's side, which leaves the right of the screen to the shop.
void AddShopCamera(kvPlayerController& player) {
    Object& camera = player.object().AddChild("ShopCamera");
    auto& focus = camera.Add<FocusCamera>();
    focus.focusCamera = camera.Add<Camera>();
    focus.target = player.object().AddChild("ShopViewpoint", {-0.6f, 1.6f, 3.4f});
    focus.lockAt = player.object().AddChild("LookAtShopPoint", {-1.9f, 1.1f, 0});
    player.cameraFocus = focus;
}

kvPlayerController& BuildPlayer(Object& root, CharacterType skin) {
    auto& player = root.Add<kvPlayerController>();
    auto& action = root.Add<kvPlayerAction>();
    action._pThirdPersonController = player;
    player.BuildBody(skin, action);
    player.pThirdPersonAction = action;
    player.lookAtPoint->SetLocalPosition({0, 2.7f, 0});  // the hook's sight clears the head
    player.pHeal = root.Add<kvPlayerHeal>();
    player.ladderClimbSpeed = 5;
    player.airTimeThreshold = 2.5f;  // twice a flat jump
    player.scrollingArrow = Shared::AddGuide(root);
    player.EffectSpawn = Art::AddEffect(root, "spawn");
    AddGear(player);
    AddShopCamera(player);
    BindDebugKey(root, Key::E, {&player, &kvPlayerController::OnRevive});
    BindDebugKey(root, Key::R, {&player, &kvPlayerController::TestSpawnId0});
    return player;
}

}  // namespace

Template<kvPlayerController> PlayerTemplate(CharacterType skin) {
    return {"Player", [skin](Object& root) -> kvPlayerController& { return BuildPlayer(root, skin); }};
}

}  // namespace Kelvora
