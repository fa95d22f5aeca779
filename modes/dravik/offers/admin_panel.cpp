#include "modes/dravik/offers/admin_panel.h"

#include "art/ui/two_state_look.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/offers/admin_pack.h"
#include "modes/dravik/world/admin_command.h"

namespace Dravik {
namespace {

void SetPower(AdminType power, bool isOn) {
    dkAdminCommand& admin = *Controller().dkAdminCommand;
    switch (power) {
        case AdminType::Fly:
            isOn ? admin.TurnOnFly() : admin.TurnOffFly();
            Hud().btnJump->SetActive(!isOn);
            return isOn ? Hud().ShowButtonFly() : Hud().HideButtonFly();
        case AdminType::Speed: return isOn ? admin.TurnOnSpeed() : admin.TurnOffSpeed();
        case AdminType::Jump_Height: return isOn ? admin.TurnOnJump() : admin.TurnOffJump();
        case AdminType::Double_Jump: return isOn ? admin.TurnOnDbJump() : admin.TurnOffDbJump();
        case AdminType::Invincible: return admin.PlayerInvincible();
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

void AdminPanel::OnPurchase() {
    AdminPack::Buy(*this, [this] { SetInfor(); });
}

}  // namespace Dravik
