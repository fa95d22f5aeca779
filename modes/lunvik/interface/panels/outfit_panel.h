#pragma once

#include "core/ui/base_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/lunvik/interface/data/tables.h"
#include "modes/shared/inventory/outfit_panel.h"
#include "modes/shared/skin_shop/skin_shop.h"

namespace Lunvik {

/// One outfit of the mode. Owning it adds its cups, and a tap on it then dresses the player.
using Shared::SlotOutfit;

/// The mode's outfits, a card for each row of the outfit table.
class OutfitPanel : public Shared::OutfitPanel {
public:
    Ormund::OutfitProfiles& Outfits() const override;
    const Ormund::Tables& OutfitTables() const override;
    void PlayClick() override;
    void Wear(CharacterType type) override;
    void GetSkin(CharacterType type) override;
    void AfterRewardCounted() override;
    void AfterOutfitVideo() override;

private:
    void ShowOutfitButton(bool isShown) override;
    void FocusShop(bool isFocused) override;
};

/// A skin of the hub in the mode's skin shop. Choosing one dresses the player where it stands.
class OutfitItem : public Shared::SkinCard {
public:
    explicit OutfitItem(CharacterType type) : SkinCard(type) { showsCashPrice = false; }

    void OnSelect();

private:
    void OnOwnedTap() override { OnSelect(); }
    std::string Placement() const override { return "ads_outfit_" + item().name(); }
    void OnWatchVideoSuccess() override;
};

/// The hub's skins, from the HUD and the info bar.
class ShopOutfitPanel : public Shared::SkinShop {
public:
    void Open();
    void Close() override;

    /// Skins that the shop never lists, owned or not.
    static constexpr CharacterType Hidden[] = {CharacterType::DevilClown, CharacterType::DivineSentinel,
                                               CharacterType::KeyboardHero, CharacterType::CuteUnicorn};

private:
    void OnWake() override;
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
};

/// The first-run choice of a boy or a girl, made while the game stands still.
class SelectSkinPanel : public BaseUI {
public:
    /// Shown a moment after the start, while no choice was made.
    Task CheckShow();
    void Open() { Show(); }
    void ClickSelectMen() { Select(0); }
    void ClickSelectWomen() { Select(1); }
    void Close();

private:
    void OnInAnimationFinish() override;
    void OnOutAnimationStart() override;
    void OnOutAnimationFinish() override;
    void Select(int avatar);
};

}  // namespace Lunvik
