#include "art/characters/character.h"
#include "art/level/scenery.h"
#include "art/ui/hues.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "hub/game_manager.h"
#include "hub/kit/camera/occluder_fade.h"
#include "modes/kelvora/camera/camera_controller.h"
#include "modes/kelvora/camera/intro_camera.h"
#include "modes/kelvora/content/content.h"
#include "modes/kelvora/content/layout.h"
#include "modes/kelvora/content/offers.h"
#include "modes/kelvora/content/rivals.h"
#include "modes/kelvora/content/tower.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/player/player_controller.h"
#include "modes/kelvora/progress/leaderboard.h"
#include "modes/kelvora/sound/audio_manager.h"
#include "modes/kelvora/traps/push_block.h"
#include "modes/kelvora/world/admin_command.h"
#include "modes/shared/leaderboard/board_display.h"

namespace Kelvora {

namespace {

/// Metres from the camera within which scenery that it swings past fills too much of the view to be left whole.
constexpr float ByTheEye = 2.5f;

void FillPool(kvObjectPool& pool) {
    pool.AllPlayers = PlayerTemplate;
    pool.allBots = BotTemplate;
    pool.botLookCount = static_cast<int>(Art::SkinNames().size());
    AddOfferTemplates(pool);
    pool.winPanel = WinPanelTemplate();
    pool.WarningPanel = HurtFlashTemplate();
}

void AddGameManager(Scene& scene) {
    auto& game = scene.Add("GameManager").Add<kv_GameManager>();
    FillPool(game.kvObjectPool);
    game.kvSpriteCollection = kvSpriteCollection::Make();
    game.rawShopOutfitData = ShopOutfitsFrom(Hub().rawCharacterTypeData);
    game.kv_AudioProfile = Data::Load("kelvora/sounds.json").As<kv_AudioProfile>();
    game.rawInterData = RawInterDataData::Load();
    game.object().Add<AudioManager>().audioSource = game.object().Add<AudioSource>();
}

void AddBoard(Object& map) {
    const Shared::BoardLook look{"Leaderboard", "TOP CLIMBERS", "trophy", Art::Hue::Blue};
    Shared::AddLeaderboard<kvLeaderBoardManager>(map, Layout::Leaderboard, look).abbreviatesScores = false;
}

/// What stands round the tower, once the tower is up.
void FinishMap(Object& map, const Tower& tower, kvGameController& level) {
    AddStands(map);
    level.checkPointController = tower.checkPoints;
    level.WinEffect = tower.fireworks;
    AddRivals(map, tower.route, level);
    level.gatePlayer = map.AddChild("Gate", Layout::FirstCorner);
    AddBoard(map);
    level.mapManager = map.Add<MapManager>();
    level.mapManager->allPushBlocks = map.FindAllInChildren<PushBlock>();
    Common::MarkSeeThrough(map, Common::CrownedProps);
    // The crown's points round the summit, which the camera swings past as the player walks the rim, and the statue
    // on its plinth in the middle, which stand between them when the camera looks across.
    Common::MarkSeeThrough(map, {"Pillar", "spire", "Plinth", "Statue"}, ByTheEye);
}

// The map is built in pieces, the tower a stage at a time, so that a load beside play spreads it over several frames.
void AddMap(Scene& scene, kvGameController& level) {
    Object& map = scene.Add("Map");
    map.Add<Environment>(Art::Level::Sky("candy"));
    scene.AddPart([&map] { AddPlaza(map); });
    scene.AddPart([&map] { AddSkyline(map); });
    scene.AddPart([&scene, &map, &level] {
        AddTower(scene, map, [&map, &level](const Tower& tower) { FinishMap(map, tower, level); });
    });
}

void AddCameras(Scene& scene, kvGameController& level) {
    constexpr float IntroSpeed = 55;  // metres a second
    level._CameraController = AddCameraRig(scene.Add("CameraRig"));
    level.introCameraController = AddIntroCamera(scene.Add("IntroCamera"), *level._CameraController->_MainCamera,
                                                 {Layout::IntroFlight.begin(), Layout::IntroFlight.end()}, IntroSpeed);
}

}  // namespace

void BuildScene(Scene& scene) {
    LayerNames::Set(Layout::CrownLayer, "KvCrown");
    AddGameManager(scene);
    auto& level = scene.Add("GameController").Add<kvGameController>();
    level.adminCommand = level.object().Add<kvAdminCommand>();
    AddMap(scene, level);
    // Pieces too, so that they are made after the map's, as they always were.
    scene.AddPart([&scene] { AddInterface(scene); });
    scene.AddPart([&scene, &level] { AddCameras(scene, level); });
}

}  // namespace Kelvora
