#pragma once

#include "engine/render/world_sprite.h"
#include "engine/ui/world_text.h"
#include "hub/hub.h"

namespace Common {

/// A ring on the ground that fills while the player stands on a spot. Its owner says when it fills and what a full
/// ring means. `AddProgressRing` builds either kind.
class ProgressRing : public TickableBehaviour {
public:
    static constexpr float Empty = 360;  // degrees

    Ref<Drawable> sprite;
    Signal<> action;  // heard when the ring is full
    bool isFill = false;
    float speed;  // degrees a second

    /// `Empty` down to 0, which is full.
    float angle() const { return remaining; }

protected:
    explicit ProgressRing(float speed) : speed(speed) {}

    void SetAngle(float degrees);

private:
    void OnWake() override { SetAngle(Empty); }

    float remaining = Empty;
};

}  // namespace Common

namespace Lunvik {
using Common::ProgressRing;
using Engine::Ref;
using Engine::Task;
using Engine::TaskHandle;
using Engine::WorldText;

/// The ring that is started and stopped: 0.8 s, whether or not it is enabled.
class ProgressReward : public ProgressRing {
public:
    Ref<WorldText> txtInfoReward;

    ProgressReward() : ProgressRing(450) {}

    /// Begins from empty, in place of a fill that is running.
    TaskHandle StartFillAsync();
    TaskHandle StopFillAsync();
    void StartFill() { StartFillAsync(); }
    void SttopFill() { StopFillAsync(); }
    void ResetProcess();

    void SetTextInfoReward(int cur, int max);

private:
    Task Fill();

    TaskHandle fill;
};

}  // namespace Lunvik

namespace Vannoch {
using Common::ProgressRing;
using Engine::Ref;
using Engine::WorldSprite;

/// The ring that fills while `isFill` is set: 1 s. A full one stays full until it is reset.
class ProgressReward : public ProgressRing {
public:
    Ref<WorldSprite> VideoIcon;  // for its owner to show or hide

    ProgressReward() : ProgressRing(360) {}

    /// Leaves `isFill` alone.
    void ResetProcess() { SetAngle(Empty); }

    /// For a player who has stepped off: it stops filling, and starts from empty next time.
    void StopAndEmpty() {
        isFill = false;
        ResetProcess();
    }
    void Test() { isFill = true; }

    void OnTickableUpdated(float dt) override;
};

}  // namespace Vannoch
