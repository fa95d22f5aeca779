#pragma once

#include "engine/ui/text.h"
#include "modes/dravik/data/enums.h"

namespace Art {
class TwoStateLook;
}

namespace Dravik {

/// The switch of one power. It starts off, and is not saved.
class ItemAdmin : public Component {
public:
    AdminType type{};
    Ref<Text> name;
    Ref<Art::TwoStateLook> look;
    bool isOn = false;

    void SetInfo();
    void Toggle();

private:
    /// Makes the switch and the power match `isOn`.
    void UpdateUI();
};

/// Sells the admin pack, and then switches its powers.
class AdminPanel : public BaseUI {
public:
    Ref<Object> panelPurchase, panelSettingAdminComman;
    std::vector<Ref<ItemAdmin>> allItemAdmins;
    Ref<Text> TotalVid;
    Ref<Object> vidObj;

    void SetInfor();
    void SetInfoItemAdmin();
    void Open();
    void Close() { Hide(); }
    void OnPurchase();
};

}  // namespace Dravik
