/*
 * Holds the mode's panels together: it fills them, tells whether a popup is up, shows the loss of
 * the connection, plays the change of server and moves the camera between the world and the shop.
 * Six panels sit in holders that make them from a template when first used; IfMade looks at one
 * without making it. The change of server runs as a coroutine over two covers, one that darkens
 * and one that clears and switches the first off. The traps and the cameras are reached through
 * the controller, which may be absent.
 */
#include "modes/lunvik/interface/hud/ui_main_manager.h"

#include "engine/platform/application.h"
#include "hub/flow/ui_manager.h"
#include "hub/kit/warning_panel.h"
#include "modes/lunvik/interface/hud/info_panel.h"
#include "modes/lunvik/interface/inventory/inventory_panel.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/interface/panels/collection_panel.h"
#include "modes/lunvik/interface/panels/leaderboard.h"
#include "modes/lunvik/interface/panels/outfit_panel.h"
#include "modes/lunvik/interface/panels/small_panels.h"
#include "modes/lunvik/interface/panels/snow_shop.h"
#include "modes/lunvik/interface/panels/upgrade_panel.h"
#include "modes/lunvik/interface/panels/upgrade_power_panel.h"
#include "modes/lunvik/world/camera/cameras.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/trap_manager.h"
#include "modes/shared/chest/treasure_chest.h"
#include "modes/shared/inventory/inventory_camera.h"
#include "modes/shared/trap/trap.h"
#include "modes/shared/vehicle/vehicle_controller.h"
#include "services/ads/ad_manager.h"

namespace Lunvik {

// Each holder gets a function that returns its template by reference, so the template field is
// read when the holder asks for it and not copied here. The written return type matters: without
// it the lambda would return a copy.
UIMainManager::UIMainManager()
    : noEmptySlotPanel(*this, [this]() -> const Template<NoEmptySlotPanel>& { return noEmptySlotPanelTemplate; }),
      upgradePanel(*this, [this]() -> const Template<UpgradePowerPanel>& { return upgradePanelTemplate; }),
      collectionPanel(*this, [this]() -> const Template<LvCollectionPanel>& { return collectionPanelTemplate; }),
      leaderBoardPanel(*this, [this]() -> const Template<LeaderBoardPanel>& { return leaderBoardPanelTemplate; }),
      inventoryPanel(*this, [this]() -> const Template<InventoryPanel>& { return inventoryPanelTemplate; }),
      shopOutfitPanel(*this, [this]() -> const Template<ShopOutfitPanel>& { return shopOutfitPanelTemplate; }) {}

// The player holds the ad-free state: no banner, interstitial or app-open advertisement, only the videos asked for.
void UIMainManager::OnStart() {
    if (const auto ads = Orl::Ads::AdManager::Instance()) ads->OnFake(true, true, true, false);
}

void UIMainManager::SetInfo() {
    inGamePanel->SetInfo();
    // The sword goes onto the weapon button, which makes the inventory on the way.
    if (inGamePanel->buttonWeapon) inGamePanel->buttonWeapon->SetInfo();
    inventoryPanel->SetInfo();
    if (infoPanel) infoPanel->SetInfo();
    if (outfitPanel) outfitPanel->SetInfo();
    if (adsBonusRewardPanel) adsBonusRewardPanel->SetInfo();
    if (settingPanel) settingPanel->SetInfo();
}

bool UIMainManager::IsAnyPopupActive() {
    // Panels in holders are asked through IfMade, so the question makes none of them, and one not
    // made counts as hidden. A popup missing from this list does not count.
    const auto visible = [](const auto& panel) { return panel && panel->IsVisible(); };
    return visible(leaderBoardPanel.IfMade()) || visible(rating) || visible(networkErrorPanel) ||
           visible(adsBonusRewardPanel) || visible(inventoryPanel.IfMade()) || visible(chestPanel) ||
           visible(shopOutfitPanel.IfMade()) || visible(collectionPanel.IfMade());
}

// While the mode runs it tells of a lost connection itself, in place of the hub's small notice.
void UIMainManager::OnUpdate() {
    if (!networkErrorPanel) return;
    if (Application::IsNetworkReachable()) {
        offlineShown = false;
        networkErrorPanel->SetHide();
        return;
    }
    // The flag lets the panel be shown once per loss: three frames offline call SetShow once and
    // hide the hub's notice three times. Coming back online clears the flag for the next loss.
    if (!std::exchange(offlineShown, true)) networkErrorPanel->SetShow();
    if (const auto hub = Common::CommonUIManager::Instance(); hub && hub->networkErrorPanel) {
        hub->networkErrorPanel->SetHide();
    }
}

void UIMainManager::ShowStealWarning(std::string_view message) {
    if (warningPanel) warningPanel->ShowWarning(message);
}

void UIMainManager::LoadPrivateServer() {
    Run(LoadServer("Private server", true));
}

void UIMainManager::LoadAIServer() {
    Run(LoadServer("Server with rivals", false));
}

Task UIMainManager::LoadServer(std::string name, bool isPrivate) {
    fadeText->SetText("Joining: " + name);
    animatorIn->SetActive(true);
    // For a private server the traps go at 2 seconds; at 3.5 the clearing starts and the zibbits
    // and bullets go. For the server with rivals the covers play and nothing is removed.
    co_await Seconds(2);
    if (isPrivate) {
        if (const auto controller = GameControllerZibbit::Instance(); controller && controller->trapManager)
            controller->trapManager->ClearTraps();
    }
    co_await Seconds(1.5f);
    FadeOut();
    if (!isPrivate) co_return;
    DestroyAllZibbit();
    DestroyAllBullet();
}

void UIMainManager::DestroyAllZibbit() {
    for (const auto& zibbit : Scenes::FindAll<ZibbitMonster>()) zibbit->object().Destroy();
}

void UIMainManager::DestroyAllBullet() {
    for (const auto& bullet : Scenes::FindAll<Ormund::Bullet>()) bullet->object().Destroy();
}

void UIMainManager::JoyStick(bool shown) {
    joystick->object().SetActive(shown);
    touchField->object().SetActive(shown);
}

void UIMainManager::SwitchCameraShop() {
    if (const auto controller = GameControllerZibbit::Instance(); controller && controller->_CameraController)
        controller->_CameraController->SwitchCameraShop();
}

void UIMainManager::FocusShopCamera(Object& subject) {
    const auto controller = GameControllerZibbit::Instance();
    if (!controller) return;
    // Made on first use and kept; it hangs on the controller's object, and through showJoystick it
    // can hide and bring back the touch controls.
    if (!shopCamera) {
        shopCamera = Shared::AddInventoryCamera(controller->object());
        shopCamera->showJoystick = {this, &UIMainManager::JoyStick};
    }
    shopCamera->FocusOn(subject);
}

void UIMainManager::SwitchThirdPersionCamera() {
    // The shop camera lets go before the third-person view is chosen; if none was ever made, there
    // is nothing to leave.
    if (shopCamera) shopCamera->FocusOut();
    if (const auto controller = GameControllerZibbit::Instance(); controller && controller->_CameraController)
        controller->_CameraController->SwitchThirdPersionCamera();
}

}  // namespace Lunvik
