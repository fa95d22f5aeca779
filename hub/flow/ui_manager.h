#pragma once

#include "engine/render/camera.h"
#include "hub/flow/loading_panel.h"
#include "hub/panels/network_error_panel.h"
#include "hub/panels/rating.h"
#include "hub/panels/setting_panel.h"

namespace Common {

class ChooseCharacterPanel;
class CommonUpgradeBasePanel;
class SelectModePanel;

/// Every hub panel is sorted at this order or above it. A mode keeps its own below.
inline constexpr int LowestHubOrder = 1000;

/// The hub scene's camera and panels. Each load of that scene brings a new one: ask for it, do not keep it.
class CommonUIManager : public UIManagerSingleton<CommonUIManager> {
public:
    Ref<Camera> mainCamera;
    Ref<NetworkErrorPanel> networkErrorPanel;
    Ref<SelectModePanel> slectModePanel;
    Ref<CommonLoadingPanel> commonLoadingPanel;
    Ref<ChooseCharacterPanel> chooseCharacterPanel;
    Ref<Rating> rating;
    Ref<SettingPanel> settingPanel;
    Ref<CommonUpgradeBasePanel> commonUpgradeBasePanel;

    void SetActionCamera(bool isActive) { mainCamera->object().SetActive(isActive); }

    /// Fills and shows the mode list, and asks for a character if none was chosen yet.
    void FillPanels();

private:
    void OnStart() override { FillPanels(); }
    void OnUpdate() override;

    bool offlineShown = false;  // since the connection was last lost: a notice tapped away stays away
};

inline CommonUIManager& HubUI() {
    return *CommonUIManager::Instance();
}

}  // namespace Common
