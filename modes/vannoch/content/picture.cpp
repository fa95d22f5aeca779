/*
 * Composes a small scene from the mode's own models, a shrunken wave behind three enlarged
 * runners, and supplies the camera view that frames it.
 */
#include "art/level/level.h"
#include "hub/mode_record.h"
#include "modes/vannoch/content/content.h"
#include "modes/vannoch/content/layout.h"
#include "modes/vannoch/data/sprite_collection.h"

namespace Vannoch {

void BuildPicture(Object& root) {
    Art::Level::Ground(root, {-60, -60}, {60, 30}, {.color = Color::Hex(0xfbdf9c), .pattern = Pattern::Speckle});
    Object& wave = AddWaveModel(root.AddChild("Wave", {-1, 0, -5}, Yaw(190)), EnemyType::Enemy2);
    wave.SetLocalScale(0.45f);
    const auto addRunner = [&](ZibbitType type, Vec3 position, float yaw) {
        Object& runner = root.AddChild("Runner", position, Yaw(yaw));
        runner.SetLocalScale(1.8f);
        Art::AddZibbit(runner, LookOf(type));
    };
    addRunner(ZibbitType::TimCheese, {-5.4f, 0, 2.5f}, -15);
    addRunner(ZibbitType::PipiKiwi, {0, 0, 3.5f}, 10);
    addRunner(ZibbitType::SalaminoPenguino, {5.4f, 0, 2.5f}, 25);
    Art::Level::Prop(root, "palm", {10, 0, -2});
}

PortraitSettings PictureView() {
    // The frame reaches from x = -7 to 7, which leaves 1.6 beyond the middles of the outer runners
    // at 5.4. Move them out or enlarge them, and the frame has to grow too.
    return {.yaw = 8,
            .pitch = 6,
            .fieldOfView = 40,
            .frame = Bounds{{-7, 0, 0}, {7, 8, 3}},
            .atmosphere = Art::Level::Sky(Layout::Sky)};
}

}  // namespace Vannoch
