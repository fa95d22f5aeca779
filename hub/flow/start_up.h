#pragma once

#include <functional>

#include "engine/scene/scene_loading.h"
#include "engine/ui/image.h"
#include "hub/flow/loading_texts.h"
#include "hub/panels/network_error_panel.h"

namespace Common {

/// The entry of the game: brings the services up, loads the hub and the first mode behind its screen, and goes.
class CommonLoadScene : public Component {
public:
    Ref<Image> imgFill;
    Ref<LoadingTexts> texts;
    Ref<Object> remoteConfigManager;
    Ref<Ormund::NetworkErrorPanel2> networkErrorPanel2;
    float timeProgress = 2;                   // seconds in which the bar reaches nine tenths
    std::function<void()> collectHubSprites;  // in the second frame, after the title screen's own

private:
    void OnStart() override { Run(StartUp()); }
    void OnUpdate() override;

    Task StartUp();
    Task FetchConfiguration();
    Task PrepareAdvertising();
    void BuildFirstModeAhead();
    Task EnterFirstMode();
    Task PaintSpritesAhead();
    bool IsOutOfPatience() const;

    float time_count = 0;  // seconds since its first frame
    // Asked for ahead and held until the moment that the hub and the first mode used to be loaded in one frame each.
    SceneOperation startUpGone, hubLoad, firstMode;
};

}  // namespace Common
