#pragma once

#include "modes/pavrel/pavrel.h"

namespace Pavrel {

/// A niche in the side of the lane. While the player hides in it the camera looks on from above its back wall, out
/// over the lane where the enemies pass, or where the walls do not let it, in from the lane; as the player leaves it
/// looks the way it did before.
class NicheView : public Component {
public:
    float side = 1;                  // the lane's side that it opens from: -1 left, 1 right
    std::vector<Ref<Object>> signs;  // over it, hidden while the player is inside

    /// Degrees of pitch and yaw for the rig that see the player, whose rig turns about `pivot`, and the lane.
    Vec2 BestView(Vec3 pivot) const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Task Watch();
    void TurnTo(Vec2 view);

    TaskHandle watching;
    Tween turning;
    Vec2 before{0};  // the rig's pitch and yaw as the player came in
    Vec2 chosen{0};  // the last that it turned to
};

}  // namespace Pavrel
