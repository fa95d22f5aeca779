#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/houses/tables.h"

namespace Ormund {

/// The house's next level: what it asks for, what it gives, and the button that buys it. It opens while the player
/// stands on the upgrade pad by his house.
class UpgradePanel : public BaseUI {
public:
    Ref<Text> levelTxt, termsTxt, requirementTxt;
    Ref<Object> buyBtn;
    Ref<Image> imgBtnUpgrade;  // the button's face: green when the level can be bought, grey until then

    /// Builds the board for the house's level as it is now.
    void SetInfo() override;

    /// Shows it, with the joystick let go; closing only hides it.
    void Open();
    void Close() { Hide(); }
    void OnBuyClick();

    /// Whether the next level can be bought, and how much of it is there: the HUD's upgrade button shows both.
    void CheckConditionUpgrade();

private:
    void Fill();

    std::vector<const RawUpgrade*> pooledRows;  // the requirement rows, by place, as last filled
};

/// The pad that opens the panel.
class UpgradePad : public Component {
public:
    Ref<UpgradePanel> panel;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Ormund
