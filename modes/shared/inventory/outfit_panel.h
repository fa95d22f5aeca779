#pragma once

#include <map>

#include "core/ui/base_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/shared/houses/tables.h"
#include "modes/shared/inventory/inventory_panel.h"

namespace Ormund {
class OutfitProfiles;
}

namespace Shared {
using Ormund::CharacterType;
using Ormund::OutfitProfiles;

class OutfitPanel;

/// One outfit of a house mode: owned, a tap wears it; locked, a tap plays a video toward it, whatever its unlock
/// kind. Owning it adds its cups.
class SlotOutfit : public LockedSlot {
public:
    Ref<Image> imgSkin;
    Ref<Text> txtCup;  // cups it grants
    RawOutfit rawOutfit;
    Ref<OutfitPanel> outfitPanel;  // the panel that holds it

    void SetInfoSlot();
    void OnRewardComplete() override;

private:
    Standing Stand() const override;
    std::string Placement() const override { return "watch_ads_skin_" + EnumName(rawOutfit.CharacterType); }
    void OnOwnedTap() override;
};

/// A house mode's outfits, a card for each row of the outfit table, on the mode's own outfit profile. The mode's
/// class says where the profile is and what owning and wearing one does.
class OutfitPanel : public TessarGame::UI::BaseUI {
public:
    Ref<Button> btnClose;
    Ref<Transform> contentOutfit;

    /// The cards, one for each character type, made the first time that type is asked for.
    Template<SlotOutfit> slotOutfit;
    std::map<CharacterType, Ref<SlotOutfit>> slotOutfitPool;

    void SetInfo() override;
    void Open();
    void Close();

    void InitOutfitSlots();
    void SetFrameChooseOutfit(SlotOutfit& slot);
    void RefreshOutfitSlots();

    /// That type's card, shown again, or a new one under `parent`.
    Ref<SlotOutfit> GetSlotOutfit(CharacterType type, Transform& parent);

    /// One more video toward that outfit; the last one it needs makes it the player's, with its cups.
    void CheckRewardOutfitComplete(const RawOutfit& row);

    virtual OutfitProfiles& Outfits() const = 0;
    virtual const Ormund::Tables& OutfitTables() const = 0;
    virtual void PlayClick() = 0;

    /// An owned outfit was tapped: it is the one worn from now on.
    virtual void Wear(CharacterType type) = 0;
    virtual void GetSkin(CharacterType type) = 0;

    /// After a video toward an outfit was counted; after one watched from a card.
    virtual void AfterRewardCounted() = 0;
    virtual void AfterOutfitVideo() = 0;

protected:
    /// The info bar's button to the hub's skins stands aside while the mode's outfits are open.
    virtual void ShowOutfitButton(bool isShown) = 0;
    virtual void FocusShop(bool isFocused) = 0;

private:
    void OnInAnimationStart() override { FocusShop(true); }
    void OnOutAnimationStart() override { FocusShop(false); }
};

}  // namespace Shared
