#pragma once

#include "engine/render/camera.h"
#include "hub/tables/weapon_type.h"
#include "modes/shared/hook/hook_gun_animation.h"
#include "modes/shared/hook/hook_mover.h"
#include "modes/shared/walker/walker.h"

// The recipe of a walker who carries the grappling hook and the two slaps that attack.
namespace Shared {

/// Puts the `Hook` component on the player, reeling in the player as a walker; returns it.
template <class Hook, class Player>
Hook& AddWalkerHook(Player& player) {
    Engine::Object& body = player.object();
    auto& hook = body.Add<Hook>();
    hook._playerController = player;
    auto& reeled = body.Add<WalkerHookMover>();
    reeled.walker = player;
    hook.BuildHook(reeled);
    return hook;
}

/// Puts the `Hands` on the player's model: they hold the hook's gun and, in the right hand, the infinity and the cosmic
/// slap of the `Weapon` kind.
template <class Hands, class Weapon>
Hands& AddHookGunHands(Walker& player, GrapplingHook& hook, Engine::Ref<WalkerAction> action) {
    auto& hands = player.character->object().Add<Hands>();
    hands.action = action;
    hands.hookgun = hook.gun;
    for (const auto type : {Ormund::WeaponType::InfinitySlap, Ormund::WeaponType::CosmicSlap}) {
        hands.template AddWeapon<Weapon>(*player.character->rightHand, type);
    }
    return hands;
}

/// The camera that frames the player for the outfit shop, from `viewpoint` (metres, on the player). It looks past the
/// character's side, which leaves the right of the screen to the shop.
template <class Focus>
Focus& AddShopFocus(Engine::Object& player, Engine::Vec3 viewpoint = {-0.6f, 1.6f, 3.4f}) {
    Engine::Object& camera = player.AddChild("ShopCamera");
    auto& focus = camera.Add<Focus>();
    focus.focusCamera = camera.Add<Engine::Camera>();
    focus.target = player.AddChild("ShopViewpoint", viewpoint);
    focus.lockAt = player.AddChild("LookAtShopPoint", {-1.9f, 1.1f, 0});
    return focus;
}

}  // namespace Shared
