/*
 * Holds the mode's screens and switches between play and the panels that cover it. Heavier panels
 * sit behind lazy holders: Get makes one when needed, IfMade only looks. Showing play, moving the
 * stick and turning the camera each have one entry point here, which the other panels call.
 */
#include "modes/ormund/hud/ui_manager.h"

#include "hub/flow/ui_manager.h"
#include "hub/panels/network_error_panel.h"
#include "modes/ormund/hud/ads_bonus_reward_panel.h"
#include "modes/ormund/hud/collection_panel.h"
#include "modes/ormund/hud/info_panel.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ormund_shop_panel.h"
#include "modes/ormund/interface/inventory/inventory_panel.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/items/mini_event_manager.h"
#include "modes/shared/chest/treasure_chest.h"
#include "services/ads/ad_manager.h"

namespace Ormund {

// Each holder gets a function instead of a template, so the template is looked up when the
// function is called. The template fields can therefore still be empty while this constructor
// runs.
UIMainManager::UIMainManager()
    : ormundShopPanel(*this, []() -> auto& { return ObjectPool::Instance().shopPanel; }),
      inventoryPanel(*this, [this]() -> const Template<InventoryPanel>& { return inventoryTemplate; }),
      collectionPanel(*this, [this]() -> const Template<CollectionPanel>& { return collectionTemplate; }),
      chestPanel(*this, [this]() -> const Template<TreasureChestPanel>& { return chestTemplate; }) {}

void UIMainManager::OnStart() {
    Run(UniShowBanner());
}

// The player holds the ad-free state: once the mode has settled, only the videos that he asks for are shown.
Task UIMainManager::UniShowBanner() {
    co_await Seconds(2);
    // Looked up after the two-second wait, not before it, so the manager is the one present at
    // that moment, and none at all is passed over.
    if (const auto ads = Orl::Ads::AdManager::Instance()) ads->OnFake(true, true, true, false);
}

void UIMainManager::SetInfo() {
    if (inGamePanel) inGamePanel->SetInfo();
    if (infoPanel) infoPanel->SetInfo();
}

InventoryPanel& UIMainManager::CheckSpawnInventoryPanel() {
    return inventoryPanel.Get();
}

OrmundShopPanel& UIMainManager::CheckSpawnZibbitShop() {
    return ormundShopPanel.Get();
}

void UIMainManager::ShowPlay(bool shown) {
    // The casts give two unrelated Ref types one base pointer to loop over; a panel that is not
    // set is skipped.
    for (BaseUI* panel : {static_cast<BaseUI*>(inGamePanel.Get()), static_cast<BaseUI*>(infoPanel.Get())})
        if (panel) shown ? panel->Show() : panel->Hide();
}

void UIMainManager::JoyStick(bool isShow) {
    if (joystickMove) joystickMove->object().SetActive(isShow);
    if (_TouchField) _TouchField->object().SetActive(isShow);
}

void UIMainManager::FocusShop(bool isFocused) {
    const auto root = GameController::Instance();
    if (!root) return;
    // Leaving focus only turns the camera back. The stick is reset on the way in, so a held
    // direction does not keep the player walking behind the panel.
    if (!isFocused) return root->SwitchThirdPersionCamera();
    root->SwitchCameraShop();
    if (joystickMove) joystickMove->Reset();
}

bool UIMainManager::IsAnyPopupActive() const {
    const auto shown = [](const BaseUI* panel) { return panel && panel->IsVisible(); };
    const auto hub = CommonUIManager::Instance();
    // The lazy panels are asked through IfMade, because Get would build a panel merely to learn
    // that it is hidden. This keeps the check cheap enough to repeat and free of side effects.
    return (hub && hub->networkErrorPanel && hub->networkErrorPanel->IsActive()) || shown(adsBonusRewardPanel.Get()) ||
           shown(ormundShopPanel.IfMade().Get()) || shown(collectionPanel.IfMade().Get()) ||
           shown(inventoryPanel.IfMade().Get()) || shown(chestPanel.IfMade().Get());
}

}  // namespace Ormund
