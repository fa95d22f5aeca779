#include "art/layers.h"
#include "art/level/level.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/physics.h"
#include "hub/game_manager.h"
#include "hub/kit/camera/occluder_fade.h"
#include "modes/vannoch/content/content.h"
#include "modes/vannoch/content/layout.h"
#include "modes/vannoch/content/offers.h"
#include "modes/vannoch/content/rivals.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/pool.h"
#include "modes/vannoch/rivals/bot_spawner.h"
#include "modes/vannoch/world/tutorial_manager.h"
#include "modes/vannoch/world/waves/tsunami_spawner.h"
#include "modes/vannoch/world/zibbits/zibbit_spawner.h"

namespace Vannoch {

namespace {

Vh_GameController& AddManagers(Scene& scene) {
    Object& managers = scene.Add("VannochManager");
    auto& game = managers.Add<Vh_GameManager>();
    game.rawBotName67Data = Hub().commonRawBotNameData;
    game.Pool = managers.Add<Vh_pool>();
    AddTemplates(*game.Pool);

    Object& root = scene.Add("VannochLevel");
    auto& level = root.Add<Vh_GameController>();
    level.aiPlayerController = AddRivals(root);
    level.tsunamSpawnController = root.Add<Vh_TsunamSpawnController>();
    level.zibBitSpawnController = root.Add<Vh_ZibBitSpawnController>();
    level.tutorialManager = root.Add<Vh_TutorialManager>();
    level.tutorialManager->scrollingArrow = Shared::AddGuide(root);
    Shared::FromChestHeight(*level.tutorialManager->scrollingArrow);
    level.tutorialManager->HideTutorialArrow();
    level.ZibBitHolder = root.AddChild("Zibbits");
    level.BotHolder = root.AddChild("Rivals");
    level.EnemyHolder = root.AddChild("Waves");
    level.SkinRewardHolder = root.AddChild("Outfits");
    level.PlayerHolder = root.AddChild("PlayerHolder");
    return level;
}

/// It looks only a little down, so that the horizon and the waves on it stay in view.
Pavrel::pz_FollowPlayer& AddCamera(Scene& scene) {
    auto& rig = Pavrel::AddFollowRig(
        scene.Add("CameraRig", Layout::PlayerStart.position, Euler(17, Layout::PlayerStart.yaw, 0)));
    rig.minY = 5;
    rig.CameraCollider().dis_max = 11;
    rig.CameraCollider().heightOffset = Layout::PitDepth + 0.4f;  // from a pit it looks over the edge
    return rig;
}

/// While the village stands, the waves and the marks that run ahead of them do not pair with its walls and barriers,
/// which they pass through and nothing listens for. The setting is the whole world's, so it goes with the village.
class WavesPassWalls : public Component {
    static void Pair(bool pairs) {
        for (const int solid : {Art::Layers::Ground, Art::Layers::Barrier})
            Physics::SetLayersCollide(Art::Layers::Hazard, solid, pairs);
    }
    void OnEnable() override { Pair(false); }
    void OnDisable() override { Pair(true); }
};

void AddNavigation(Object& map) {
    auto& settings = map.Add<NavSurface>().settings;
    settings.layers = LayerMask::Of(Art::Layers::Ground, Art::Layers::Barrier);
    settings.bounds = Bounds{{-Layout::VillageHalfWidth, -Layout::PitDepth - 1, -Layout::VillageDepth},
                             {Layout::VillageHalfWidth, 2.1f, Layout::LaneLength + 6}};
}

}  // namespace

void BuildScene(Scene& scene) {
    auto& level = AddManagers(scene);
    level.followPlayer = AddCamera(scene);

    Object& map = scene.Add("Map");
    map.Add<Environment>(Art::Level::Sky(Layout::Sky));
    map.Add<WavesPassWalls>();
    level.mapController = map.Add<Vh_MapController>();
    AddVillage(map, level);
    AddHouses(map, level);
    Common::MarkSeeThrough(map, {"Lintel", "Beam"});  // over the houses' fronts, which the camera follows the player in
    Common::MarkSeeThrough(map, Common::CrownedProps);
    AddLane(map, level);
    AddWaveModelsAhead(map, level);
    AddMapOffers(map, level);
    AddSkyline(map);
    AddNavigation(map);

    AddInterface(scene.Add("VannochInterface"), level);
}

}  // namespace Vannoch
