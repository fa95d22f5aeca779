#pragma once

#include "art/level/level.h"
#include "art/model/shapes.h"
#include "modes/kelvora/data/stages.h"
#include "modes/shared/node_graph/route.h"

namespace Kelvora {

namespace Kit = Art::Level;

/// The way up, noted as the pieces are laid: as waypoints for the rivals, and as markers below `markers`.
class Trail {
public:
    Ref<Object> markers;
    std::vector<Shared::Waypoint> waypoints;

    /// Each is a point in the space of `frame`, and says how it is reached from the one before.
    void Walk(const Transform& frame, Vec3 to) { Add(frame, to, Shared::NodeTraversalType::Walk, "Walk"); }
    void Climb(const Transform& frame, Vec3 to) { Add(frame, to, Shared::NodeTraversalType::Climb, "Climb"); }
    /// Over a gap.
    void Jump(const Transform& frame, Vec3 to) { Add(frame, to, Shared::NodeTraversalType::Jump, "Jump"); }
    /// Over a hazard, without a run-up.
    void Leap(const Transform& frame, Vec3 to) { Add(frame, to, Shared::NodeTraversalType::Jump, "Leap"); }

private:
    void Add(const Transform& frame, Vec3 to, Shared::NodeTraversalType reachedBy, std::string name);
};

/// Where one step is built. `root` is the middle of its top, and +Z is the way on.
struct Site {
    Object& root;
    const Step& step;
    Material paint;  // the stage's
    Trail& trail;

    float start() const { return -step.length / 2; }
    float end() const { return step.length / 2; }

    /// Where hazard number `index` lies along it.
    float Lane(int index) const;
    /// Floor for the whole step.
    void Floor() const;

    /// The way over it: on, past each hazard at `clearance` metres from it, and up to its far end.
    void Enter() const;
    void Hurdle(float z, float clearance) const;
    void Leave() const;
};

/// A floating floor, `size` metres wide and long, with its surface at `top`.
Object& AddSlab(Object& parent, Vec3 top, Vec2 size, const Material& paint);

/// An arrowhead 2.4 m wide that points along +Y and has no thickness.
Art::Shape Chevron();

/// Paints one on the floor, pointing along +Z.
void AddArrow(Object& parent, Vec3 floor);

/// Builds the step's piece and notes the way over it.
void AddPiece(const Site& site);

// The traps.
void AddBelt(const Site& site);
void AddBoostBelt(const Site& site);
void AddIce(const Site& site);
void AddBlower(const Site& site);
void AddFading(const Site& site);
void AddFadingRow(const Site& site);
void AddTrapdoor(const Site& site);
void AddLasers(const Site& site);
void AddLaserGates(const Site& site);
void AddTripwire(const Site& site);
void AddPushers(const Site& site);
void AddPuncher(const Site& site);
void AddLava(const Site& site);

class pullButton;

/// A button across the step at `z`.
pullButton& AddPullButton(const Site& site, float z, Color color);

}  // namespace Kelvora
