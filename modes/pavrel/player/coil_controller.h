#pragma once

#include "modes/pavrel/pavrel.h"

namespace Pavrel {

class Player;

/// Turns the equipped coils, doubled speed and a Flash skin into speed and jump height.
class CoilController : public Component {
public:
    float flashSkinSpeedBonus = 5;  // metres a second

    void Init(Ref<Player> wearer) { player = wearer; }

    /// From scratch: nothing adds up between calls.
    void ApplyCoilBuffs();

    /// For trying coils out: worn at once, without buying and without saving.
    void Debug_AddCoil(CoilType coil);
    void Debug_ClearCoils();

private:
    Ref<Player> player;
};

}  // namespace Pavrel
