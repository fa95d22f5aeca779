#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "modes/glastor/glastor.h"

namespace Engine {
class AudioSource;
class Body;
class MeshRenderer;
}  // namespace Engine

namespace Glastor {

class Player;
class woodenInstance;

/// A ball: a thrown one, or one of the map's that can be pushed.
class ball : public Component {
public:
    Ref<Body> rb;
    float forecePower = 60;  // a force lasts one step, so it is large
    float lifetime = 8;      // seconds before a thrown ball goes back to its pool

    /// Pushes it for one step with `force` × `forecePower`.
    void AddForce(Vec3 force);

    /// The same from the hand: the ball goes back to its pool after its lifetime.
    void Throw(Vec3 force);

private:
    Tween expiry;
};

/// A rack of balls: one goes into the hand of a player who has none, and the rack refills 3 s after its last.
class giaBongRo : public Component {
public:
    std::vector<Ref<Object>> balls;  // the models on the rack
    int count = 0;

private:
    void OnStart() override { count = static_cast<int>(balls.size()); }
    void OnTriggerEnter(Collider& other) override;
    void ShowBalls();
};

/// A basket that opens its way when a ball lands in it.
class votBongRo : public Component {
public:
    Ref<Object> eff;
    std::vector<Ref<Transform>> opens;  // slide up out of the way
    float lift = 4;                     // metres
    bool isOpen = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// One plank of a stack.
class woodenPlate : public Component {
public:
    Ref<Collider> MeshCollider;
    Ref<woodenInstance> woodInstance;
    bool isTrigger = false;  // it has been picked up

    void SetInfo(woodenInstance& stack);

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Three planks to carry; entering the stack fills it up to three again.
class woodenInstance : public Component {
public:
    Ref<Transform> parant;
    Template<woodenPlate> woodenPrefab;
    std::vector<Ref<Transform>> points;  // three
    std::vector<Ref<woodenPlate>> woodenObjects;

    void Remove(woodenPlate& plank);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Refill();
};

/// Moves a surface's texture: a belt, water.
class ScrollTexture : public Component {
public:
    Vec2 scrollSpeed{0.5f, 0};
    Ref<MeshRenderer> rend;

private:
    void OnUpdate() override;
};

/// Steps a surface's texture through a list, 0.1 s each, round and round: a flashing sign, a turning light.
class AimationSprite : public Component {
public:
    Ref<MeshRenderer> _material;
    std::vector<SharedTexture> _sprites;

private:
    void OnStart() override;
    void Step();

    std::size_t current = 0;
};

/// Plays its loop while its object is in a volume tagged "SoundZone".
class Glas_SoundTrigger : public Component {
public:
    Ref<AudioSource> _audioSource;
    bool _isPlaying = false;

private:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;
};

}  // namespace Glastor
