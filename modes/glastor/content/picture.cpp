#include "art/characters/character.h"
#include "art/level/level.h"
#include "art/ui/hues.h"
#include "modes/glastor/content/content.h"

namespace Glastor {

void BuildPicture(Object& root) {
    namespace Kit = Art::Level;
    const Material path{.color = Color::Hex(0xb9a58e), .pattern = Pattern::Bricks, .patternSize = 3};
    for (int i = 0; i < 4; ++i) {
        const float step = static_cast<float>(i);
        Kit::Block(root, "Slab", {3 - step * 3.2f, step * 1.2f, -step * 4}, {3, 1, 3}, path);
    }
    Kit::Arch(root, {-7, 3.6f, -13}, 0, 4, 4, "GO!", Art::Hue::Orange);
    Kit::Prop(root, "crate", {5, 0, -6});
    Kit::Prop(root, "balloon", {-12, 2, -20});
    Object& runner = root.AddChild("Runner", {0.6f, 1.7f, 0.5f}, Euler(6, -30, 8));
    runner.SetLocalScale(1.5f);
    Art::AddCharacter(runner, "Adventurer", Art::Moves::Rider);
}

PortraitSettings PictureView() {
    return {.yaw = 0,
            .pitch = 8,
            .fieldOfView = 42,
            .frame = Bounds{{-4, 0, -1}, {4, 6, 1}},
            .atmosphere = Art::Level::Sky("lagoon")};
}

}  // namespace Glastor
