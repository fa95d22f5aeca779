/*
 * Assembles a player from its controller, action, animation and weapons, and wraps the recipe in a
 * template.
 */
#include "art/effects/effects.h"
#include "art/items/item.h"
#include "engine/render/particle_system.h"
#include "modes/fendly/player/player_controller.h"
#include "modes/fendly/player/weapon.h"

namespace Fendly {
namespace {

fyPlayerController& BuildPlayer(Object& root, CharacterType skin) {
    auto& player = root.Add<fyPlayerController>();
    auto& action = root.Add<fyPlayerAction>();
    // Has to come before the lines that read player.character for the carry point, the animation
    // and the right hand.
    player.BuildBody(skin, action);
    player.playerAction = action;
    player.ladderClimbSpeed = 5;
    player.pointZibbit = player.character->carryPoint;
    player.scrollArrow = Shared::AddGuide(root);
    player.scrollArrow->activeWithTarget = true;

    auto& animation = player.character->object().Add<PlayerAnimation>();
    animation.action = action;
    AddWeapons(animation, *player.character->rightHand);
    player.playerAnimation = animation;

    action.playerController = player;
    action.lucbayxa = 0.7f;
    // The box and the stun effect are built with the player but start switched off.
    action.boxObject = Art::AddItem(root, "Box").SetActive(false);
    action._stunFx = root.AddChild("Stun").SetActive(false);
    Art::AddEffect(*action._stunFx, "stun");
    return player;
}

}  // namespace

Template<fyPlayerController> PlayerTemplate(CharacterType skin) {
    // The return type is spelled out because a lambda would otherwise deduce a value and copy the
    // controller.
    return {"Player", [skin](Object& root) -> fyPlayerController& { return BuildPlayer(root, skin); }};
}

}  // namespace Fendly
