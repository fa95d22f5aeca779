#pragma once

#include "art/effects/effects.h"
#include "engine/render/line_renderer.h"
#include "modes/shared/shared.h"

namespace Shared {

/// A band of marching arrows from the player to a target. It shows while it has both and its object is active.
class GuideArrow : public Component {
public:
    Ref<Transform> player;  // where it starts; unless set, its own object
    Ref<Transform> target;
    Ref<LineRenderer> line;
    float deltaDistance = Art::GuideArrowsPerMetre;  // arrows to the metre
    Vec3 startOffset{0, 0.3f, 0};
    Vec3 endOffset{0, 0.3f, 0};
    bool activeWithTarget = false;  // its object is active exactly while it has a target, from its start on

    void SetTarget(Ref<Transform> newTarget);
    void UpdateLineTarget();

private:
    void OnStart() override;
    void OnLateUpdate() override { UpdateLineTarget(); }
};

/// The house modes' way home: arrows 1.5 to the metre, from a metre above the player's feet to the target itself.
inline void FromChestHeight(GuideArrow& arrow) {
    arrow.deltaDistance = 1.5f;
    arrow.startOffset = {0, 1, 0};
    arrow.endOffset = {};
}

/// Adds a child "GuideArrow" with its line and that kind of arrow.
template <std::derived_from<GuideArrow> Arrow = GuideArrow>
Arrow& AddGuide(Object& parent) {
    Object& object = parent.AddChild("GuideArrow");
    auto& arrow = object.Add<Arrow>();
    arrow.line = Art::AddGuideArrow(object);
    return arrow;
}

}  // namespace Shared
