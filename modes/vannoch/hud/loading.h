#pragma once

#include "engine/ui/image.h"
#include "hub/flow/loading_texts.h"
#include "hub/panels/network_error_panel.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

/// A loading screen for running the mode without the hub: it brings the services up, and loads nothing.
class Loading : public Component {
public:
    Ref<Image> imgFill;
    Ref<LoadingTexts> texts;
    Ref<Object> remoteConfigManager;
    Ref<Ormund::NetworkErrorPanel2> networkErrorPanel2;
    float timeProgress = 2;  // seconds in which the bar reaches two thirds

private:
    void OnStart() override { Run(Load()); }
    void OnUpdate() override;
    Task Load();

    float time_count = 0;  // seconds since it began
};

}  // namespace Vannoch
