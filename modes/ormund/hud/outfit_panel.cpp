#include "modes/ormund/hud/outfit_panel.h"

#include "engine/ui/button.h"
#include "hub/analytics.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/hud/ads_bonus_reward_panel.h"
#include "modes/ormund/hud/info_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/items/map_stands.h"

namespace Ormund {

namespace {

bool Owns(const OutfitProfiles& outfits, CharacterType type) {
    return std::ranges::find(outfits.skinUnlocked, type) != outfits.skinUnlocked.end();
}

}  // namespace

// A card

void SlotOutfit::SetInfoSlot() {
    imgSkin->SetSprite(Hub().commonSpriteCollection.GetOutfit(rawOutfit.CharacterType));
    SetFrame(static_cast<int>(rawOutfit.RarityType));
    CheckUnlock();
    txtCup->SetText(fmt::format("+{}", rawOutfit.Cup));
    SetSibling();
}

Shared::LockedSlot::Standing SlotOutfit::Stand() const {
    OutfitProfiles& outfits = outfitPanel->Outfits();
    const CharacterType type = rawOutfit.CharacterType;
    return {.owned = Owns(outfits, type),
            .inUse = outfits.skinEquip == type,
            .byVideo = rawOutfit.UnlockType == UnlockType::Video,
            .watched = outfits.Watched(type),
            .needed = rawOutfit.Price};
}

void SlotOutfit::OnOwnedTap() {
    OutfitPanel& panel = *outfitPanel;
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
    watched = std::min(watched, std::numeric_limits<int>::max() - 1) + 1;
    if (watched >= row.Price && !Owns(Outfits(), row.CharacterType)) {
        GetSkin(row.CharacterType);
        if (const auto slot = slotOutfitPool[row.CharacterType]) slot->SetSibling();
    }
    RefreshOutfitSlots();
    AfterRewardCounted();
}

// What this mode's outfits are and do.

OutfitProfiles& OutfitPanel::Outfits() const {
    return Profile().outfitProfile;
}

const Tables& OutfitPanel::OutfitTables() const {
    return Manager().tables;
}

void OutfitPanel::PlayClick() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(kv_SoundType::buttonClick);
}

void OutfitPanel::Wear(CharacterType type) {
    // The player's look follows the hub's character choice: here only the mode's record changes.
    PlayClick();
    Outfits().skinEquip = type;
}

void OutfitPanel::GetSkin(CharacterType type) {
    Root().GetSkin(type);
}

void OutfitPanel::AfterRewardCounted() {
    AdsBonusRewardPanel::ResetShowInter();
}

void OutfitPanel::AfterOutfitVideo() {
    if (const auto root = GameController::Instance(); root && root->_mapStands) root->_mapStands->InitSkins();
    TrackShowReward();
}

void OutfitPanel::ShowOutfitButton(bool isShown) {
    if (const auto ui = UIMainManager::Instance(); ui && ui->infoPanel) ui->infoPanel->ActiveButtonOutfit(isShown);
}

void OutfitPanel::FocusShop(bool isFocused) {
    Ui().FocusShop(isFocused);
}

}  // namespace Ormund
