#pragma once

#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "hub/kit/camera/touch_field.h"
#include "modes/lunvik/interface/hud/ingame_panel.h"
#include "modes/shared/hud/flying_coins.h"
#include "modes/shared/hud/notice.h"
#include "modes/shared/hud/panel_spawning.h"

namespace Ormund {
class TreasureChestPanel;
}
namespace Shared {
class InventoryCamera;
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
class NetworkErrorPanel;
class NoEmptySlotPanel;
class NotEnoughMoneyPanel;
class Rating;
class SettingPanel;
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
    Template<NoEmptySlotPanel> noEmptySlotPanelTemplate;
    LazyPanel<NoEmptySlotPanel> noEmptySlotPanel;
    Ref<NotEnoughMoneyPanel> notEnoughMoneyPanel;
    Ref<NetworkErrorPanel> networkErrorPanel;
    Ref<Rating> rating;
    Ref<SettingPanel> settingPanel;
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

    /// A change of server: one cover darkens the screen, which names the server meanwhile, and a second clears it
    /// again 3.5 s later. The private server takes the laid traps away while the screen is dark, and the road's
    /// zibbits and the shots in flight as it clears.
    Ref<Object> animatorIn;
    Ref<Object> animatorOut;
    Ref<Text> fadeText;
    void LoadPrivateServer();
    void LoadAIServer();
    void FadeOut() { animatorOut->SetActive(true); }
    void DestroyAllZibbit();
    void DestroyAllBullet();

    /// Stick and look area together.
    void JoyStick(bool shown);

    /// While a shop or the board is open the player's close-up flies round to the front of the player (the rig's
    /// switch), and it flies back as the window goes.
    void SwitchCameraShop();
    /// A camera that frames something else; it looks from the subject's "InventoryViewpoint" child, if it has one.
    void FocusShopCamera(Object& subject);
    /// Back from either.
    void SwitchThirdPersionCamera();
    Ref<Shared::InventoryCamera> shopCamera;

private:
    void OnStart() override;
    void OnUpdate() override;
    Task LoadServer(std::string name, bool isPrivate);

    bool offlineShown = false;
};

inline UIMainManager& Ui() {
    return *UIMainManager::Instance();
}
inline InGamePanel& Hud() {
    return *Ui().inGamePanel;
}

}  // namespace Lunvik
