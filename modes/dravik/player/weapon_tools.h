#pragma once

#include "hub/tables/weapon_type.h"
#include "modes/dravik/dravik.h"

// Tools for dressing the weapon models of a player's or a bot's model, for whoever builds a model; the game's own
// recipes give every weapon its type and hit box themselves.
namespace Dravik::WeaponTools {

/// The weapon that a model's name says: "Infinity_Slap", "Cosmic_Slap" or "gay_bong_chay" (the bat, a sword here), in
/// that order and as written; otherwise `current`.
Ormund::WeaponType TypeFromName(std::string_view name, Ormund::WeaponType current);

/// The name is `target`, or a copy of it ("target (2)"), ignoring case.
bool IsMatchName(std::string_view name, std::string_view target);

/// The first object below `parent` that `IsMatchName` finds, depth first in child order.
Ref<Object> FindChildRecursive(const Object& parent, std::string_view target);

/// Hides every part below `model` whose name holds "gay_bong_chay" in any case. Returns how many it hid.
int HideGayBongChay(Object& model);

/// Shows the part of that name below `model` and its first child, and makes the child a weapon hit box of the
/// `Weapon` kind, set up from the model, unless it is one. False, with a warning, when there is no such part or it has
/// no child.
template <class Weapon>
bool AddPlayerTakeDamageToFirstChildByName(Object& model, std::string_view targetName);

/// What the tool above does once it has found the part: returns the child, or none.
Ref<Object> ShowFirstChildOf(Object& model, std::string_view targetName);

template <class Weapon>
bool AddPlayerTakeDamageToFirstChildByName(Object& model, std::string_view targetName) {
    const auto child = ShowFirstChildOf(model, targetName);
    if (!child) return false;
    if (!child->Find<Weapon>()) child->Add<Weapon>().SetUpFromModel();
    Log::Info("Đã bật và add PlayerTakeDamage vào: {}", child->name());
    return true;
}

}  // namespace Dravik::WeaponTools
