#pragma once

#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/inventory/outfit_panel.h"

namespace Ormund {

using Shared::SlotOutfit;

/// This mode's outfits, on its outfit profile.
class OutfitPanel : public Shared::OutfitPanel {
public:
    OutfitProfiles& Outfits() const override;
    const Tables& OutfitTables() const override;
    void PlayClick() override;
    void Wear(CharacterType type) override;
    void GetSkin(CharacterType type) override;
    void AfterRewardCounted() override;
    void AfterOutfitVideo() override;

protected:
    void ShowOutfitButton(bool isShown) override;
    void FocusShop(bool isFocused) override;
};

/// The outfits as the Cubeland world shows them: a window whose content is all in its layout.
class OutfitCubelandPanel : public BaseUI {};

}  // namespace Ormund
