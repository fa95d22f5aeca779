#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/panels/network_error_panel.h"
#include "modes/lunvik/lunvik.h"

namespace Lunvik {

/// The loading screen of a build that starts in this mode's own scene: it waits for the remote settings and the
/// advertising layer, each for twelve seconds at most, and then opens the hub. It needs the mode's data root beside it.
class LoadingScene : public Component {
public:
    Ref<Image> imgFill;
    float timeProgress = 2;  // seconds that the bar takes to fill
    std::vector<std::string> loadings;
    Ref<Text> loadingTxt;
    Ref<Object> remoteConfigManager;  // inactive until the sequence wakes it
    Ref<Ormund::NetworkErrorPanel2> networkErrorPanel2;

    static constexpr float Patience = 12;        // seconds from the first frame, for the outside services
    static constexpr float TextInterval = 0.5f;  // seconds a loading text stands

    float time_count = 0;  // seconds since the first frame

private:
    void OnStart() override { Run(StartUp()); }
    void OnUpdate() override;
    Task StartUp();

    int c = 0;  // the next loading text
    float timer = 0;
};

}  // namespace Lunvik
