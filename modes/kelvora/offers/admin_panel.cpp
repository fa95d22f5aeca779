#include "modes/kelvora/offers/admin_panel.h"

#include "art/ui/two_state_look.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/hud/ingame_panel.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/kelvora/offers/admin_pack.h"
#include "modes/kelvora/world/admin_command.h"

namespace Kelvora {
namespace {

void SetPower(AdminType power, bool isOn) {
    kvAdminCommand& admin = *Level().adminCommand;
    switch (power) {
        case AdminType::Fly:
            admin.adCFly = isOn;
            Hud().btnJump->SetActive(!isOn);
            return isOn ? Hud().ShowButtonFly() : Hud().HideButtonFly();
        case AdminType::Speed: return isOn ? admin.TurnOnSpeed() : admin.TurnOffSpeed();
        case AdminType::Jump_Height: return isOn ? admin.TurnOnJump() : admin.TurnOffJump();
        case AdminType::Double_Jump: return isOn ? admin.TurnOnDbJump() : admin.TurnOffDbJump();
        case AdminType::Invincible: return isOn ? admin.TurnOnInvincible() : admin.TurnOffInvincible();
    }
}

}  // namespace

void ItemAdmin::SetInfo() {
    std::string title = EnumName(type);
    std::ranges::replace(title, '_', ' ');
    name->SetText(title);
    UpdateUI();
}

void ItemAdmin::Toggle() {
    isOn = !isOn;
    UpdateUI();
}

void ItemAdmin::UpdateUI() {
    look->SetOn(isOn);
    SetPower(type, isOn);
}

void AdminPanel::SetInfor() {
    const bool isUnlocked = AdminPack::IsUnlocked();
    panelPurchase->SetActive(!isUnlocked);
    panelSettingAdminComman->SetActive(isUnlocked);
    if (isUnlocked) return SetInfoItemAdmin();
    AdminPack::ShowPrice(*vidObj, *TotalVid);
}

void AdminPanel::SetInfoItemAdmin() {
    for (const auto& each : allItemAdmins) each->SetInfo();
}

void AdminPanel::Open() {
    Show();
    SetInfor();
}

void AdminPanel::OnBuyAdmin() {
    AdminPack::Buy(*this, [this] { SetInfor(); });
}

}  // namespace Kelvora
