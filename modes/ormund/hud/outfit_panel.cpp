#include "modes/ormund/hud/outfit_panel.h"

#include "engine/ui/button.h"
#include "hub/analytics.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/hud/ads_bonus_reward_panel.h"
#include "modes/ormund/hud/info_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/items/map_stands.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/tracking_manager.h"

namespace Ormund {

namespace {

OutfitProfiles& Outfits() {
    return Profile().outfitProfile;
}

bool Owns(CharacterType type) {
    return std::ranges::find(Outfits().skinUnlocked, type) != Outfits().skinUnlocked.end();
}

void PlayClick() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(kv_SoundType::buttonClick);
}

}  // namespace

// A card

void SlotOutfit::SetInfoSlot() {
    if (imgSkin) imgSkin->SetSprite(Hub().commonSpriteCollection.GetOutfit(rawOutfit.CharacterType));
    SetFrame(static_cast<int>(rawOutfit.RarityType));
    CheckUnlock();
    SetSibling();
}

void SlotOutfit::CheckUnlock() {
    isUnlock = Owns(rawOutfit.CharacterType);
    iconLock->SetActive(!isUnlock);
    const bool counts = !isUnlock && rawOutfit.UnlockType == UnlockType::Video;
    txtAds->object().SetActive(counts);
    if (counts)
        txtAds->SetText(fmt::format("{}/{}", Outfits().skinInfoRewards[rawOutfit.CharacterType], rawOutfit.Price));
    txtCup->SetText(fmt::format("+{}", rawOutfit.Cup));
}

void SlotOutfit::SetSibling() {
    isUnlock = Owns(rawOutfit.CharacterType);
    if (Outfits().skinEquip == rawOutfit.CharacterType) {
        SetSiblingIndex(0);
    } else if (isUnlock) {
        SetSiblingIndex(1);
    } else {
        object().SetAsLastSibling();
    }
}

void SlotOutfit::ClickButtonSlot() {
    const CharacterType type = rawOutfit.CharacterType;
    if (!isUnlock) {
        // A locked outfit counts its videos whatever its unlock kind.
        Orl::Ads::ShowRewarded(Placement(type), {this, &SlotOutfit::OnRewardComplete});
        return;
    }
    if (Outfits().skinEquip == type) return;
    PlayClick();
    // The player's look follows the hub's character choice: here only the mode's record changes, and the mark moves
    // to this card.
    Outfits().skinEquip = type;
    SetSibling();
    if (outfitPanel) outfitPanel->RefreshOutfitSlots();
}

void SlotOutfit::OnRewardComplete() {
    if (outfitPanel) outfitPanel->CheckRewardOutfitComplete(rawOutfit);
    if (const auto root = GameController::Instance(); root && root->_mapStands) root->_mapStands->InitSkins();
    TessarGame::Tracking::TrackingManager::TrackEvent("show_reward", "mode", Common::CurrentModeName());
}

// The panel

void OutfitPanel::SetInfo() {
    btnClose->onClick.Clear();
    btnClose->onClick.Add(this, &OutfitPanel::Close);
    InitOutfitSlots();
}

void OutfitPanel::Open() {
    Show();
    if (const auto ui = UIMainManager::Instance(); ui && ui->infoPanel) ui->infoPanel->ActiveButtonOutfit(false);
}

void OutfitPanel::Close() {
    PlayClick();
    if (const auto ui = UIMainManager::Instance(); ui && ui->infoPanel) ui->infoPanel->ActiveButtonOutfit(true);
    Hide();
}

void OutfitPanel::OnInAnimationStart() {
    Ui().FocusShop(true);
}

void OutfitPanel::OnOutAnimationStart() {
    Ui().FocusShop(false);
}

void OutfitPanel::InitOutfitSlots() {
    for (const RawOutfit& row : Manager().tables.rawOutfitData.rawOutfits) {
        const auto slot = ObjectPool::Instance().GetSlotOutfit(row.CharacterType, *contentOutfit);
        if (!slot) continue;
        slot->outfitPanel = this;
        slot->rawOutfit = row;
        slot->SetInfoSlot();
        SetFrameChooseOutfit(*slot);
    }
}

void OutfitPanel::SetFrameChooseOutfit(SlotOutfit& slot) {
    slot.SetFrameChoose(slot.rawOutfit.CharacterType == Outfits().skinEquip);
}

void OutfitPanel::RefreshOutfitSlots() {
    for (const auto& [type, slot] : ObjectPool::Instance().slotOutfitPool) {
        if (!slot) continue;
        slot->CheckUnlock();
        SetFrameChooseOutfit(*slot);
    }
}

void OutfitPanel::CheckRewardOutfitComplete(const RawOutfit& row) {
    int& watched = Outfits().skinInfoRewards[row.CharacterType];
    watched += 1;
    if (watched >= row.Price && !Owns(row.CharacterType)) Root().GetSkin(row.CharacterType);
    RefreshOutfitSlots();
    AdsBonusRewardPanel::ResetShowInter();
}

}  // namespace Ormund
