/*
 * Builds a small staged course as a picture and gives the settings for viewing it. BuildPicture
 * hangs blocks, an arch, clouds and two posed characters under the root it is given, and
 * PictureView returns the angle, frame and sky. Both take their look from LookOf(1), so floor and
 * sky match.
 */
#include "art/characters/character.h"
#include "art/ui/hues.h"
#include "engine/render/portrait.h"
#include "modes/quarrow/content/content.h"
#include "modes/quarrow/content/course.h"

namespace Quarrow {

void BuildPicture(Object& root) {
    const CourseLook& look = LookOf(1);
    const Material paint{.color = look.floor, .pattern = look.pattern, .patternSize = 3};
    for (int i = 0; i < 5; ++i) {
        // Each block moves by (3.2, 0.6, -4): the first is at (-5, 0, 0) and the last at (7.8,
        // 2.4, -16), just short of the arch.
        const float step = static_cast<float>(i);
        Kit::Block(root, "Floor", {-5 + 3.2f * step, 0.6f * step, -4 * step}, {3, 1, 3}, paint);
    }
    Kit::Arch(root, {8, 3.2f, -18}, -20, 5, 4, "FINISH", Art::Hue::Yellow);
    for (const Vec3& place : {Vec3{-14, -6, -30}, Vec3{16, 8, -50}}) Kit::Prop(root, "cloud", place);

    Object& runner = root.AddChild("Runner", {-1.4f, 1.9f, -1.5f}, Euler(-10, -30, 8));
    runner.SetLocalScale(1.5f);
    Art::AddCharacter(runner, "Kitty").animator->SetBool("IsJump", true);
    Object& rival = root.AddChild("Rival", {2.2f, 2.3f, -6}, Euler(0, -20, 0));
    Art::AddCharacter(rival, "DevilClown").animator->SetBool("IsMove", true);
}

PortraitSettings PictureView() {
    return {.yaw = 0,
            .pitch = 6,
            .fieldOfView = 42,
            .frame = Bounds{{-5, 0, -2}, {5, 5, 1}},
            .atmosphere = Kit::Sky(LookOf(1).sky)};
}

}  // namespace Quarrow
