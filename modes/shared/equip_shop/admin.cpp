/*
 * Sells the admin pack for videos and then switches its powers. AdminPanelBase shows either the
 * purchase or the switches, by the pack's lock state, and each purchase step runs SetInfor again
 * to choose anew.
 */
#include "modes/shared/equip_shop/admin.h"

#include <algorithm>

#include "art/ui/two_state_look.h"
#include "engine/ui/text.h"
#include "hub/game_manager.h"
#include "hub/save/saved.h"

namespace Shared {

const Common::RawAdmin& AdminTerms() {
    // The list of admin terms must not be empty, since front() needs a first entry.
    return Common::Hub().rawAdminData.rawAdmins.front();
}

bool CountAdminVideo(std::string_view key) {
    const int watched = Common::Saved::Count(key) + 1;
    Store::SetInt(key, watched);
    Store::Flush();
    // With a VidCount of 3 and 2 videos saved, this one makes 3 and the result is true.
    return watched >= AdminTerms().VidCount;
}

void PowerSwitch::SetInfo() {
    std::string title = powerName();
    std::ranges::replace(title, '_', ' ');
    name->SetText(title);
    UpdateUI();
}

void PowerSwitch::Toggle() {
    isOn = !isOn;
    UpdateUI();
}

void PowerSwitch::UpdateUI() {
    look->SetOn(isOn);
    // SetInfo comes through here too, so showing the switches applies each power's state again.
    SetPower(isOn);
}

void AdminPanelBase::SetInfor() {
    const bool isUnlocked = pack.IsUnlocked();
    panelPurchase->SetActive(!isUnlocked);
    panelSettingAdminComman->SetActive(isUnlocked);
    if (isUnlocked) return SetInfoItemAdmin();
    pack.ShowPrice(*vidObj, *TotalVid);
}

void AdminPanelBase::SetInfoItemAdmin() {
    for (const auto& each : switches()) each->SetInfo();
}

void AdminPanelBase::Open() {
    Show();
    SetInfor();
}

void AdminPanelBase::BuyPack() {
    pack.Buy(*this, [this] { SetInfor(); });
}

}  // namespace Shared
