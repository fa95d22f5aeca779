/*
 * Runs one physics step and tells components what came of it. Controllers and bodies move first;
 * only then are the contacts logged and the trigger pairs turned into calls on components. Those
 * calls may destroy or deactivate objects, so liveness is tested again before a pair is told and
 * between visits. Gravity and the layer matrix live in the shared space, and the matrix is kept
 * symmetric here.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collide/contact_log.h"
#include "engine/physics/collide/trigger_pairs.h"
#include "engine/physics/collide/tumbling.h"
#include "engine/scene/scene_loading.h"

namespace Engine {
namespace {

using namespace Collide;
using Pair = TriggerPairs::Pair;

// A null reference counts as not live, so callers may go on to dereference after this test.
bool IsLive(const Ref<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled();
}

/// Visits the components that hear of what happens to a collider. Any visit may destroy or deactivate anything.
template <class Visit>
void ForEachListener(const Ref<Collider>& collider, const Ref<Collider>& other, const Visit& visit) {
    if (!collider) return;
    const Proxy& proxy = Space::ProxyOf(*collider);
    const Ref<Object> own = collider->object();
    // The actor is left out when it is the collider's own object, or its components would hear the
    // same event twice. Both objects are held in references here, so the loop does not go back to
    // the proxy or the collider once visits have begun.
    const Ref<Object> actor = proxy.actorHears && proxy.actor != own ? proxy.actor : nullptr;
    for (const Ref<Object>& object : {own, actor}) {
        const std::size_t count = object ? object->components().size() : 0;
        // Tested before each visit, since the one before may have ended or switched off the
        // object, or destroyed the other collider. The count was taken up front, so components
        // added by a visit do not hear this event.
        for (std::size_t i = 0; i < count && object && object->IsActive() && other; ++i) {
            Component& component = *object->components()[i];
            Guarded(typeid(component), [&] { visit(component, *other); });
        }
    }
}

/// Both sides hear, even if the first switches itself off.
template <class Visit>
void TellBoth(const Pair& pair, const Visit& visit) {
    // Tested for both before either is told. A test between the two calls would cost the visitor
    // its event when the trigger's side switches itself off.
    if (!IsLive(pair.trigger) || !IsLive(pair.visitor)) return;
    ForEachListener(pair.trigger, pair.visitor, visit);
    ForEachListener(pair.visitor, pair.trigger, visit);
}

}  // namespace

Vec3 Physics::Gravity() {
    return TheSpace().gravity;
}

void Physics::SetGravity(Vec3 gravity) {
    TheSpace().gravity = gravity;
}

bool Physics::LayersCollide(int a, int b) {
    return TheSpace().collidesWith.at(a).Has(b);
}

void Physics::SetLayersCollide(int a, int b, bool collide) {
    auto& masks = TheSpace().collidesWith;
    const auto set = [&](LayerMask& mask, int layer) {
        // A bit is cleared through the inverse: with mask 0111 and layer bit 0010, ~mask is 1000,
        // the union is 1010 and its inverse 0101.
        mask = collide ? mask | LayerMask::Of(layer) : ~(~mask | LayerMask::Of(layer));
    };
    set(masks.at(a), b);
    set(masks.at(b), a);
}

void Physics::RestoreDefaults() {
    TheSpace().gravity = DefaultGravity;
    TheSpace().collidesWith.fill({});
}

void Physics::Step() {
    for (CharacterController* controller : Roster<CharacterController>::All()) {
        Guarded(typeid(CharacterController), [&] { controller->Ride(); });
    }
    // Riding includes kinematic bodies; the loop below leaves them out.
    for (Body* body : Roster<Body>::All()) Guarded(typeid(Body), [&] { body->Ride(); });
    for (Body* body : Roster<Body>::All()) {
        // One in a scene still being built beside play waits for the scene to wake, as if it came with it.
        if (!body->kinematic && Scenes::IsWhole(body->object().scene())) Guarded(typeid(Body), [&] { body->Step(); });
    }
    Guarded(typeid(Body), [] { PerRun<Tumbling>().Step(); });
    for (CharacterController* controller : Roster<CharacterController>::All()) controller->GiveWay();
    // Listeners run after all movement, so what they destroy or switch off cannot disturb the
    // loops above. Contacts come before the trigger pairs are stepped.
    DeliverContacts();
    DeliverTriggerEvents();
}

void Physics::DeliverContacts() {
    const auto tell = [](const Ref<Collider>& collider, const Contact& contact) {
        ForEachListener(collider, contact.other, [&](Component& component, Collider&) {
            // A cast across the hierarchy: a component hears if it also derives from
            // ContactListener, and is passed over if not.
            if (auto* listener = dynamic_cast<ContactListener*>(&component)) listener->OnContact(contact);
        });
    };
    for (const auto& [mover, contact] : PerRun<ContactLog>().TakeBegun()) {
        if (!IsLive(mover) || !IsLive(contact.other)) continue;
        // The other side gets the contact mirrored. If a body lands on a floor and its own contact
        // has the normal (0, 1, 0), the floor hears of the body with (0, -1, 0).
        tell(contact.other, {mover, contact.point, -contact.normal});
        tell(mover, contact);
    }
}

void Physics::DeliverTriggerEvents() {
    auto& pairs = PerRun<TriggerPairs>();
    const auto events = pairs.Step();
    // Exits are told before enters, and enters before stays. TellBoth drops a pair with a dead or
    // disabled collider, so such an exit is not heard.
    for (const Pair& pair : events.exits) {
        TellBoth(pair, [](Component& component, Collider& other) { component.OnTriggerExit(other); });
    }
    for (const Pair& pair : events.enters) {
        TellBoth(pair, [](Component& component, Collider& other) { component.OnTriggerEnter(other); });
    }
    for (const Pair& pair : events.stays) {
        bool heard = false;
        const auto stay = [&](Component& component, Collider& other) {
            // The flag is read again after the hook, which may have changed it. One component that
            // still has StayPass is enough: later ones find `before` true and cannot undo it. If
            // none has it, the pair is muted.
            const bool before = std::exchange(heard, true);  // holds if the hook faults
            if (component.passes & Component::StayPass) component.OnTriggerStay(other);
            heard = before || (component.passes & Component::StayPass);
        };
        TellBoth(pair, stay);
        if (!heard) pairs.Mute(pair);
    }
}

}  // namespace Engine
