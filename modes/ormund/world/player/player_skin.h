#pragma once

#include <map>
#include <string>

#include "art/characters/character.h"
#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/combat/weapon.h"

namespace Ormund {

/// The looks that a player model can be painted in, by skin type. Body and face are painted together, so one name
/// serves both.
struct MaterialCollection {
    std::map<CharacterType, std::string> charBodyMaterialDict;

    /// Every skin type under its own look.
    static MaterialCollection AllSkins();
};

/// On a player model: what it is painted as, and the weapons in its hands. It can be painted as another skin in place,
/// so that whatever the character holds or does goes on.
class PlayerSkin : public Component {
public:
    Ref<Art::Character> character;
    Ref<Shared::WeaponRack> playerAnimation;  // the hands, and the swing's events
    Ref<Object> headFace;  // a head of its own, worn instead of the painted one by the three skins that light up
    CharacterType characterType{};
    MaterialCollection materialCollection = MaterialCollection::AllSkins();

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

    /// Paints the model as that skin. Without a model nothing changes.
    virtual void ChangeSpecificMaterial(CharacterType type);

    /// The three skins whose heads are not painted on: a keyboard, a music box and a pumpkin.
    static bool HasOwnHead(CharacterType type);

private:
    void ResetPose() const;
};

}  // namespace Ormund
