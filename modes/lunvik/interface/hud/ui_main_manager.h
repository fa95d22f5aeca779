#pragma once

#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "hub/kit/camera/touch_field.h"
#include "hub/kit/panel_spawning.h"
#include "modes/lunvik/interface/hud/ingame_panel.h"
#include "modes/shared/hud/flying_coins.h"
#include "modes/shared/hud/notice.h"

namespace Ormund {
class TreasureChestPanel;
}

namespace Lunvik {

class ButtonWeapon;
class InventoryPanel;
class LeaderBoardManager;
class LeaderBoardPanel;
class AdsBonusRewardPanel;
class ChristmasTreePanel;
class InfoPanel;
class LvCollectionPanel;
class CollectionPanel;
class ShowcaseCloseUp;
class OutfitPanel;
class ShopOutfitPanel;
class UpgradePanel;
class UpgradePowerPanel;
class WarningPanel;

/// The mode's one interface manager. Panels that are not always on screen are made when first used.
class UIMainManager : public UIManagerSingleton<UIMainManager> {
public:
    UIMainManager();

    Ref<Joystick> joystick;
    Ref<Pavrel::TouchField> touchField;
    Ref<InGamePanel> inGamePanel;
    Ref<InfoPanel> infoPanel;
    Ref<Shared::Notice> noEmptySlotPanel;
    Ref<Shared::FlyingCoins> coins;
    Ref<Lunvik::WarningPanel> warningPanel;
    Template<UpgradePowerPanel> upgradePanelTemplate;
    LazyPanel<UpgradePowerPanel> upgradePanel;
    Template<LvCollectionPanel> collectionPanelTemplate;
    LazyPanel<LvCollectionPanel> collectionPanel;
    Ref<LeaderBoardManager> leaderboardManager;
    Ref<ChristmasTreePanel> snowShop;
    Ref<UpgradePanel> upgradeBasePanel;
    Ref<CollectionPanel> closeUpIndex;     // opened from the index's turntable
    Ref<ShowcaseCloseUp> showcaseCloseUp;  // opened from the pedestal of the next base level's zibbit
    Ref<OutfitPanel> outfitPanel;
    Ref<AdsBonusRewardPanel> adsBonusRewardPanel;
    Ref<Ormund::TreasureChestPanel> chestPanel;
    Template<LeaderBoardPanel> leaderBoardPanelTemplate;
    LazyPanel<LeaderBoardPanel> leaderBoardPanel;
    Template<InventoryPanel> inventoryPanelTemplate;
    LazyPanel<InventoryPanel> inventoryPanel;  // it listens for the traps while hidden
    Template<ShopOutfitPanel> shopOutfitPanelTemplate;
    LazyPanel<ShopOutfitPanel> shopOutfitPanel;

    /// Once, as the scene starts: the HUD, the info bar, the mode's outfits and the ad break, in that order.
    void SetInfo();

    /// Whether a window that holds up the ad break is on the screen. The HUD, the banner and the notices are none.
    bool IsAnyPopupActive();

    /// The blinking banner; a second warning while one blinks is not shown.
    void ShowStealWarning(std::string_view message);

    /// The screen fades out and in again over a change of server, which names itself meanwhile. The private
    /// server takes the laid traps away while the screen is dark, and the shots in flight as it clears.
    Ref<Object> fade;
    Ref<Text> fadeText;
    void LoadPrivateServer();
    void LoadAIServer();
    void FadeOut() { fade->SetActive(false); }
    void DestroyAllZibbit();
    void DestroyAllBullet();

    /// Stick and look area together.
    void JoyStick(bool shown);

private:
    void OnStart() override;
    Task LoadServer(std::string name, bool isPrivate);
};

inline UIMainManager& Ui() {
    return *UIMainManager::Instance();
}
inline InGamePanel& Hud() {
    return *Ui().inGamePanel;
}

}  // namespace Lunvik
