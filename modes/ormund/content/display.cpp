#include "art/level/fixtures.h"
#include "art/level/terrain.h"
#include "art/zibbits/zibbit.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "hub/content/kit.h"
#include "hub/kit/progress_reward.h"
#include "modes/ormund/content/content.h"
#include "modes/ormund/content/layout.h"
#include "modes/ormund/interface/display/zibbit_model.h"
#include "modes/ormund/world/game_controller.h"

namespace Ormund {

Template<ZibbitModel> ZibbitModelTemplate(ZibbitType type) {
    if (type == ZibbitType::None) return {};
    return {fmt::format("{}Model", EnumName(type)), [type](Object& root) -> ZibbitModel& {
                Art::AddZibbit(root, Art::ZibbitLook::Parse(EnumName(type)));
                auto& model = root.Add<ZibbitModel>();
                model.type = type;
                // The offer's ring and its count; the model stands at twice its size on it, and so does the pad.
                Object& offer = root.AddChild("Offer");
                const auto pad = Art::Level::Pad(offer, "Pad", {},
                                                 {.color = Color::Hex(0xffb21e), .diameter = 2, .labelHeight = 2.4f});
                auto& ring = offer.Add<Lunvik::ProgressReward>();
                ring.sprite = pad.ring;
                ring.txtInfoReward = pad.label;
                model.progressReward = ring;
                root.Add<BoxCollider>(Vec3{1.6f, 1.5f, 1.6f}, Vec3{0, 0.75f, 0}).SetTrigger();
                return model;
            }};
}

void AddDisplayModels(Object& map, GameController& root) {
    // The book's turntable, far out beyond the fence, with a camera of its own that draws over the main one while
    // the book shows it close up. The model stands left of the middle, where a swipe turns it.
    Object& stand = map.AddChild("Turntable", Layout::TurntableSpot);
    Art::Level::Drum(stand, "Plinth", {0, 0.6f, 0}, 3.2f, 0.6f, {.color = Color::Hex(0x4f7cff)});
    auto& turntable = stand.Add<RenderModelManager>();
    turntable.modelParent = stand.AddChild("Top", {0, 0.6f, 0});
    const Vec3 eye{-1.5f, 2.1f, 6.6f}, target{0, 1.2f, 0};
    turntable.cameraModel = Shared::AddCloseUpCamera(stand, "Camera", eye, target + Vec3{-1.5f, 0, 0});
    root._renderModelManager = turntable;

    auto& offer = map.AddChild("UpgradePointSpawner").Add<SpawnZibbitForUpgrade>();
    offer.type = ZibbitType::BombardiroCrocodilo;  // the kind that the offer beside the upgrade stand shows
    root._spawnZibbitForUpgrade = offer;
}

}  // namespace Ormund
