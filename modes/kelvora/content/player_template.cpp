/*
 * Assembles the player on an empty root: controller, action, body, health, effects, hook and shop
 * camera. BuildPlayer links the parts to each other as it goes, so its order matters: AddGear
 * relies on the action already stored in the controller. PlayerTemplate wraps all this in a
 * function that can be run later.
 */
#include "art/effects/effects.h"
#include "art/layers.h"
#include "hub/kit/input_keyboard.h"
#include "modes/kelvora/camera/camera_controller.h"
#include "modes/kelvora/content/layout.h"
#include "modes/kelvora/player/player_animation.h"
#include "modes/kelvora/player/player_heal.h"
#include "modes/kelvora/player/player_hook.h"
#include "modes/shared/hook/hook_gear.h"

namespace Kelvora {
namespace {

void AddGear(kvPlayerController& player) {
    player.playerHook = Shared::AddWalkerHook<kvPlayerHook>(player);
    // The crown's pillars have a layer of their own, so it must be named beside the ground for the
    // hook to catch on them.
    player.playerHook->grapplingLayer = LayerMask::Of(Art::Layers::Ground, Layout::CrownLayer);
    // Takes the hook by reference, so the hook has to be made first.
    player.playerAnimation = Shared::AddHookGunHands<PlayerAnimation, PlayerTakeDamage>(player, *player.playerHook,
                                                                                        player.pThirdPersonAction);
}

kvPlayerController& BuildPlayer(Object& root, CharacterType skin) {
    auto& player = root.Add<kvPlayerController>();
    auto& action = root.Add<kvPlayerAction>();
    action._pThirdPersonController = player;
    player.BuildBody(skin, action);
    player.pThirdPersonAction = action;
    player.lookAtPoint->SetLocalPosition({0, 2.7f, 0});  // the hook's sight clears the head
    player.pHeal = root.Add<kvPlayerHeal>();
    player.scrollingArrow = Shared::AddGuide(root);
    player.EffectSpawn = Art::AddEffect(root, "spawn");
    AddGear(player);
    player.cameraFocus = Shared::AddShopFocus<FocusCamera>(root);
    BindDebugKey(root, Key::E, {&player, &kvPlayerController::OnRevive});
    BindDebugKey(root, Key::R, {&player, &kvPlayerController::TestSpawnId0});
    return player;
}

}  // namespace

Template<kvPlayerController> PlayerTemplate(CharacterType skin) {
    // `skin` is captured by value, because the function is kept after this call has returned.
    return {"Player", [skin](Object& root) -> kvPlayerController& { return BuildPlayer(root, skin); }};
}

}  // namespace Kelvora
