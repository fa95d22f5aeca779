#include "hub/kit/decorations.h"

namespace Common {

Task EffectCanh::Cycle() {
    constexpr float Step = 0.3f;  // seconds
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

void ArrowToTarget::OnStart() {
    line = object().Find<LineRenderer>();
    line->points.resize(2);
    if (arrowHeadPrefab) arrowHead = arrowHeadPrefab.Instantiate({.parent = transform(), .active = false});
}

void ArrowToTarget::OnUpdate() {
    constexpr Vec3 Lift{0, 2, 0};
    constexpr float HeadAt = 0.9f;  // of the way
    const bool hasBothEnds = player && target;
    line->SetEnabled(hasBothEnds);
    if (arrowHead) arrowHead->SetActive(hasBothEnds);
    if (!hasBothEnds) return;

    const Vec3 from = line->points[0] = player->position() + Lift;
    const Vec3 to = line->points[1] = target->position() + Lift;
    if (arrowHead) arrowHead->SetPose(Lerp(from, to, HeadAt), LookRotation(to - from));
}

}  // namespace Common
