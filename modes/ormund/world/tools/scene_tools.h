#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "modes/ormund/ormund.h"
#include "modes/shared/combat/target.h"

// Pieces that a map carries for whoever builds and tries it. None of them changes play.
namespace Ormund {

class ZibbitMonster;

/// Every zibbit of the open scenes, gathered when the map is built, and a way to clear them all.
class DestroyZibbitInMap : public Component {
public:
    std::vector<Ref<ZibbitMonster>> zibbitMonsters;

    /// Gathers them, the inactive ones too.
    void Validate();

    /// Destroys each that is still there, then empties the list. Whatever held one lets go of it first: its slot is
    /// empty again and earns nothing, a rival that carried it has empty hands, and its pool forgets it.
    void DestroyAll();
};

/// A round marker for the map builder's view: it does nothing in play.
class Sphere : public Component {
public:
    float radius = 1;  // metres
    Color gizmoColor{1, 235.0f / 255, 4.0f / 255, 1};
};

/// Marks a text field as a physics tag, so that the map builder offers the tags in use rather than free text.
struct TagAttribute {};

/// A component with one tag field.
class TagSelectorExample : public Component {
public:
    [[no_unique_address]] TagAttribute selectedTagIsTag;
    std::string selectedTag;
};

/// A target that takes every hit and feels none of them: for trying a weapon without a rival.
class TestEnemy : public Component, public Shared::ITarget {
public:
    bool IsHitAttack() const override { return isHitAttack; }
    void SetHitAttack(bool isHit) override { isHitAttack = isHit; }
    void TakeDamage(Ref<Transform> /*attacker*/, bool /*isFromPlayer*/) override {}

private:
    bool isHitAttack = false;
};

}  // namespace Ormund
