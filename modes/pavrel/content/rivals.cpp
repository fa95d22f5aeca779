/*
 * Builds the templates of the rivals, one for each skin name that the art gives. A builder starts
 * with the controller, then adds the model, body, weapon, health, name label and effects, and ties
 * them together through the controller's fields. AddRivalTemplates puts the templates into the
 * pool's list.
 */
#include "art/characters/character.h"
#include "art/layers.h"
#include "art/level/fixtures.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"
#include "hub/kit/labels.h"
#include "modes/pavrel/content/content.h"
#include "modes/pavrel/player/player_weapon.h"
#include "modes/pavrel/rivals/bot_controller.h"
#include "modes/shared/agent_bot/bot_animator.h"
#include "modes/shared/effects/hit_effects.h"

namespace Pavrel {
namespace {

// The skin is captured by value, because the builder outlives this call.
Template<BotController> RivalTemplate(std::string skin) {
    return {"Rival", [skin](Object& root) -> BotController& {
                auto& bot = root.Add<BotController>();
                // A skin whose name is no CharacterType still gets its own model below, but counts
                // as Default.
                bot.characterType = EnumFromName<CharacterType>(skin).value_or(CharacterType::Default);
                auto& character = Art::AddCharacter(root, skin, Art::Moves::Runner);
                Shared::AddAgentBody(root, bot, Tags::Rival);
                bot.navAgent->autoTraverseLinks = false;  // it halts on a link and jumps across by itself
                // Two separate masks: fellow runners, the player among them, and the layer that
                // EnemyTemplate gives to the sweeping enemies.
                bot.characterLayer = LayerMask::Of(Art::Layers::Player, Art::Layers::Rival);
                bot.bossLayer = LayerMask::Of(Art::Layers::Hazard);
                bot.Weapon = root.Add<PlayerWeapon>();
                bot.Weapon->hand = character.rightHand;
                bot.Weapon->isPlayerWeapon = false;  // rivals all slap with the plain slap
                bot.botHealth = root.Add<BotHealth>();
                bot.botHealth->botController = bot;
                bot.animator1 = root.Add<Shared::BotAnimator1>();
                bot.animator1->animator = character.animator;
                bot.botName = Art::Level::Label(root, "Name", {0, 2.6f, 0}, "", 0.4f);
                bot.botName->cullDistance = 30;
                bot.botName->billboard = false;
                bot.botName->object().Add<CameraFoward>();
                auto& effects = root.Add<PlayerEffectController>();
                effects.burstDelay = 0.2f;
                effects.blackHoleDelay = 6;  // as long as it holds a rival up
                return bot;
            }};
}

}  // namespace

void AddRivalTemplates(Pool& pool) {
    // Appends without clearing, so a second call on the same pool would double the list.
    for (const std::string& skin : Art::SkinNames()) pool.bots.push_back(RivalTemplate(skin));
}

}  // namespace Pavrel
