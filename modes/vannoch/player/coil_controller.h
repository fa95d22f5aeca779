#pragma once

#include <map>

#include "modes/vannoch/vannoch.h"

namespace Vannoch {

class Player;

/// On the model of a coil.
class Coil : public Component {
public:
    CoilType coilType{};
};

struct CoilAnchor {
    CoilType CoilID{};
    Ref<Transform> ModelHolder;
};

/// Turns the equipped coils, the speed booster and the outfit into speed and jump height, and shows the coils.
class Vh_CoilController : public Component {
public:
    float flashSkinSpeedBonus = 5;        // metres a second
    std::vector<CoilAnchor> coilAnchors;  // a coil without one of its own takes the first

    void Init(Ref<Player> wearer);

    /// For after any change to what it counts.
    void ApplyCoilBuffs();

    /// Neither saves.
    void Debug_AddCoil(CoilType type);
    void Debug_ClearCoils();

private:
    void RefreshCoilModels();
    void SpawnCoilModel(CoilType type);

    Ref<Player> player;
    std::map<CoilType, Ref<Coil>> spawnedCoilModels;
};

/// Whether the outfit that is worn is one of the three that run faster.
bool WearsFlashSkin();

}  // namespace Vannoch
