#pragma once

#include "modes/kelvora/kelvora.h"

namespace Engine {
class Drawable;
}

namespace Kelvora {

/// A trigger that becomes the restart point when the player first touches it. It faces the way on.
class CheckPoint : public Component {
public:
    int ID = 0;  // its index in the controller's list
    bool isComplete = false;
    std::vector<Ref<Drawable>> lights;  // green once reached

    /// Counts as reached when the restart point is here or higher.
    void SetInfo();

private:
    void OnStart() override { SetInfo(); }
    void OnTriggerEnter(Collider& other) override;
    void SetComplete(bool complete);
};

class CheckPointController : public Component {
public:
    std::vector<Ref<CheckPoint>> allCheckPoints;  // from the base upwards

    Transform& At(int index) const { return allCheckPoints.at(index)->transform(); }
};

}  // namespace Kelvora
