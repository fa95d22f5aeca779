/*
 * Runs the outfit window: one card for each character type in the outfit table, to be worn once
 * owned or earned by watching videos. A card keeps its table row, but what is owned, worn and
 * watched is read from the panel's Outfits() at each check. Taps and finished videos therefore
 * change that state first and then refresh the cards from it.
 */
#include "modes/shared/inventory/outfit_panel.h"

#include <limits>

#include "hub/game_manager.h"
#include "modes/shared/houses/side_profiles.h"

namespace Shared {

namespace {

bool Owns(const OutfitProfiles& outfits, CharacterType type) {
    return std::ranges::find(outfits.skinUnlocked, type) != outfits.skinUnlocked.end();
}

}  // namespace

// A card

void SlotOutfit::SetInfoSlot() {
    // `rawOutfit` and `outfitPanel` must be set before this runs, since Stand reads both.
    imgSkin->SetSprite(Common::Hub().commonSpriteCollection.GetOutfit(rawOutfit.CharacterType));
    SetFrame(static_cast<int>(rawOutfit.RarityType));
    CheckUnlock();
    txtCup->SetText(fmt::format("+{}", rawOutfit.Cup));
    SetSibling();
}

LockedSlot::Standing SlotOutfit::Stand() const {
    OutfitProfiles& outfits = outfitPanel->Outfits();
    const CharacterType type = rawOutfit.CharacterType;
    // `ownedPlace` keeps its default of 1, so an outfit owned but not worn goes right behind the
    // worn one.
    return {.owned = Owns(outfits, type),
            .inUse = outfits.skinEquip == type,
            .byVideo = rawOutfit.UnlockType == Ormund::UnlockType::Video,
            .watched = outfits.Watched(type),
            .needed = rawOutfit.Price};
}

void SlotOutfit::OnOwnedTap() {
    OutfitPanel& panel = *outfitPanel;
    // A tap on the worn outfit does nothing, so it cannot be taken off here.
    if (panel.Outfits().skinEquip == rawOutfit.CharacterType) return;
    panel.Wear(rawOutfit.CharacterType);
    SetSibling();
    // The mark moves to this card at once, not at the next refresh, so that one card only shows it.
    panel.RefreshOutfitSlots();
}

void SlotOutfit::OnRewardComplete() {
    outfitPanel->CheckRewardOutfitComplete(rawOutfit);
    outfitPanel->AfterOutfitVideo();
}

// The panel

void OutfitPanel::SetInfo() {
    // Clearing first keeps a repeated SetInfo from binding Close twice, which would play the click
    // twice for one tap.
    btnClose->onClick.Clear();
    btnClose->onClick.Add(this, &OutfitPanel::Close);
    InitOutfitSlots();
}

void OutfitPanel::Open() {
    Show();
    ShowOutfitButton(false);
}

void OutfitPanel::Close() {
    PlayClick();
    ShowOutfitButton(true);
    Hide();
}

void OutfitPanel::InitOutfitSlots() {
    for (const RawOutfit& row : OutfitTables().rawOutfitData.rawOutfits) {
        const auto slot = GetSlotOutfit(row.CharacterType, *contentOutfit);
        if (!slot) continue;
        slot->rawOutfit = row;
        slot->SetInfoSlot();
        SetFrameChooseOutfit(*slot);
    }
}

Ref<SlotOutfit> OutfitPanel::GetSlotOutfit(CharacterType type, Transform& parent) {
    // A reference into the pool, so the assignment below stores the new card. Without a template
    // the entry stays empty, hence the null checks elsewhere.
    Ref<SlotOutfit>& slot = slotOutfitPool[type];
    if (slot) {
        slot->object().SetActive(true);
    } else if (slotOutfit) {
        slot = slotOutfit.Instantiate({.parent = parent});
        slot->outfitPanel = this;
        slot->object().SetName(fmt::format("Outfit_{}", EnumName(type)));
    }
    return slot;
}

void OutfitPanel::SetFrameChooseOutfit(SlotOutfit& slot) {
    slot.SetFrameChoose(slot.rawOutfit.CharacterType == Outfits().skinEquip);
}

void OutfitPanel::RefreshOutfitSlots() {
    for (const auto& [type, slot] : slotOutfitPool) {
        if (!slot) continue;
        slot->CheckUnlock();
        SetFrameChooseOutfit(*slot);
    }
}

void OutfitPanel::CheckRewardOutfitComplete(const RawOutfit& row) {
    int& watched = Outfits().skinInfoRewards[row.CharacterType];
    // The count stops at the largest int instead of overflowing. With a price of 3, a count of 2
    // becomes 3 and grants the outfit; the ownership check keeps later videos from granting it
    // again.
    watched = std::min(watched, std::numeric_limits<int>::max() - 1) + 1;
    if (watched >= row.Price && !Owns(Outfits(), row.CharacterType)) {
        GetSkin(row.CharacterType);
        if (const auto slot = slotOutfitPool[row.CharacterType]) slot->SetSibling();
    }
    RefreshOutfitSlots();
    AfterRewardCounted();
}

}  // namespace Shared
