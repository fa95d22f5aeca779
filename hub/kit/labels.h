#pragma once

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "hub/hub.h"

namespace Common {

/// Turns its object, and so a sign of several pieces, to face the camera. A lone `WorldText` does that by itself.
class CameraFoward : public TickableBehaviour {
public:
    Ref<WorldText> txtInfo;
    Ref<Transform> player;
    float activeDistance = 70;  // metres

    /// Shows the text only while the player is within `activeDistance`.
    void Culling();

    void OnTickableUpdated(float dt) override;

private:
    Ref<Camera> main;
};

/// Runs a texture, such as a rainbow, across the letters of a text.
class ScrolTextMesh : public TickableBehaviour {
public:
    float speed = 0.1f;  // repeats a second
    SharedTexture texture;
    Ref<WorldText> txPro;  // either text is optional
    Ref<Text> txProUI;

    void ChangedTexture(SharedTexture newTexture);
    void OnTickableUpdated(float dt) override;

private:
    void OnStart() override { ChangedTexture(texture); }

    float offset = 0;
};

}  // namespace Common
