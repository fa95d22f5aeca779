/*
 * Connects the hub's skin cards to equipping, video rewards and refreshes. A card changes the
 * profile first and then raises SelectCharacterEvent; the panel hears it and redraws its items
 * from the new state.
 */
#include "modes/ormund/hud/ormund_shop_panel.h"

#include "hub/events.h"
#include "hub/game_manager.h"
#include "modes/ormund/hud/info_panel.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/shared/offers/item_rewards.h"

namespace Ormund {

void OrmundSkinItem::OnOwnedTap() {
    SkinProfile().ToggleEquipSkin(type);
    Raise(SelectCharacterEvent{type});
    SetInfo();
}

std::string OrmundSkinItem::Placement() const {
    return "shop_buy_" + EnumName(RewardType::Skin);
}

void OrmundSkinItem::OnWatchVideoSuccess() {
    // A false result means no unlock from this video: the card is redrawn and nothing is equipped
    // or announced as chosen.
    if (!Shared::CountVideoAndAnnounce(item())) return SetInfo();
    // The hub's skin only: the mode's outfits, and their cups, are earned at the mode's own stands.
    Shared::UnlockAndEquip(item());
    Raise(SelectCharacterEvent{type});
    SetInfo();
}

void OrmundShopPanel::OnWake() {
    // The base shop wakes first, then three events are tied to the same full refresh, so a change
    // made outside the panel shows here too.
    Shared::SkinShop::OnWake();
    Listen(this, [this](const SelectCharacterEvent& event) {
        Log::Info("<color>Char:{}</color>", EnumName(event.CharacterType));
        SetInfo();
    });
    Listen<AdWatchedSuccessEvent>(this, [this] { SetInfo(); });
    Listen<ItemUnlockedSuccessEvent>(this, [this] { SetInfo(); });
}

void OrmundShopPanel::OnInAnimationStart() {
    // Redrawn at each opening, before the HUD and info bar give way; OnOutAnimationStart brings
    // both back.
    SetInfo();
    if (const auto ui = UIMainManager::Instance()) {
        if (ui->inGamePanel) ui->inGamePanel->Hide();
        if (ui->infoPanel) ui->infoPanel->Hide();
    }
}

void OrmundShopPanel::OnOutAnimationStart() {
    if (const auto ui = UIMainManager::Instance()) {
        if (ui->inGamePanel) ui->inGamePanel->Show();
        if (ui->infoPanel) ui->infoPanel->Show();
    }
}

}  // namespace Ormund
