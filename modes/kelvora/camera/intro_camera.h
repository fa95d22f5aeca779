#pragma once

#include "engine/render/camera.h"
#include "modes/kelvora/kelvora.h"

namespace Kelvora {

/// The flight that shows the tower: at the first start, and after each completed climb.
class IntroCameraController : public Component {
public:
    std::vector<Vec3> waypoints;  // it looks the way that it flies
    float moveSpeed = 5;          // metres a second
    float rotateSpeed = 3;        // 1 / seconds of smoothing
    Ref<Camera> introCamera, playerCamera;

    /// Starts the flight, or starts it again. Without waypoints nothing happens.
    void StartIntro();
    void EndIntro();
    bool IsPlaying() const { return moveRoutine.IsRunning(); }

private:
    void OnStart() override;
    void UseIntroCamera(bool isUsed);
    Task FlyIn();
    Vec3 LookDirection(std::size_t currentIndex) const;
    void TurnTowards(Vec3 direction);

    TaskHandle moveRoutine;
    Vec3 rotationVelocity{};
};

/// Makes `root` the intro camera.
IntroCameraController& AddIntroCamera(Object& root, Camera& playerCamera, std::vector<Vec3> waypoints, float speed);

}  // namespace Kelvora
