#pragma once

#include "engine/render/camera.h"
#include "hub/hub.h"

namespace Common {

/// The farthest that a camera may stand from `origin` along `direction` (of length 1), up to `distance`, and still
/// keep 0.1 m from everything in `solids`, its near plane included; `distance` when nothing is in the way.
float ClearDistance(Vec3 origin, Vec3 direction, float distance, LayerMask solids);

/// Keeps its camera out of the solid scenery whatever moved it there (the rig, a zoom, a shake, a scripted move):
/// at the end of each frame the camera comes in towards its parent, the point that it turns about, until nothing
/// solid is between them.
class CameraClearance : public Component {
public:
    LayerMask solids;
    /// Metres that the camera keeps, where it can, from a wall beside it, by stepping aside: one that trails the player
    /// along a wall would have the wall fill half the view. With 0 it keeps only the line to the player clear.
    float sideRoom = 0;
    /// Metres from its parent under which a wall behind the camera, along its line, has it rise and look down on the
    /// player, so that a figure below the point it turns about stays whole on the screen as the wall brings it in.
    /// The camera held that near by its rig with no wall behind it stays as the rig put it. With 0 it only comes in.
    float closeIn = 0;
    /// Metres from the parent down to the middle of the player's figure, which the camera looks at when close in.
    float figureBelow = 0;
    /// Degrees below the horizon: where the player has turned the view up above this, to aim at something ahead, the
    /// camera stays as the rig put it.
    float aimingAbove = 0;

private:
    void OnEnable() override;
    Task Keep();
    void Clear();
    void StepAside(Vec3 pivot);
    void LookDown(Vec3 pivot, float wall);  // metres from the pivot to the wall behind the camera, or `closeIn`

    TaskHandle keeping;
    float aside = 0;                  // metres to the camera's right that it stands off the rig's line
    Vec3 restingAt{0}, steppedTo{0};  // its local positions before and after that, to tell whether the rig moved it
    Vec3 unraisedAt{0}, raisedTo{0};  // the same before and after it rose, close in
    Quat levelAs, tiltedTo;           // and its local rotations before and after it looked down
    bool raised = false;
};

/// Keeps `camera` out of `solids` and fades the ladders and characters in front of it.
void KeepInTheClear(Camera& camera, LayerMask solids);

}  // namespace Common
