#pragma once

#include <vector>

#include "hub/events.h"

namespace Engine {
class GridLayout;
}

namespace Common {

class BarItem;
class CommonCoilItem;
class CommonSkinItem;
class CommonSlapItem;
class MiniGameItem;

/// The hub's main screen: the modes, the skins, and the slaps and coils, on three tabs.
class SelectModePanel : public BaseUI {
public:
    std::vector<Ref<MiniGameItem>> miniGameItems;
    std::vector<Ref<Object>> pages;  // by `BarType`, like the tab buttons
    std::vector<Ref<BarItem>> barItems;
    std::vector<Ref<CommonSkinItem>> commonSkinItems;
    std::vector<Ref<CommonSlapItem>> commonSlapItems;
    std::vector<Ref<CommonCoilItem>> commonCoilItems;
    Ref<GridLayout> gridLayoutGroupModeItem;

    /// Fills and shows it, on the tab that it was left on.
    void SetInfo() override;
    void SelectLastActiveTab();

    /// Brings every shop item up to date, and puts the owned skins first.
    void RefreshUI();
    void OnSkinSelected(CharacterType type);
    void OnSlapSelected(SlapType type);
    void OnCoilSelected(CoilType) { RefreshUI(); }

private:
    void OnWake() override;
    void OnTabSelected(const SelectTapEvent& event);

    BarType lastTab = BarType::GameTab;
};

}  // namespace Common
