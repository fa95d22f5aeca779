#pragma once

#include "modes/vannoch/vannoch.h"

namespace Art {
class Character;
}

namespace Vannoch {

class Coil;
class Player;
class Vh_MeleeWeapon;
class Vh_PlayerWeapon;

Template<Player> PlayerTemplate(CharacterType skin);

/// Empty for `None`, and for the hook.
Template<Vh_MeleeWeapon> SlapTemplate(SlapType slap);
Template<Coil> CoilTemplate(CoilType coil);

/// Gives `root` a weapon that is held in the character's right hand.
Vh_PlayerWeapon& AddWeapon(Object& root, Art::Character& character);

}  // namespace Vannoch
