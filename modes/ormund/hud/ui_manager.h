#pragma once

#include "engine/ui/joystick.h"
#include "hub/kit/camera/touch_field.h"
#include "modes/ormund/ormund.h"
#include "modes/shared/hud/panel_spawning.h"

namespace Ormund {

class InGamePanel;
class InfoPanel;
class InventoryPanel;
class OrmundShopPanel;
class SelectSkinPanel;
class AdsBonusRewardPanel;
class CollectionPanel;
class TreasureChestPanel;

/// The mode's screens. The HUD and the info bar are there from the start; the heavier panels are made the first time
/// they are used.
class UIMainManager : public UIManagerSingleton<UIMainManager> {
public:
    UIMainManager();

    Ref<Joystick> joystickMove;
    Ref<Pavrel::TouchField> _TouchField;
    Ref<InGamePanel> inGamePanel;
    Ref<InfoPanel> infoPanel;
    Ref<SelectSkinPanel> selectSkinPanel;
    Ref<SettingPanel> settingPanel;
    Ref<AdsBonusRewardPanel> adsBonusRewardPanel;
    LazyPanel<OrmundShopPanel> ormundShopPanel;
    Template<InventoryPanel> inventoryTemplate;
    LazyPanel<InventoryPanel> inventoryPanel;  // it listens for the traps while hidden
    Template<CollectionPanel> collectionTemplate;
    LazyPanel<CollectionPanel> collectionPanel;
    Template<TreasureChestPanel> chestTemplate;
    LazyPanel<TreasureChestPanel> chestPanel;  // an opened chest's window

    /// Once, from the mode's set-up: the HUD, then the info bar.
    void SetInfo();

    /// The skin shop, made if it is not there yet.
    OrmundShopPanel& CheckSpawnZibbitShop();
    InventoryPanel& CheckSpawnInventoryPanel();

    /// Shows or hides the stick together with the look area.
    void JoyStick(bool isShow);

    /// The HUD and the info bar, shown or making way for a panel that covers play.
    void ShowPlay(bool shown);

    /// The view flies round to the player's front while a panel that shows him is open, with the stick let go, and
    /// back behind him as it closes.
    void FocusShop(bool isFocused);

    /// Whether a panel that stands in front of play is up. Panels never made count as hidden.
    bool IsAnyPopupActive() const;

private:
    void OnStart() override;
    Task UniShowBanner();
};

inline UIMainManager& Ui() {
    return *UIMainManager::Instance();
}

}  // namespace Ormund
