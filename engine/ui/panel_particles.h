#pragma once

#include "engine/math/random.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Sprites that burst from its rectangle's pivot and then fly to a target, in real time: coins into the purse.
/// Without a target they drift and fade.
class PanelParticles final : public Graphic {
public:
    explicit PanelParticles(Sprite sprite = {}, Ref<Rect> target = {}) : sprite(std::move(sprite)), target(target) {}

    Sprite sprite;
    Ref<Rect> target;
    int count = 12;
    float size = 72;          // units
    float spread = 220;       // units that the burst reaches
    float flightTime = 0.9f;  // seconds of one particle
    float emitTime = 0.3f;    // seconds from the first particle to the last

    /// Each `Play` reports its first and last arrival exactly once, even if it is hidden or stopped on the way.
    Signal<> onFirstArrival;
    Signal<> onLastArrival;

    /// Bursts may overlap.
    void Play();
    void PlayFrom(Vec2 pixel);

    /// Clears the screen of them.
    void Stop() { bursts.clear(); }
    bool IsPlaying() const;

    void Paint(Painter& painter, Vec2 size) const override;

private:
    struct Burst {
        double start;
        Vec2 origin;  // units from the rectangle's bottom left
        std::uint64_t seed;
    };

    bool IsOver(const Burst& burst) const;

    std::vector<Burst> bursts;
    std::uint64_t burstCount = 0;
};

}  // namespace Engine
