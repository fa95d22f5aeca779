#pragma once

#include "engine/render/camera.h"
#include "engine/ui/world_text.h"
#include "modes/lunvik/lunvik.h"

namespace Lunvik {

/// A floating label over the map: it turns to the camera, and its text shows only while the player is within
/// `activeDistance`, so that far signs do not crowd the view.
class CameraFoward : public TickableBehaviour {
public:
    Ref<WorldText> txtInfo;    // the text among its children
    Ref<Transform> player;     // the scene's player, taken a frame after the start
    float activeDistance = 5;  // metres; 70 once enabled

    void OnTickableEnabled() override;
    void OnTickableUpdated(float dt) override;

private:
    void OnStart() override;
    Task TakePlayer();
    void FindPlayer();

    Ref<Camera> main;
    bool hasLooked = false;  // the first frame after the start has passed
};

/// Puts a `CameraFoward` on the object that holds `text`.
CameraFoward& AddFloatingLabel(WorldText& text);

}  // namespace Lunvik
