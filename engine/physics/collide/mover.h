#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/collide/space.h"

namespace Engine::Collide {

/// One move of one collider among the solids around it. Nothing happens to the object until `Commit`.
class Mover {
public:
    struct Touch {
        Proxy* other;
        Convex piece;
        Gap gap;
        float fraction = 0;  // of the motion that was free
    };

    /// May change the velocity, before the part that goes into the surface is taken from it.
    using Response = std::function<void(const Touch&, Vec3& velocity)>;

    /// A point to go back to, when a way that was tried leads nowhere.
    struct Mark {
        Precise offset;
        std::size_t touchCount;
    };

    enum class From { AllSolids, MovedSolids };

    /// `reach`: no part of the move goes further than this. `passes`: a solid that it goes through.
    Mover(Proxy& self, float reach, const Proxy* passes = nullptr);

    Vec3 moved() const { return shape.offset; }
    float bottom() const { return static_cast<float>(-shape.Reach(Axis::Down)); }
    const std::vector<Touch>& touches() const { return touchList; }

    Mark mark() const { return {shape.offset, touchList.size()}; }
    void Rewind(const Mark& mark);

    /// What it would meet first.
    std::optional<Touch> Probe(Vec3 motion) const;

    /// Goes as far as it can in a straight line.
    std::optional<Touch> Advance(Vec3 motion);

    /// Goes on along whatever it meets. Returns what is left of the velocity.
    Vec3 Slide(Vec3 velocity, float seconds, const Response& respond = {});

    /// Gets out of whatever it overlaps, without entering anything else.
    void Depenetrate(From from = From::AllSolids);

    /// Moves the object and reports the contacts.
    void Commit(Object& object);

private:
    struct Obstacle {
        Proxy* owner;
        Convex piece;
        Bounds bounds;
    };

    bool OnlyGrazes(const Obstacle& obstacle, Vec3 motion) const;
    void PreferSurfaceBehindSeam(Touch& touch, Vec3 motion) const;
    void ClimbOnto(const Obstacle& obstacle);

    Proxy& self;
    Convex shape;
    std::vector<Obstacle> obstacles;
    std::vector<Touch> touchList;
};

}  // namespace Engine::Collide
