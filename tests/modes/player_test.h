#pragma once

#include "art/layers.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "modes/shared/shared.h"
#include "tests/modes/mode_test.h"

namespace Shared {

/// A mode's real scene, with an empty yard far from its map for a test to build in.
class PlayerTest : public Common::ModeTest {
protected:
    static constexpr Vec3 Yard{-500, 0, 0};

    void Enter(const Common::ModeRecord& mode) {
        Open(mode);
        AddBlock({0, -1, 0}, {200, 2, 200});
    }

    /// `center` is measured from the yard.
    static Collider& AddBlock(Vec3 center, Vec3 size) {
        return NewObject("Block", Yard + center).SetLayer(Art::Layers::Ground).Add<BoxCollider>(size);
    }

    void Hold(Key key, float seconds) {
        Input::Device::SetKey(key, true);
        RunSeconds(seconds);
        Input::Device::SetKey(key, false);
    }

    /// Jumps at each of those frames, and returns the greatest height above the yard that `body` reaches.
    float HighestOf(const Transform& body, const std::function<void()>& jump, std::initializer_list<int> frames,
                    int frameCount) {
        float top = 0;
        for (int frame = 0; frame < frameCount; ++frame) {
            if (std::ranges::count(frames, frame)) jump();
            RunFrames();
            top = std::max(top, body.position().y - Yard.y);
        }
        return top;
    }
};

}  // namespace Shared
