#pragma once

#include <vector>

#include "art/characters/character.h"
#include "modes/ormund/interface/data/material_collection.h"
#include "modes/shared/combat/weapon.h"

namespace Ormund {

/// On a player model: what it is painted as, and what its hands hold. It can be painted as another skin in place, so
/// that whatever the character holds or does goes on.
class PlayerSkin : public Component {
public:
    Ref<Art::Character> character;
    Ref<Shared::WeaponRack> playerAnimation;  // the swing's events, and the hit volume that they switch
    Ref<Object> headFace;  // a head of its own, worn instead of the painted one by the three skins that light up
    CharacterType characterType{};

    /// What the hands can hold, by `WeaponType` value: nothing at all for `None`, a trap while it is placed.
    std::vector<Ref<Object>> weaponList;

    WeaponType weaponType = WeaponType::Sword;  // what `TestChangeWeapon` puts into the hands
    MaterialCollection materialCollection = MaterialCollection::AllSkins();

    /// Shows that one alone. One that has a hit volume becomes the one that the swing switches; a trap leaves the
    /// last weapon's there.
    void SetActiveWeapon(WeaponType type);
    void DisiableAllWeapon();

    /// Empty hands, and the pose of one who holds no weapon: the carrying pose while a zibbit rides on him.
    void ResetPlayerStatus();

    /// The sword in the hands, with the same pose.
    void SetPlayerSwordInfo();

    /// Chooses the swing, a man's or a woman's, by the skin type.
    void SetCharacterType(CharacterType type);
    void SetType(CharacterType type) { characterType = type; }
    void SetActiveObject() {}

    /// Paints the model as that skin, from the mode's looks. Without a model, or a look for it, nothing changes.
    virtual void ChangeSpecificMaterial(CharacterType type);

    /// The same from the skin's own looks.
    void ChangeSpecificMaterial2(CharacterType type);

    /// A frame from now, paints the model as `type` from the mode's looks, or from its own: so long as they have a look
    /// for the skin that it shows then, which the caller sets first with `SetType`.
    void SetCharacterMaterial(CharacterType type);
    void SetCharacterMaterial2(CharacterType type);

    /// Puts `weaponType` into the hands.
    void TestChangeWeapon() { SetActiveWeapon(weaponType); }

    /// The three skins whose heads are not painted on: a keyboard, a music box and a pumpkin.
    static bool HasOwnHead(CharacterType type);

private:
    void ResetPose() const;
    void Paint(const MaterialCollection& looks, CharacterType type);
    Task PaintNextFrame(bool ownLooks, CharacterType type);
};

/// The skin of the girls' figures. It paints and arms them as any other.
class GirlSkin final : public PlayerSkin {};

}  // namespace Ormund
