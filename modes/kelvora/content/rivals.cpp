/*
 * Makes the rivals and gives the level what it needs to run them. BotTemplate returns a recipe
 * that puts the body, character, effects and slap action on one root object, while AddRivals hangs
 * the route graph and the spawn area on the map and stores both in the level. The route must be
 * complete before AddRivals is called.
 */
#include "modes/kelvora/content/rivals.h"

#include "art/characters/character.h"
#include "art/effects/effects.h"
#include "art/layers.h"
#include "art/level/terrain.h"
#include "modes/kelvora/content/layout.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/rivals/bot.h"
#include "modes/kelvora/rivals/bot_action.h"
#include "modes/kelvora/rivals/spawn_bot_manager.h"
#include "modes/shared/rivals/body_trigger.h"

namespace Kelvora {

Template<kvBotController> BotTemplate(int skin) {
    // The skin is captured by value because the recipe runs after BotTemplate has returned.
    return {"Rival", [skin](Object& root) -> kvBotController& {
                auto& bot = root.SetTag(Tags::Bot).SetLayer(Art::Layers::Rival).Add<kvBotController>();
                Shared::AddBodyTrigger(root);
                bot.rb = root.Add<Body>().SetKinematic();
                bot.rb->freezeRotation = true;
                // The skin is an index into SkinNames(), so it must lie from 0 to one less than
                // the number of names.
                bot.anim = Art::AddCharacter(root, Art::SkinNames().at(skin)).animator;
                bot.effStun = Art::AddEffect(root, "stun").object().SetActive(false);
                bot.EffectSpawn = Art::AddEffect(root, "spawn");
                // Each look has a pace of its own, so that the crowd spreads out. All are slower than the player.
                const float pace = static_cast<float>(skin % 7) / 6;
                // Skins 0 and 7 both get pace 0, so speed 3 and a jump of 1.35. Skin 3 gets 0.5,
                // so 4 and 1.2, and skin 6 gets 1, so 5 and 1.05.
                bot.moveSpeed = Lerp(3.0f, 5.0f, pace);
                bot.durationJump = Lerp(1.35f, 1.05f, pace);
                bot.JumpForce = 2.5f;

                auto& action = root.Add<kvBotAction>();
                action.botController = bot;
                action.slapEffects = Shared::SlapEffects::AddTo(root);
                action.timeHited = 0.8f;
                return bot;
            }};
}

void AddRivals(Object& map, std::span<const Shared::Waypoint> route, kvGameController& level) {
    level.agentController = map.AddChild("BotGraph").Add<Shared::AgentNodeController>();
    Shared::AddRoundTrip(*level.agentController, route);

    Object& box = Art::Level::Zone(map, "BotSpawn", Layout::BotSpawnCenter, Layout::BotSpawnSize);
    level.SpawnBotManager = box.Add<SpawnBotManager>();
    level.SpawnBotManager->Collider = box.Find<BoxCollider>();
}

}  // namespace Kelvora
