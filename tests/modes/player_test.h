#pragma once

#include "art/layers.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "hub/content/managers.h"
#include "services/services.h"
#include "tests/support/engine_test.h"

namespace Shared {

/// A mode's real scene, with an empty yard far from its map for a test to build in.
class PlayerTest : public Engine::EngineTest {
protected:
    using Vec3 = Engine::Vec3;
    static constexpr Vec3 Yard{-500, 0, 0};

    void Enter(const Common::ModeRecord& mode) {
        using namespace Engine;
        Build([&] {
            Scene& scene = NewObject().scene();
            Core::AddServices(scene);
            Common::AddHubManagers(scene);
        });
        Scenes::SetCatalogue({mode.scene});
        Scenes::Load(mode.scene.name, LoadMode::Single);
        RunSeconds(0.3f);
        AddBlock({0, -1, 0}, {200, 2, 200});
    }

    /// `center` is measured from the yard.
    static Engine::Collider& AddBlock(Vec3 center, Vec3 size) {
        return NewObject("Block", Yard + center).SetLayer(Art::Layers::Ground).Add<Engine::BoxCollider>(size);
    }

    void Hold(Engine::Key key, float seconds) {
        Engine::Input::Device::SetKey(key, true);
        RunSeconds(seconds);
        Engine::Input::Device::SetKey(key, false);
    }
};

}  // namespace Shared
