#pragma once

#include "engine/physics/collider.h"
#include "modes/fendly/world/house.h"

namespace Fendly {

class fyBotController;

/// The five houses of the plaza, and the rivals who live in four of them.
class MapManager : public Component {
public:
    std::vector<Ref<House>> allHouse;  // the player's first
    std::vector<Ref<fyBotController>> allBots;

    Ref<House> GetPlayerHouse() const;

    /// Into the first free slot. Without one it tells the player so, and fails.
    bool TryPutZibbitToPlayerHouse(int type);

private:
    void OnStart() override { InitBot(); }
    void InitBot();
};

/// A box from which rivals pick places to go.
class BoxZone : public Component {
public:
    Ref<BoxCollider> boxCol;

    Vec3 GetRandomPosition() const;
};

/// Where rivals stroll.
class SafeZone : public BoxZone {};

/// Where rivals take a box.
class ZoneTranformerBox : public BoxZone {};

}  // namespace Fendly
