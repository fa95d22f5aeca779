#pragma once

#include <functional>

#include "hub/tables/tables.h"
#include "modes/shared/shared.h"

namespace Engine {
class Text;
}

namespace Art {
class TwoStateLook;
}

namespace Shared {

/// How a mode sells its admin pack: the cash shop and the admin panel both sell it, on one count of videos.
struct AdminPackTerms {
    bool (*IsUnlocked)();
    /// Writes the count of videos, or hides its group when the pack is not sold for videos.
    void (*ShowPrice)(Engine::Object& videoGroup, Engine::Text& count);
    /// Plays a video towards it; the last one unlocks it. `refresh` follows each.
    void (*Buy)(Engine::Owner& panel, std::function<void()> refresh);
};

/// The terms of the admin pack for every mode: how it is bought, and for how many videos.
const Common::RawAdmin& AdminTerms();

/// Counts one more video towards the admin pack on the mode's own `key` and saves it at once. True when that was the
/// last one that the pack needs.
bool CountAdminVideo(std::string_view key);

/// The five powers of an admin pack. The player reads them; they are not saved. What a power changes beyond its flag
/// is the mode's.
class AdminCommand : public Engine::Component {
public:
    bool adCFly = false;
    bool adCSpeed = false;
    bool adCJump = false;
    bool adCDbJump = false;
    bool adCInvincible = false;

    void TurnOnFly() { adCFly = true; }
    void TurnOffFly() { adCFly = false; }
    void TurnOnSpeed() { adCSpeed = true; }
    void TurnOffSpeed() { adCSpeed = false; }
    void TurnOnJump() { adCJump = true; }
    void TurnOffJump() { adCJump = false; }
    void TurnOnDbJump() { SetDoubleJump(true); }
    void TurnOffDbJump() { SetDoubleJump(false); }

private:
    /// Gives the player the extra jump in the air, or takes it away.
    virtual void ApplyDoubleJump(bool isOn) = 0;

    void SetDoubleJump(bool isOn) {
        adCDbJump = isOn;
        ApplyDoubleJump(isOn);
    }
};

/// The switch of one power. It starts off, and is not saved.
class PowerSwitch : public Engine::Component {
public:
    Engine::Ref<Engine::Text> name;
    Engine::Ref<Art::TwoStateLook> look;
    bool isOn = false;

    void SetInfo();
    void Toggle();

private:
    /// The name of the power, as its enumeration has it ("Jump_Height" shows as "Jump Height").
    virtual std::string powerName() const = 0;
    /// Makes the power match the switch.
    virtual void SetPower(bool isOn) = 0;

    void UpdateUI();
};

/// The switch of one power of the mode's own enumeration, named as the enumeration names it.
template <class Power>
class PowerSwitchOf : public PowerSwitch {
public:
    Power type{};

private:
    std::string powerName() const override { return EnumName(type); }
};

/// Sells the admin pack, and then switches its powers.
class AdminPanelBase : public BaseUI {
public:
    Engine::Ref<Engine::Object> panelPurchase, panelSettingAdminComman;
    Engine::Ref<Engine::Text> TotalVid;
    Engine::Ref<Engine::Object> vidObj;

    explicit AdminPanelBase(AdminPackTerms pack) : pack(pack) {}

    void SetInfor();
    void SetInfoItemAdmin();
    void Open();
    void Close() { Hide(); }

protected:
    /// A video towards the pack.
    void BuyPack();

private:
    virtual std::vector<Engine::Ref<PowerSwitch>> switches() const = 0;

    AdminPackTerms pack;
};

/// The panel with its switches of the mode's own class.
template <class Item>
class AdminPanelOf : public AdminPanelBase {
public:
    std::vector<Engine::Ref<Item>> allItemAdmins;

    using AdminPanelBase::AdminPanelBase;

private:
    std::vector<Engine::Ref<PowerSwitch>> switches() const override {
        return {allItemAdmins.begin(), allItemAdmins.end()};
    }
};

}  // namespace Shared
