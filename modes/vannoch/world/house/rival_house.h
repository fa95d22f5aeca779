#pragma once

#include "modes/vannoch/world/house/slot.h"

namespace Vannoch {

/// What brings zibbits to a rival's house.
class IHomecomer {
public:
    /// It has walked into a rival's house, not necessarily its own.
    virtual void OnHouseEntered() = 0;

protected:
    virtual ~IHomecomer() = default;
};

/// A rival's house. It begins with a few slots open and filled, so that it looks lived in. It earns nothing.
class AIHouseGenerator : public Component {
public:
    int houseID = 0;
    std::vector<Ref<Slot>> aiSlots;  // one whose object is inactive is closed
    Ref<WorldText> nameplate;        // for its rival's name
    int minZibbits = 4;
    int maxZibbits = 5;

    void GenerateHouse();
    void SpawnRandomMonster(Slot& slot);

private:
    void OnStart() override { Run(SetUp()); }
    void OnTriggerEnter(Collider& other) override;
    Task SetUp();
};

}  // namespace Vannoch
