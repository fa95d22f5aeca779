/*
 * Assembles the mode's scene in a fixed order. The collision layer is set up first, then the game
 * manager with its pool of templates and its data tables. The game controller, its spawn points,
 * the interface, the map and the camera follow, and the map takes a count from the tables that the
 * manager has just loaded.
 */
#include "art/characters/character.h"
#include "engine/render/environment.h"
#include "hub/game_manager.h"
#include "modes/dravik/camera/camera_controller.h"
#include "modes/dravik/content/content.h"
#include "modes/dravik/content/layout.h"
#include "modes/dravik/content/offers.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/world/admin_command.h"

namespace Dravik {

namespace {

void FillPool(Dk_ObjectPooling& pool) {
    // The player, bot and coin entries keep the function itself, because those templates depend on
    // a skin, look or type chosen later. The zibbit, gas and jetpack templates take no argument
    // and are made once here.
    pool.AllPlayers = PlayerTemplate;
    pool.allBots = BotTemplate;
    // Looks are indices into SkinNames, so valid ones run from 0 to this count minus 1.
    pool.botLookCount = static_cast<int>(Art::SkinNames().size());
    pool.Zibbit = ZibbitTemplate();
    pool.coinPrefabs = CoinTemplate;
    pool.gas = GasTemplate();
    pool.jetpack = JetpackTemplate();
    AddOfferTemplates(pool);
}

Dk_GameManager& AddGameManager(Scene& scene) {
    auto& game = scene.Add("GameManager").Add<Dk_GameManager>();
    FillPool(game.DkObjectPooling);
    game.spriteCollection = Dk_SpriteCollection::Make();
    game.gameConfig = Dk_GameConfig::Load();
    const ZibbitTables tables = ZibbitTables::Load();
    game.rawCollectionData = tables.book;
    game.rawSpawnLoopData = tables.walking;
    game.rawSpawnRandomOnMapData = tables.standing;
    game.rawSpawnZibbitVipData = tables.vip;
    game.rawRarityStyleData = tables.styles;
    game.rawInterData = RawInterDataData::Load();
    // Bot names come from the hub's shared data, so the hub must have them before the scene is
    // built.
    game.rawNameAiData = Hub().commonRawBotNameData;
    game.audioProfile = Data::Load("dravik/sounds.json").As<Dravik_AudioProfile>();
    return game;
}

}  // namespace

void BuildScene(Scene& scene) {
    NameZibbitBodyLayer();
    const Dk_GameManager& manager = AddGameManager(scene);
    Object& root = scene.Add("GameController");
    auto& game = root.Add<Dk_GameController>();
    game.dkAdminCommand = root.Add<dkAdminCommand>();
    game.pointSpawn = root.AddChild("PointSpawn", Layout::Start.position + Vec3{0, 0.1f, 0});
    game.pointRocket = root.AddChild("PointRocket", Layout::Rocket.position + Vec3{5, 0.1f, -5});
    AddInterface(scene);
    AddMap(scene, game, static_cast<int>(manager.rawSpawnRandomOnMapData.rawSpawnRandomOnMaps.size()));
    game._CameraController =
        AddCameraRig(scene.Add("CameraRig"), scene.Add("ShopView", Layout::ShopView, Euler(0, 180, 0)));
}

}  // namespace Dravik
