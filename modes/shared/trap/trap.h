#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"
#include "modes/shared/shared.h"

// The traps that guard houses: a bear trap holds its victim, a spike trap sends it home, a turret shoots intruders.
// A trap never acts on anyone of its own house. Once sprung it stays open a moment and catches whoever else steps
// on it then, but its house books it only once.
namespace Ormund {
using Engine::Callback;
using Engine::Collider;
using Engine::Component;
using Engine::Object;
using Engine::Ref;
using Engine::Task;
using Engine::Transform;
using Engine::Vec3;
using Engine::WorldText;

/// On whoever a trap can catch: the player, his vehicle or a rival. Its owner says what each trap does to it.
class TrapVictim : public Component {
public:
    int houseId = -1;
    Callback<> onBearTrap;
    Callback<> onSpikeTrap;
    Callback<Vec3> onBullet;  // where the bullet came from
};

/// The victim that a collider belongs to, if any.
Ref<TrapVictim> VictimOf(Collider& collider);

/// What the bear and spike traps share: a house, a look that only its own house sees, and one booking.
class Trap : public Component {
public:
    int houseId = -1;
    Ref<Object> trapRenderer;
    bool showsToOwner = true;  // its own house sees where it lies; others only once it has sprung
    bool sprung = false;

    /// At its first catch: its house forgets it and may arm another.
    Callback<Trap&> onSprung;
    /// Once it has lain open after its catch and switched off.
    Callback<Trap&> onClosed;

    /// For a trap that is placed again, as a new one.
    void SetInfo(int owner, bool isOwnersView);

protected:
    /// Seconds that it lies open after a catch.
    virtual float Linger() const = 0;
    virtual void Catch(TrapVictim& victim) = 0;

private:
    void OnTriggerEnter(Collider& other) override;
    Task Close();
};

class BearTrap : public Trap {
    float Linger() const override { return 3; }
    void Catch(TrapVictim& victim) override { victim.onBearTrap(); }
};

class SpikeTrap : public Trap {
    float Linger() const override { return 0.5f; }
    void Catch(TrapVictim& victim) override { victim.onSpikeTrap(); }
};

/// A shot of a turret: it flies to its target and hurts whoever of another house it touches first.
class Bullet : public Component {
public:
    int houseId = -1;
    Vec3 offsetTarget{0, 1.6f, 0};
    Ref<Transform> target;
    float speed = 40;  // metres a second

private:
    void OnEnable() override { flown = 0; }
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    float flown = 0;  // seconds
};

/// A turret that shoots at the intruders in its range until its magazine is empty, and then goes.
class GunTurret : public Component {
public:
    int houseId = -1;
    float attackRange = 13;    // metres
    float gunAtkSpeed = 0.5f;  // seconds between shots
    int fullMagazine = 5;
    int quantityBullet = 5;
    Ref<Transform> firePoint;
    Ref<WorldText> quantityBulletText;
    std::function<Ref<Bullet>()> makeBullet;  // a new bullet, for when every one of its own flies

    /// The magazine is empty: called once, before it goes.
    Callback<GunTurret&> onEmpty;

    void SetInfo(int owner, float range, float attackSpeed, int magazine);

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Fire(TrapVictim& target);
    Ref<Bullet> GetBullet();
    void ShowCount();

    std::vector<Ref<TrapVictim>> targets;
    std::vector<Ref<Bullet>> bulletPools;
    float delayFire = 0;
};

}  // namespace Ormund
