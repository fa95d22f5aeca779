#pragma once

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "hub/tables/weapon_type.h"
#include "modes/shared/combat/target.h"

namespace Shared {

/// A held weapon whose hit box is live only during a swing. Each mode says what a strike does.
class Weapon : public Component {
public:
    Ref<Collider> attackCollider;
    Ref<Transform> rootTransform;  // its wielder: unless set, the nearest `ITarget` above it
    Ormund::WeaponType weaponType = Ormund::WeaponType::None;

    void TakeDamage() { attackCollider->SetEnabled(true); }
    void OnEndAttack() { attackCollider->SetEnabled(false); }

protected:
    /// Never for the wielder's own colliders.
    virtual void OnStrike(Collider& other) = 0;

    bool IsWieldedByPlayer() const;

    /// Hits the `ITarget` on that collider's object, unless it is still reeling from another hit.
    void StrikeTarget(Collider& other) const;

private:
    void OnWake() override;
    void OnDisable() override { OnEndAttack(); }
    void OnTriggerEnter(Collider& other) override;
};

/// A weapon's model, hidden, in `hand`, with the box of its reach, which is live only while a swing strikes.
Object& AddWeaponModel(Object& hand, Ormund::WeaponType type);

/// A weapon of that kind on such a model.
template <std::derived_from<Weapon> Kind>
Kind& AddHandWeapon(Object& hand, Ormund::WeaponType type) {
    auto& weapon = AddWeaponModel(hand, type).Add<Kind>();
    weapon.attackCollider = weapon.object().template Get<Collider>();
    weapon.weaponType = type;
    return weapon;
}

/// On a character's model: the weapons that it can hold, one at a time, swung by the events of its clips.
class WeaponRack : public Component, public ClipListener {
public:
    std::vector<Ref<Weapon>> weaponList;
    Ref<Weapon> playerTakeDamage;  // the current one, if any

    void DisiableAllWeapon();

    /// A type that it does not have leaves all of them hidden.
    void SetActiveWeapon(Ormund::WeaponType type);

    /// Puts the weapon's model, hidden, into `hand` and onto the list.
    template <std::derived_from<Weapon> Kind>
    Kind& AddWeapon(Object& hand, Ormund::WeaponType type) {
        auto& weapon = AddHandWeapon<Kind>(hand, type);
        weaponList.emplace_back(weapon);
        return weapon;
    }

    void OnClipEvent(std::string_view name) override;
};

}  // namespace Shared
