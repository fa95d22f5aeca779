#pragma once

#include "hub/hub.h"

namespace Engine {
class LineRenderer;
}

namespace Common {

/// A line over the heads from the player to a target, with an arrow head near the target's end. It shows while it
/// has both. Its arrows keep their size however far the target is.
class ArrowToTarget : public Component {
public:
    static constexpr float Height = 2;     // metres above both ends
    static constexpr float HeadAt = 0.9f;  // of the way from the player
    Ref<Transform> player;
    Ref<Transform> target;
    AnyTemplate arrowHeadPrefab;  // optional; points along its +Z
    Ref<LineRenderer> line;       // unless set, that of its object
    Ref<Object> arrowHead;

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

}  // namespace Common
