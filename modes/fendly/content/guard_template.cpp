/*
 * Builds the guard of one numbered house, from its model and navigation agent to its attack reach
 * and sleep marker. A higher house number gives a bigger guard with a longer catch range, while
 * the agent's speed is the same for all. The action component, the attack collider and the sleep
 * marker start switched off.
 */
#include "art/layers.h"
#include "art/level/fixtures.h"
#include "engine/ui/world_text.h"
#include "modes/fendly/content/content.h"
#include "modes/fendly/content/layout.h"
#include "modes/fendly/rivals/guard.h"
#include "modes/fendly/rivals/guard_triggers.h"
#include "modes/shared/rivals/body_trigger.h"

namespace Fendly {
namespace {

using namespace Art;

Object& AddSleepMarker(Object& guard, float height) {
    WorldText& snore = Level::Label(guard, "Sleeping", {0.8f, height, 0}, "z Z Z", 1.3f, Color::Hex(0xbfe6ff));
    snore.cullDistance = 60;
    Level::Hover(snore.object(), 0, 0.3f);
    return snore.object().SetActive(false);
}

/// It reaches past the point at which the guard stops, or a player who stood still would never be hit.
Collider& AddAttack(NpcController& guard) {
    Object& attack = guard.object().AddChild("Attack");
    attack.Add<ColliderAttack>().npcController = guard;
    // With the stop distance of 1.2 set below, the reach is 1.5. It is worked out once, so a later
    // change of the stop distance does not alter it.
    Collider& reach = attack.Add<CapsuleCollider>(guard.chaseTransformedStopDistance + 0.3f, 6.0f, Vec3{0, 2, 0});
    reach.SetTrigger().SetEnabled(false);
    return reach;
}

}  // namespace

Template<NpcController> GuardTemplate(int house) {
    // Numbers outside 0 to GuardHouseCount - 1 give an empty template, which callers must expect.
    if (house < 0 || house >= Layout::GuardHouseCount) return {};
    return {fmt::format("Guard{}", house), [house](Object& root) -> NpcController& {
                const auto rank = static_cast<float>(house);
                // House 0 gives 1.6 and house 1 gives 1.66.
                const float size = 1.6f + 0.06f * rank;
                const bool isSpecial = house == NpcController::SpecialHouse;
                Character& model =
                    AddCharacter(root, isSpecial ? std::string(SpecialGuardSkin) : GuardSkin(house), Moves::Guard);
                model.transform().SetLocalScale(size);

                auto& guard = root.SetLayer(Layers::Rival).Add<NpcController>();
                Shared::AddBodyTrigger(root);
                guard.anim = model.animator;
                guard.agent = root.Add<NavAgent>();
                guard.agent->speed = 11;
                guard.agent->acceleration = 60;
                guard.agent->angularSpeed = 720;
                // The scale is applied to the model, while this point hangs from the root, so its
                // height has to be multiplied by size here. The sleep marker below does the same.
                guard.playerHoldPoint = root.AddChild("HoldPoint", {0, Character::Height * size + 0.3f, 0});
                // A braking guard trails a rider by the square of the rider's speed, and riders are faster farther on.
                guard.catchRange = 3 + 0.5f * rank;
                // This must be set before AddAttack runs, since the collider's size is taken from
                // it.
                guard.chaseTransformedStopDistance = 1.2f;

                auto& action = root.Add<NpcAction>();
                action.SetEnabled(false);
                action.colAttack = AddAttack(guard);
                action.sleepObj = AddSleepMarker(root, Character::Height * size + 0.6f);
                guard.npcAction = action;
                model.object().Add<NpcAnimation>().npcAction = action;
                return guard;
            }};
}

}  // namespace Fendly
