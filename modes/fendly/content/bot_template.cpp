/*
 * Builds the template for a rival: a character in the numbered skin, given a body trigger, a
 * navigation agent, weapons and an action. The recipe captures only the skin number and looks up
 * the name when it runs. Controller and action are then linked both ways, so either can reach the
 * other.
 */
#include "art/characters/character.h"
#include "art/effects/effects.h"
#include "art/items/item.h"
#include "art/layers.h"
#include "art/level/fixtures.h"
#include "engine/render/particle_system.h"
#include "modes/fendly/content/content.h"
#include "modes/fendly/rivals/bot_action.h"
#include "modes/shared/rivals/body_trigger.h"

namespace Fendly {
namespace {

using namespace Art;

fyBotAction& AddAction(fyBotController& bot) {
    Object& root = bot.object();
    auto& action = root.Add<fyBotAction>();
    action.controller = bot;
    // The name hangs 0.9 above the character's height and starts empty.
    action.txtName = Level::Label(root, "Name", {0, Character::Height + 0.9f, 0}, "", 0.45f);
    action.txtName->cullDistance = 40;
    action.boxObject = AddItem(root, "Box");
    action.slapEffects = Shared::SlapEffects::AddTo(root);
    action.timeIniSlap = 0.6f;
    action.timeCosmicSlap = 1;
    return action;
}

}  // namespace

Template<fyBotController> BotTemplate(int skin) {
    return {"Rival", [skin](Object& root) -> fyBotController& {
                Character& model = AddCharacter(root, SkinNames().at(skin));
                auto& bot = root.SetTag(Tags::Bot).SetLayer(Layers::Rival).Add<fyBotController>();
                Shared::AddBodyTrigger(root);
                bot.agent = root.Add<NavAgent>();
                bot.agent->speed = 7;
                bot.agent->acceleration = 40;
                bot.agent->angularSpeed = 600;
                bot.anim = model.animator;
                bot.botAnimation = model.object().Add<fyBotAnim>();
                AddWeapons(*bot.botAnimation, *model.rightHand);
                // This point copies the carry point's offset once and belongs to the root, so it
                // does not follow the model's own movements.
                bot.pointZibbit = root.AddChild("PointZibbit", model.carryPoint->localPosition());
                // The stun effect is made in advance and starts inactive.
                bot.effStun = AddEffect(root, "stun").object().SetActive(false);
                bot.botAction = AddAction(bot);
                return bot;
            }};
}

}  // namespace Fendly
