#pragma once

#include "engine/physics/collider.h"
#include "engine/render/world_sprite.h"
#include "engine/ui/world_text.h"
#include "modes/lunvik/lunvik.h"

namespace Lunvik {

class LvBotController;

/// The steal zone: who is inside, and the moment a carrier walks out, which turns a carry into a theft.
class ZoneSteal : public Component {
public:
    Ref<Collider> boxCollider;
    std::vector<std::pair<Ref<Transform>, bool>> hasExitedDict;  // an exit is counted once in 0.3 s
    float originalSpeed = 8;
    std::vector<Ref<Transform>> playersInZone;

    bool Contains(const Transform& actor) const;
    bool& HasExited(Ref<Transform> actor);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void PlayerLeftWithLoad();
    void RivalLeftWithLoad(LvBotController& bot);
    Task ResetExit(Ref<Transform> actor);
};

/// The home's arrival: a carrying player who walks in sends the load home.
class ZoneTriggerPlayer : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// The noise of a pick-up: a ring that grows on the ground, stays, fades and goes back to the pool. A sleeping boss
/// that it touches wakes.
class StealDetectingRange : public Component {
public:
    float radius = 10;  // metres
    float baseRadius = 10;
    float expandDuration = 1;  // seconds
    float stayDuration = 0.5f;
    float shrinkDuration = 0.8f;
    Ref<WorldSprite> ringRenderer;
    Ref<Transform> ringTransform;  // scaled with the drawn ring, trigger and all
    Color defaultColor{0, 1, 0, 1};
    Color detectedColor{1, 0, 0, 1};
    int bossCount = 0;
    bool isFlashing = false;
    float currentRadius = 0;

private:
    void OnWake() override { baseRadius = radius; }
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Task Life();
    void SetRadius(float value);

    TaskHandle life;
    float alpha = 1;
};

/// The lettering of a banner that the camera passes through, as the arch's over a rider does: it fades as the camera
/// comes within `near` of the banner, so that its letters never fill the view.
class FadesNearTheEye : public Component {
public:
    Ref<WorldText> text;
    float halfWidth = 0;      // metres of banner to either side of the text's centre
    float near = 2, far = 5;  // metres: gone within `near`, whole beyond `far`

private:
    void OnLateUpdate() override;
};

}  // namespace Lunvik
