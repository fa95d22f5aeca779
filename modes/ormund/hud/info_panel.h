#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/ormund/interface/events.h"

namespace Ormund {

/// The bar along the top: gold, the player's face, the skin shop and the settings, and a line that the season writes.
class InfoPanel : public BaseUI {
public:
    Ref<Button> btnOutFit, btnSetting;
    Ref<Text> txtGold;
    Ref<Image> imgAvatar;
    Sprite defaultAva, girlDefaultAva;
    Ref<Object> seasonBar;
    Ref<Text> txtSeason;

    void SetInfo() override;
    /// The face of the character that the hub's choice names.
    void SetAvatar();
    void ClickButtonOutFit();
    void ClickButtonSetting();
    void ActiveButtonOutfit(bool isActive);
    /// A countdown of the season, or any line about it.
    void SetSeasonInfo(std::string_view info);

private:
    void OnWake() override;
    void ChangeTextGold(const GoldEvent& event);
    Task OpenShop();
};

}  // namespace Ormund
