#pragma once

#include "modes/pavrel/pavrel.h"

namespace Engine {
class WorldText;
}

namespace Pavrel {

/// The sign before a gap. It is read while the player runs towards it, and it fades away as the player comes near,
/// before it would stand over the player and the gap's edge; behind the player it stays away.
class GapSign : public Component {
public:
    static constexpr float ShownFrom = 8, GoneAt = 4;  // metres ahead of the player along the lane

    Ref<WorldText> label;

    /// 1 while it is shown, 0 once it is gone.
    float Shown() const;

private:
    void OnLateUpdate() override;
};

}  // namespace Pavrel
