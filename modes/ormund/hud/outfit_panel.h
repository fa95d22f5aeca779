#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/ormund/interface/data/tables.h"
#include "modes/shared/inventory/inventory_panel.h"

namespace Ormund {

class OutfitPanel;

/// One of the mode's own outfits: owned, a tap wears it; locked, a tap plays a video toward it.
class SlotOutfit : public Shared::InventorySlot {
public:
    Ref<Image> imgSkin;
    Ref<Text> txtCup, txtAds;  // cups it grants; videos watched of those it needs
    Ref<Object> iconLock;
    bool isUnlock = false;
    RawOutfit rawOutfit;
    Ref<OutfitPanel> outfitPanel;  // the panel that holds it

    static std::string Placement(CharacterType type) { return "watch_ads_skin_" + EnumName(type); }

    void SetInfoSlot();
    void CheckUnlock();

    /// The worn outfit first, the others owned next, the locked ones last.
    void SetSibling();
    void ClickButtonSlot();
    void OnRewardComplete();

private:
    void OnClick() override { ClickButtonSlot(); }
};

/// The mode's outfits, a card for each row of the outfit table, on the mode's own outfit profile.
class OutfitPanel : public BaseUI {
public:
    Ref<Button> btnClose;
    Ref<Transform> contentOutfit;

    void SetInfo() override;
    void Open();
    void Close();

    void InitOutfitSlots();
    void SetFrameChooseOutfit(SlotOutfit& slot);
    void RefreshOutfitSlots();

    /// One more video toward that outfit; the last one it needs makes it the player's, with its cups.
    void CheckRewardOutfitComplete(const RawOutfit& row);

private:
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
};

/// The outfits as the Cubeland world shows them: a window whose content is all in its layout.
class OutfitCubelandPanel : public BaseUI {};

}  // namespace Ormund
