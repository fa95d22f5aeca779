#pragma once

#include "modes/glastor/glastor.h"
#include "modes/shared/push/push.h"

namespace Engine {
class BoxCollider;
class MeshRenderer;
}  // namespace Engine

// Volumes that change how the player moves, or send it elsewhere.
namespace Glastor {

class Player;

/// Off until a button pushes it; then whoever stands in its draught is lifted.
class fan : public Component, public IPush {
public:
    Ref<BoxCollider> boxTrigger;
    Ref<Object> fanObject;  // the blades, which spin once it is on
    bool usedSpeed = false;
    float speed = 6;  // metres a second upwards, when `usedSpeed`

    void OnPush() override;

private:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Player> player;
};

/// A strip that adds to the walking speed while the player is on it.
class UpSpeed : public Component {
public:
    float speedNew = 3;  // metres a second

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Player> player;
};

/// Sends whatever enters to `portEnd`.
class tranport : public Component {
public:
    Ref<Transform> portEnd;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A kart on the map: touching it starts driving; it comes back 15 seconds later.
class go_kit : public Component {
public:
    Ref<MeshRenderer> meshRenderer;

private:
    void OnTriggerEnter(Collider& other) override;

    Tween back;
};

/// Where driving ends.
class endDriving : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// The fence at the end of a chapter: reaching it wins.
class Fence : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// A volume a little under a stretch of the way: a player who falls off is caught here, out of sight under the course,
/// and is back at the saved checkpoint at once rather than watched falling on through the sky.
class FallCatch : public Component {
public:
    float floor = 0;         // metres: the top of the lowest floor of the stretch, which the camera goes no lower than
    float from = 0, to = 0;  // metres along the course, which the stretch spans

    bool Spans(float z) const { return z >= from && z <= to; }

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A crusher that slides out and back for ever.
class trapSap : public Component {
public:
    Vec3 posStart{}, posEnd{};                                               // local positions
    float time1 = 0.4f, timeDelay1 = 1.5f, time2 = 1.2f, timeDelay2 = 0.8f;  // seconds

private:
    void OnStart() override;
    void Run1();
    void Run2();

    Tween move;
};

/// Puts what it catches on physics layer 15 (a ball that rolled away) back in its place.
class TriggerSphere : public Component {
public:
    Vec3 point{};  // local position given to what it catches
    static constexpr int BallLayer = 15;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Glastor
