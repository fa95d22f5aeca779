/*
 * Poses two still scenes under a given root and sets the camera view for them. Both start from the
 * same climb with a leaping runner, given a different slab material and character skin, and then
 * add their own props around it. Positions are fixed by hand, so the climb, the props and the
 * view's frame have to be changed together.
 */
#include "art/characters/character.h"
#include "art/level/level.h"
#include "art/ui/hues.h"
#include "modes/glastor/content/content.h"

namespace Glastor {

namespace {

namespace Kit = Art::Level;

/// Four slabs climbing away to the left, and a runner leaping up them.
void AddClimb(Object& root, const Material& slab, std::string_view skin) {
    for (int i = 0; i < 4; ++i) {
        const float step = static_cast<float>(i);
        // The last slab, i = 3, lands at x = 3 - 9.6 = -6.6, y = 3.6, z = -12. The arch and the
        // lamp are placed at that same height of 3.6, so a new step size means moving them too.
        Kit::Block(root, "Slab", {3 - step * 3.2f, step * 1.2f, -step * 4}, {3, 1, 3}, slab);
    }
    Object& runner = root.AddChild("Runner", {0.6f, 1.7f, 0.5f}, Euler(6, -30, 8));
    runner.SetLocalScale(1.5f);
    Art::AddCharacter(runner, skin, Art::Moves::Rider);
}

}  // namespace

void BuildToyTownPicture(Object& root) {
    AddClimb(root, {.color = Color::Hex(0x8fd16a), .pattern = Pattern::Checker, .patternSize = 3}, "CuteUnicorn");
    Kit::Arch(root, {-7, 3.6f, -13}, 0, 4, 4, "GO!", Art::Hue::Red);
    Kit::Prop(root, "tree", {6, 0, -9});
    Kit::Prop(root, "flowers", {4.5f, 0, -3});
    Kit::Prop(root, "balloon", {-12, 2, -20});
}

void BuildRobotYardPicture(Object& root) {
    AddClimb(root, {.color = Color::Hex(0xb9a58e), .pattern = Pattern::Bricks, .patternSize = 3}, "Mecha_Noob");
    // The yard's robot, on guard beside the climb, its two cannons on the runner.
    Object& robot = root.AddChild("Robot", {-4.2f, 0, -3}, Euler(0, -20, 0));
    robot.SetLocalScale(1.3f);
    const Material steel{.color = Color::Hex(0x6f7d8c)};
    Kit::Block(robot, "Base", {0, 1.2f, 0}, {2, 1.2f, 2}, {.color = Colors::Gray});
    Kit::Block(robot, "Body", {0, 3, 0}, {2.4f, 1.6f, 1.6f}, {.color = Art::Hue::Orange, .pattern = Pattern::Studs});
    Kit::Block(robot, "Head", {0, 4, 0}, {1.2f, 1, 1.1f}, steel);
    for (const float side : {-1.0f, 1.0f}) {
        // At z 0.56 the eyes stand just proud of the head, whose half depth is 0.55; flush faces
        // would flicker.
        Kit::Block(robot, "Eye", {side * 0.3f, 3.75f, 0.56f}, {0.25f, 0.25f, 0.05f}, {.color = Art::Hue::Red});
        Kit::Block(robot, "Cannon", {side * 1.5f, 2.9f, 0.3f}, {0.6f, 0.6f, 1.4f}, steel);
    }
    Kit::Prop(root, "crate", {2.5f, 0, -9});
    Kit::Prop(root, "lamp", {-6, 3.6f, -11});
}

// The frame covers z from -1 to 1, round the runner; the farther slabs and the props lie behind it
// as background.
PortraitSettings PictureView() {
    return {.yaw = 0,
            .pitch = 8,
            .fieldOfView = 42,
            .frame = Bounds{{-4, 0, -1}, {4, 6, 1}},
            .atmosphere = Art::Level::Sky("lagoon")};
}

}  // namespace Glastor
