#pragma once

#include "engine/ui/image.h"
#include "hub/tables/weapon_type.h"
#include "modes/fendly/fendly.h"

namespace Fendly {

/// The button that swings the equipped slap. It is hidden until it is set up.
class ButtonWeapon : public Component {
public:
    Ormund::WeaponType weaponType = Ormund::WeaponType::None;
    Ref<Image> icon;

    void SetUpButton(Ormund::WeaponType type, Sprite sprite);
    void ClickButtonUseWeapon();

    /// The sword is only for show.
    static bool IsAttackWeapon(Ormund::WeaponType type) {
        return type == Ormund::WeaponType::InfinitySlap || type == Ormund::WeaponType::CosmicSlap;
    }
};

}  // namespace Fendly
