#pragma once

#include "modes/glastor/glastor.h"

// The small pieces that furnish a chapter's maps: rides, pads, hazards and the end of the course.
namespace Glastor {

class Player;

/// The player's body, if that collider is the player's (on itself or, for `inParent`, above it).
Ref<Player> PlayerOf(Collider& other, bool inParent = false);

/// The end of the chapter.
class EndGame : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// Kills what touches it: the player, an ally, an enemy bot.
class trap : public Component {
public:
    bool DisableMesh = false;  // true shows the trap's own mesh, false hides it

    /// Heard when it kills the player.
    Signal<> hitPlayer;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override { Hit(other); }
    void Hit(Collider& other);
};

/// A pad that throws the player up and on.
class JumpAuto : public Component {
public:
    float jumpForce = 15;        // metres a second upwards
    float jumpForceForward = 4;  // and ahead, added to the walking speed until the landing

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A box that the player sits in while the box carries it across: seated at `point`, let off at `pointEnd` seven
/// seconds later.
class boxQay : public Component {
public:
    Ref<Transform> point, pointEnd;
    Ref<Transform> body;  // what moves; a sequence of the map's drives it while the player rides
    Vec3 travel{};        // metres, from where the box waits to where it lets the player off
    float rideTime = 6;   // seconds of the crossing, within the seven of the ride
    bool isMoving = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnLateUpdate() override;
    void Release();

    Ref<Player> player;
    Vec3 home{};
    Tween ride;
    Tween release;
};

}  // namespace Glastor
