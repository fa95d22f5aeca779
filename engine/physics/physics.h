#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

/// Whether a query sees triggers.
enum class Triggers { Include, Ignore };

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;  // on the collider
    Vec3 normal;
    float distance = 0;  // that the ray or the sphere's centre travelled
};

/// Questions to the world of colliders, and its settings. Queries see every move made so far, in this frame too.
class Physics {
public:
    static constexpr Vec3 DefaultGravity{0, -9.81f, 0};

    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

    /// Whether colliders of two layers block and trigger each other. At first all do. Queries go by their mask alone.
    static bool LayersCollide(int a, int b);
    static void SetLayersCollide(int a, int b, bool collide);

    /// Gravity and the collision matrix as a new run has them. Both outlive scenes, like the time scale.
    static void RestoreDefaults();

    /// The first thing hit. A cast skips the colliders that it starts inside. `direction` may have any length.
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance = Infinity, LayerMask layers = {},
                                         Triggers triggers = Triggers::Include);
    static std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance = Infinity,
                                            LayerMask layers = {}, Triggers triggers = Triggers::Include);

    /// The colliders that touch the shape, oldest first.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = {},
                                                    Triggers triggers = Triggers::Include);
    static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation = {}, LayerMask layers = {},
                                                 Triggers triggers = Triggers::Include);

    /// Whether any collider touches the shape.
    static bool CheckSphere(Vec3 center, float radius, LayerMask layers = {}, Triggers triggers = Triggers::Include);
    static bool CheckBox(Vec3 center, Vec3 halfSize, Quat rotation = {}, LayerMask layers = {},
                         Triggers triggers = Triggers::Include);

    /// For the frame loop: moves the bodies, then delivers contacts and trigger events.
    static void Step();

private:
    static void DeliverContacts();
    static void DeliverTriggerEvents();
};

}  // namespace Engine
