/*
 * Builds the rivals' bodies from components and hands one spawner a template for each skin. A
 * template is only a recipe: its function runs when a rival is made, adds the controller first,
 * then the character, the agent body and the gear, and links them through the controller's fields.
 * The gear hangs on points of the character, so the character has to be there before it.
 */
#include "modes/vannoch/content/rivals.h"

#include "art/characters/character.h"
#include "art/layers.h"
#include "art/level/fixtures.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"
#include "modes/shared/agent_bot/bot_animator.h"
#include "modes/shared/effects/hit_effects.h"
#include "modes/vannoch/content/player_template.h"
#include "modes/vannoch/player/player_weapon.h"
#include "modes/vannoch/rivals/bot_carry.h"
#include "modes/vannoch/rivals/bot_controller.h"
#include "modes/vannoch/rivals/bot_gear.h"
#include "modes/vannoch/rivals/bot_spawner.h"

namespace Vannoch {
namespace {

void AddGear(Object& root, BotController1& bot, Art::Character& character) {
    bot.botHealth1 = root.Add<BotHealth1>();
    bot.botHealth1->botController1 = bot;
    bot.carryController = root.Add<BotCarryController>();
    bot.carryController->controller = bot;
    bot.carryController->carryParent = character.carryPoint;
    bot.botCoilController = root.Add<Vh_BotCoilController>();
    // The holder is a child of the character's back and so moves with it. The scale is set on the
    // holder, so whatever is hung under it shrinks to 0.7 as well.
    bot.botCoilController->modelRoot = character.back->AddChild("CoilHolder", {0, -0.3f, -0.15f});
    bot.botCoilController->modelRoot->SetLocalScale(0.7f);
    bot.allyWeapon1 = root.Add<BotWeapon1>();
    bot.allyWeapon1->playerWeapon = AddWeapon(root, character);
    bot.allyWeapon1->playerWeapon->isPlayerWeapon = false;
    character.object().Add<BotAnimationEvent>();
}

Template<BotController1> RivalTemplate(std::string skin) {
    // The skin is captured by copy because the function outlives this call; a reference to the
    // parameter would dangle by the time a rival is made.
    return {"Rival", [skin](Object& root) -> BotController1& {
                auto& bot = root.Add<BotController1>();
                auto& character = Art::AddCharacter(root, skin, Art::Moves::Runner);
                Shared::AddAgentBody(root, bot, Tags::Rival);
                AddGear(root, bot, character);
                bot.animator1 = root.Add<Shared::BotAnimator1>();
                bot.animator1->animator = character.animator;
                // The label starts empty, as the template knows a skin but no name.
                bot.botName = Art::Level::Label(root, "Name", {0, 2.6f, 0}, "", 0.4f);
                bot.botName->cullDistance = 30;
                auto& effects = root.Add<Pavrel::PlayerEffectController>();
                effects.burstDelay = 0.2f;
                effects.blackHoleDelay = 6;  // as long as it holds a rival up
                return bot;
            }};
}

}  // namespace

Vh_AIPlayerController& AddRivals(Object& object) {
    auto& spawner = object.Add<Vh_AIPlayerController>();
    for (const std::string& skin : Art::SkinNames()) spawner.bots.push_back(RivalTemplate(skin));
    return spawner;
}

}  // namespace Vannoch
