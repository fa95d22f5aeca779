#pragma once

#include "core/ui/base_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/lunvik/interface/data/tables.h"

namespace Lunvik {

/// One outfit of the mode: owned, it is worn at a tap; else it is free, or opens after its videos. Owning it adds its
/// cups.
class SlotOutfit : public Component {
public:
    ::RawOutfit rawOutfit;
    Ref<Image> imgSkin;
    Ref<Text> txtCup, txtAds;
    Ref<Object> iconLock, imgFrameChoose;
    bool isUnlock = false;

    void SetInfo();
    void OnClick();
    static std::string Placement(CharacterType type);
};

/// The mode's outfits, a card for each row of the outfit table.
class OutfitPanel : public BaseUI {
public:
    std::vector<Ref<SlotOutfit>> slots;

    void Open();
    void Close();
    void Refresh();
};

}  // namespace Lunvik
