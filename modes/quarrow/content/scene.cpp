/*
 * Assembles the mode's long-lived scene: sky, game manager, controller, camera rig and interface.
 * BuildScene makes the scene current before it adds anything, then has AddGameManager load the
 * tables and fill the pool, and last wires the managers into the controller's fields. The same
 * LookOf(1) that dresses the picture gives the sky.
 */
#include "art/level/level.h"
#include "engine/render/environment.h"
#include "modes/quarrow/agents/agents_manager.h"
#include "modes/quarrow/camera/camera_controller.h"
#include "modes/quarrow/content/content.h"
#include "modes/quarrow/content/course.h"
#include "modes/quarrow/game_controller.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/levels/level_scene_manager.h"
#include "modes/quarrow/offers/map_offers.h"
#include "modes/quarrow/progress/collection.h"
#include "modes/quarrow/sound/audio_manager.h"
#include "modes/shared/hud/particle_image_controller.h"

namespace Quarrow {
namespace {

// Sets the pool's templates and appends one agent type for each CharacterType value. It appends
// without clearing, so a second call on the same pool would list each skin twice.
void FillPool(ObjectPool& pool) {
    pool.Players = PlayerTemplate;
    pool.Agents = AgentTemplate;
    pool.effects = EffectTemplate;
    pool._ZibbitModels = ZibbitModelTemplate;
    for (const CharacterType skin : EnumValues<CharacterType>()) pool.agentTypes.push_back(skin);
}

void AddGameManager(Scene& scene) {
    auto& game = scene.Add("GameManager").Add<GameManager>();
    FillPool(game.objectPool);
    game.gameConfig = GameConfig::Load();
    game.rawNameAiData = RawNameAiCollectionData::Load();
    game.rawQWZibbitData = RawQWZibbitData::Load();
    game.rawQWCashShopData = RawQWCashShopData::Load();
    game.rawPetData = RawPetData::Load();
    game.rawInterData = RawInterDataData::Load();
    // The file is loaded once and read as two shapes: the QW_AudioProfile here and the clips by
    // SoundType below, so it has to satisfy both.
    const Data sounds = Data::Load("quarrow/sounds.json");
    game.qw_AudioProfile = sounds.As<QW_AudioProfile>();
    auto& audio = game.object().Add<AudioManager>();
    audio._audioSource = game.object().Add<AudioSource>();
    audio._audioBG = game.object().Add<AudioSource>();  // silent: the hub plays the courses' music
    audio._audioClips = sounds.As<GameAudioProfile<SoundType>>();
    game.object().Add<RewardHandler>();
}

}  // namespace

void BuildScene(Scene& scene) {
    // The player, the pools' copies and the runners belong to this scene, and outlive every course.
    Scenes::SetCurrent(scene);
    scene.Add("Sky").Add<Environment>(Art::Level::Sky(LookOf(1).sky));
    AddGameManager(scene);
    auto& controller = scene.Add("GameController").Add<GameController>();
    // These four managers sit on the controller's own object, while the camera rig gets an object
    // of its own.
    controller.levelSceneManager = controller.object().Add<qw_LevelSceneManager>();
    controller.agentsManager = controller.object().Add<AgentsManager>();
    controller.collectionManager = controller.object().Add<ZibbitCollectionManager>();
    controller.skinManager = controller.object().Add<SkinManager>();
    controller.cameraController = AddCameraRig(scene.Add("CameraRig"));
    AddInterface(scene);
    // Fetched after AddInterface, so an instance that the interface brings into being is already
    // there to be found.
    controller.particleImageController = ParticleImageController::Instance();
}

}  // namespace Quarrow
