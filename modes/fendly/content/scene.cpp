#include "art/characters/character.h"
#include "art/layers.h"
#include "art/level/level.h"
#include "engine/nav/nav_surface.h"
#include "engine/render/camera.h"
#include "hub/kit/camera/occluder_fade.h"
#include "modes/fendly/camera/camera_controller.h"
#include "modes/fendly/content/content.h"
#include "modes/fendly/content/layout.h"
#include "modes/fendly/content/offers.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/player/player_controller.h"

namespace Fendly {
namespace {

Template<fyEffect> EffectTemplate(EffectType type) {
    // Those that their users enlarge, or tip over, are made smaller and tipped back.
    static const std::map<EffectType, Shared::EffectRecipe> recipes{
        {EffectType::collect, {.name = "collect", .seconds = 0.6f}},
        {EffectType::rollLight, {.name = "draw_light", .seconds = 2.5f, .scale = 0.5f}},
        {EffectType::smoke, {.name = "smoke", .seconds = 2.2f, .scale = 0.6f}},
        {EffectType::rollSmoke, {.name = "smoke", .seconds = 0.4f}},
        {EffectType::won, {.name = "win", .seconds = 1, .turn = Euler(90, 0, 0), .scale = 0.2f}}};
    return Shared::EffectTemplate(recipes.at(type));
}

void AddManager(Scene& scene) {
    auto& manager = scene.Add("GameManager").Add<fyGameManager>();
    fyPool& pool = manager.fyPool;
    pool.PlayerPrefabs = PlayerTemplate;
    pool.allZibbits = ZibbitTemplate;
    pool.AllNpcs = GuardTemplate;
    pool.allBots = BotTemplate;
    pool.botLookCount = static_cast<int>(Art::SkinNames().size());
    pool.effectDict = EffectTemplate;
    AddOfferTemplates(manager);
    AddProgressPanels(manager.fyPoolUI);
}

fyGameController& AddController(Scene& scene) {
    Object& root = scene.Add("GameController");
    auto& controller = root.Add<fyGameController>();
    controller.pointSpawn = root.AddChild("PointSpawn", Layout::Spawn.position, Yaw(Layout::Spawn.yaw));
    controller.pointA = root.AddChild("PointA", Layout::RideStart);
    controller.pointB = root.AddChild("PointB", Layout::RideEnd);
    controller.SkinRewardHolder = root.AddChild("SkinRewardHolder");
    controller.zibbitRandomRenderer = Art::Level::Emblem(root, "DrawPicture", {}, {}, 2.4f);
    controller.zibbitRandomRenderer->sortingOrder = 1;
    controller.zibbitRandomRenderer->fadesNearEye = false;  // the caught close-up looks at it from a few metres
    controller.zibbitRandomRenderer->object().SetActive(false);
    return controller;
}

}  // namespace

void BuildScene(Scene& scene) {
    using namespace Layout;
    AddManager(scene);
    auto& controller = AddController(scene);
    auto& ui = AddInterface(scene.Add("Interface"), controller);
    controller._CameraController = AddCameraRig(scene.Add("CameraRig"));

    // The map is built in pieces, so that a load beside play spreads it over a few frames. They are few and large: the
    // whole of it, navigation mesh and all, must be ready before the loading panel lets the mode wake.
    Object& map = scene.Add("Map");
    map.Add<Environment>(Art::Level::Sky("meadow"));
    scene.AddPart([&map, &controller] { AddPlaza(map, controller); });
    scene.AddPart([&map, &controller] { AddRoad(map, controller); });
    scene.AddPart([&map, &controller, &ui] {
        AddMapOffers(map, controller);
        AddNextStep(*ui.ingamePanel, map);
        Common::MarkSeeThrough(map, {"Lintel"});  // over the lodges' doors, which the camera follows a guard through
        Common::MarkSeeThrough(map, Common::CrownedProps);
        map.Add<NavSurface>().settings = {
            .layers = LayerMask::Of(Art::Layers::Ground, Art::Layers::Barrier),
            .bounds = Bounds{{-PlazaHalfWidth, -1, -PlazaDepth}, {PlazaHalfWidth, 4, RoadLength}}};
    });
}

}  // namespace Fendly
