/*
 * Tints a surface in timed steps and slides textures by frame time, whatever the frame rate.
 */
#include "hub/kit/decorations.h"

namespace Common {

Task EffectCanh::Cycle() {
    constexpr float Step = 0.3f;  // seconds
    // An empty list ends the routine before the modulo could divide by zero.
    for (std::size_t next = 0; !colors.empty(); ++next) {
        ColorTo(*mat, colors[next % colors.size()], Step);
        co_await Seconds(Step);
    }
}

void RunMachine::OnUpdate() {
    _renderer->EditMaterial().textureOffset.y += Time::Delta() * _scrollSpeedY;
}

void OfferMaterial::OnUpdate() {
    lineRenderer->EditMaterial().textureOffset += Vec2(offset) * speed * Time::Delta();
}

}  // namespace Common
