#pragma once

#include <vector>

#include "modes/glastor/glastor.h"
#include "modes/shared/push/push.h"

// Rides that carry the player off on a path of their own. Every ride is followed on the map by a checkpoint: a ride
// is not saved, and a death after it brings the player back to its far side.
namespace Glastor {

class Player;
class SplineFollower;

/// A seat that spins and drifts across: seated on the first entry, let off at `pointEnd` when the drift ends.
class doXoay : public Component {
public:
    Ref<Transform> point, pointEnd;
    Ref<Transform> spinner;  // turns for the whole ride
    Vec3 moveEnd{};          // local position where the drift ends
    float delay = 3;         // seconds before the drift
    float duration = 10;     // seconds of the drift
    bool isCompleted = false;
    bool isMoving = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnLateUpdate() override;

    Ref<Player> player;
    Tween spin;
};

/// A car that takes the player away out of sight, and puts it down at `posPlayer`.
class CarBarry : public Component {
public:
    Ref<Object> cam;  // a view of the car on its way
    Ref<Transform> posEnd, posPlayer;
    float speed = 10;  // metres a second

private:
    void OnTriggerEnter(Collider& other) override;

    bool running = false;
    Tween drive;
};

/// A roller-coaster car on its track. The end of the track calls `OnCompleted`.
class TauLuon : public Component {
public:
    Ref<SplineFollower> spline;  // on the car
    Ref<Transform> point, pointEnd;
    bool isComplete = false;

    void OnCompleted();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnFixedUpdate() override;

    Ref<Player> player;
    bool riding = false;
};

/// A pulley on a line: the player hangs from it across, and lets go with a jump. A push button (or the player, when
/// `armed`) starts it.
class rongroc : public Component, public IPush {
public:
    Ref<Transform> point, pointStart, pointEnd;
    Ref<Collider> boxCollider;
    float duration = 5;  // seconds along the line

    void OnPush() override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnLateUpdate() override;

    Ref<Player> player;
    Tween slide;
};

/// A lift that goes up and down for ever once `Run` is called.
class thangmay : public Component {
public:
    Ref<Transform> target;
    Vec3 first{}, end{};               // local positions
    float speed = 3;                   // metres a second
    float waitFirst = 5, waitEnd = 3;  // seconds

    void Run();
    void Run1();

private:
    void OnStart() override { Run(); }

    Tween move;
};

/// The bus at the end of a chapter: boarding it closes the HUD, and its arrival wins.
class Bus : public Component {
public:
    Ref<Transform> body;
    Ref<Transform> seat;  // inside the coach, which so shows the rider it hides; without one, the body
    Vec3 travel{};        // metres that it drives off
    float driveTime = 3;  // seconds

    void Run();
    void OnWin();

private:
    void OnTriggerEnter(Collider& other) override;

    bool boarded = false;
};

}  // namespace Glastor
