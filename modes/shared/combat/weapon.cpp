/*
 * Connects a character's clip events to the hit box of the weapon it holds. The rack shows one
 * weapon and passes it the events that open and close its collider; a contact while that is open
 * goes to OnStrike unless it belongs to the wielder.
 */
#include "modes/shared/combat/weapon.h"

#include "art/items/item.h"
#include "art/layers.h"

namespace Shared {

void Weapon::OnWake() {
    if (rootTransform) return;
    if (const auto wielder = object().FindInParents<ITarget>()) rootTransform = wielder->TargetObject();
}

bool Weapon::IsWieldedByPlayer() const {
    return rootTransform && rootTransform->object().layer() == Art::Layers::Player;
}

void Weapon::StrikeTarget(Collider& other) const {
    const auto target = other.object().Find<ITarget>();
    if (target && !target->IsHitAttack()) target->TakeDamage(rootTransform, true);
}

void Weapon::OnTriggerEnter(Collider& other) {
    // The whole tree under the wielder is skipped, its other weapons included. Without a known
    // wielder, every contact counts as a strike.
    if (!rootTransform || !other.object().IsWithin(*rootTransform)) OnStrike(other);
}

void WeaponRack::DisiableAllWeapon() {
    for (const auto& weapon : weaponList) weapon->object().SetActive(false);
}

void WeaponRack::SetActiveWeapon(Ormund::WeaponType type) {
    // Hiding a weapon also runs its OnDisable, which shuts the hit box of a swing cut short by the
    // switch.
    DisiableAllWeapon();
    const auto found = std::ranges::find(weaponList, type, [](const auto& weapon) { return weapon->weaponType; });
    if (found == weaponList.end()) return Log::Warning("Không tìm thấy weapon: {}", type);
    playerTakeDamage = *found;
    playerTakeDamage->object().SetActive(true);
    Log::Info("SetActiveWeapon: {}", type);
}

void WeaponRack::OnClipEvent(std::string_view name) {
    if (!playerTakeDamage) return;
    // These names must match the events in the clips exactly; others are ignored.
    if (name == "TakeDamage") playerTakeDamage->TakeDamage();
    if (name == "OnEndAttack") playerTakeDamage->OnEndAttack();
}

Object& AddWeaponModel(Object& hand, Ormund::WeaponType type) {
    Object& model = Art::AddItem(hand, fmt::format("{}", type)).SetActive(false);
    // The collider starts disabled, so showing the weapon hurts nobody until a swing opens it.
    model.Add<BoxCollider>(Art::WeaponReachSize, Art::WeaponReachCenter).SetTrigger().SetEnabled(false);
    return model;
}

}  // namespace Shared
