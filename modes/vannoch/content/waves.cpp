#include "art/layers.h"
#include "art/level/level.h"
#include "art/model/recipe.h"
#include "art/sound/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "modes/vannoch/content/content.h"
#include "modes/vannoch/content/layout.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/world/waves/tsunami_controller.h"
#include "modes/vannoch/world/waves/tsunami_proximity.h"
#include "modes/vannoch/world/waves/tsunami_spawner.h"

namespace Vannoch {

namespace {

constexpr std::string_view ModelFile = "vannoch/wave_models.json";

/// Lets a wave's model rise from the sea, heave on its way and collapse at the finish.
class Swell : public Component {
    void OnLateUpdate() override {
        constexpr float RiseDistance = 25, FallDistance = 14;  // metres
        const float z = transform().position().z;
        const float risen =
            Eased(Ease::OutBack, InverseLerp(Layout::WaveStart.z, Layout::WaveStart.z - RiseDistance, z));
        const float left =
            Eased(Ease::OutQuad, InverseLerp(Layout::WaveFinish.z, Layout::WaveFinish.z + FallDistance, z));
        const float heave = std::sin(4 * static_cast<float>(Time::Now()));
        transform().SetLocalScale({1, std::max(0.02f, risen * left * (1 + 0.05f * heave)), 1 - 0.06f * heave});
    }
};

/// Turns a wave to glass as it rolls over the camera, so that a player in a pit is not left blind.
class SeeThrough : public Component {
    void OnLateUpdate() override {
        constexpr float Clear = 13, Solid = 22;  // metres from the camera
        const auto camera = Camera::Main();
        if (!camera) return;
        const float distance = std::abs(camera->transform().position().z - transform().position().z);
        object().Get<MeshRenderer>().SetAlpha(Lerp(0.22f, 1.0f, InverseLerp(Clear, Solid, distance)));
    }
};

void AddSpray(Object& wave, float height, float speed) {
    wave.AddChild("Spray", {0, height, -3})
        .Add<ParticleSystem>(ParticleSettings{.rate = 26,
                                              .loops = true,
                                              .lifetime = {0.5f, 0.9f},
                                              .box = {Layout::WaveSize.x, 0, 2},
                                              .direction = {0, 1, -0.5f},
                                              .cone = 30,
                                              .speed = {speed / 2, speed},
                                              .gravity = 14,
                                              .followsObject = true,
                                              .shape = ParticleShape::Puff,
                                              .size = {1.2f, 2.6f},
                                              .endScale = 0.3f});
}

/// Rivals only look ten metres ahead, which is too late to reach a pit. They see this instead; it hits nobody.
void AddForerunner(Object& wave, float metresAhead) {
    Art::Level::Zone(wave, "Forerunner", {0, Layout::WaveClearance, -metresAhead}, {Layout::WaveSize.x, 3, 0.5f})
        .SetTag(Tags::Wave)
        .SetLayer(Art::Layers::Hazard);
}

Art::RecipeBook& WaveModels() {
    return Art::RecipeBook::Load(ModelFile);
}

/// Built as the first wave of its kind came, a wave's model took a millisecond or more of that frame, and a dozen
/// kinds come one by one. The first wave, which comes behind the loading panel, still builds its own; the others are
/// built after it, one a frame, long before the next wave.
class WaveModelsAhead : public Component {
public:
    Ref<Vh_TsunamSpawnController> spawner;

private:
    void OnStart() override { RunRoutine(BuildAll()); }

    Task BuildAll() {
        std::vector<std::string> kinds;
        for (const VhRawEnemyData& row : Game().rawEnemyDataData.vhRawEnemyDatas)
            kinds.push_back(EnumName(row.EnemyType));
        // Not in the first wave's frame, which already builds one.
        co_await Until([this] { return !spawner || !spawner->ActiveEnemies().empty(); });
        co_await NextFrame();
        for (const std::string& kind : kinds) {
            // A kind without a model is told of when such a wave is made.
            if (!WaveModels().Has(kind)) continue;
            WaveModels().Get(kind);
            co_await NextFrame();
        }
    }
};

}  // namespace

Object& AddWaveModel(Object& parent, EnemyType type) {
    Object& model = parent.AddChild("Model", {}, Yaw(180));
    auto& renderer =
        model.Add<MeshRenderer>(WaveModels().Get(EnumName(type)).near, Material{.gloss = 0.2f, .fogged = false});
    renderer.castsShadow = false;
    return model;
}

void AddWaveModelsAhead(Object& map, Vh_GameController& level) {
    map.Add<WaveModelsAhead>().spawner = level.tsunamSpawnController;
}

Template<TsunamiController> WaveTemplate(EnemyType type) {
    constexpr float Forewarning = 2;  // seconds
    const auto* row = FindRow(Game().rawEnemyDataData.vhRawEnemyDatas, &VhRawEnemyData::EnemyType, type);
    if (!row) return {};
    return {"TsunamiWave", [type, speed = row->EnenmySpeed](Object& root) -> TsunamiController& {
                root.SetTag(Tags::Wave).SetLayer(Art::Layers::Hazard);
                root.Add<BoxCollider>(Layout::WaveSize, Axis::Up * (Layout::WaveSize.y / 2 + Layout::WaveClearance))
                    .SetTrigger();
                AddWaveModel(root, type).Add<Swell>().object().Add<SeeThrough>();
                AddSpray(root, 0.5f, 12);
                AddForerunner(root, Forewarning * static_cast<float>(speed));

                auto& rumble = root.Add<AudioSource>();
                rumble.clip = Art::Sound("rumble");
                root.Add<Vh_TsunamiProximity>()._audioSource = rumble;
                auto& wave = root.Add<TsunamiController>();
                wave.EnemyType = type;
                return wave;
            }};
}

}  // namespace Vannoch
