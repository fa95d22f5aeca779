#include "modes/lunvik/interface/panels/outfit_panel.h"

#include "hub/analytics.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/info_panel.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/offers.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/world/display_models.h"
#include "modes/lunvik/world/game_controller.h"
#include "services/services.h"

namespace Lunvik {
namespace {

PlayerProfiles& Profile() {
    return GameManager02::Instance()->PlayerProfile();
}

OutfitProfiles& Outfits() {
    return Profile().outfitProfile;
}

void PlayClick() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
}

bool Owns(CharacterType type) {
    return std::ranges::find(Outfits().skinUnlocked, type) != Outfits().skinUnlocked.end();
}

/// The frame of a card, by the outfit's rarity.
Color RarityColor(RarityType rarity) {
    switch (rarity) {
        case RarityType::Common: return Color::Hex(0xb8c4d6);
        case RarityType::Rare: return Color::Hex(0x4fa8ff);
        case RarityType::Epic: return Color::Hex(0xb46cff);
        case RarityType::Legend: return Color::Hex(0xffb21e);
        default: return Color::Hex(0xff5a7a);
    }
}

}  // namespace

// One of the mode's outfits

void SlotOutfit::SetInfoSlot() {
    if (frameSlot) frameSlot->SetColor(RarityColor(rawOutfit.RarityType));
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
        object().SetSiblingIndex(0);
    } else if (isUnlock) {
        object().SetSiblingIndex(1);
    } else {
        object().SetAsLastSibling();
    }
}

void SlotOutfit::ClickButtonSlot() {
    PlayClick();
    const CharacterType type = rawOutfit.CharacterType;
    if (!isUnlock) {
        ShowRewarded(Placement(type), {this, &SlotOutfit::OnRewardComplete});
        return;
    }
    if (Outfits().skinEquip == type) return;
    Controller().EquipSkin(type);
    Ui().outfitPanel->RefreshOutfitSlots();
    SetSibling();
}

void SlotOutfit::OnRewardComplete() {
    Ui().outfitPanel->CheckRewardOutfitComplete(rawOutfit);
    for (const auto& skins : Scenes::FindAll<SkinManager>()) skins->Init();
    ReportShowReward();
}

// The panel

void OutfitPanel::SetInfo() {
    InitOutfitSlots();
}

void OutfitPanel::InitOutfitSlots() {
    for (const auto& slot : slots) {
        slot->SetInfoSlot();
        SetFrameChooseOutfit(*slot);
    }
}

void OutfitPanel::SetFrameChooseOutfit(SlotOutfit& slot) {
    slot.imgFrameChoose->SetActive(Outfits().skinEquip == slot.rawOutfit.CharacterType);
}

void OutfitPanel::RefreshOutfitSlots() {
    for (const auto& slot : slots) {
        slot->CheckUnlock();
        SetFrameChooseOutfit(*slot);
    }
}

void OutfitPanel::CheckRewardOutfitComplete(const ::RawOutfit& row) {
    if (++Outfits().skinInfoRewards[row.CharacterType] >= row.Price) {
        Controller().GetSkin(row.CharacterType);
        for (const auto& slot : slots) {
            if (slot->rawOutfit.CharacterType == row.CharacterType) slot->SetSibling();
        }
    }
    RefreshOutfitSlots();
    if (const auto ui = UIMainManager::Instance(); ui && ui->adsBonusRewardPanel)
        ui->adsBonusRewardPanel->ResetShowInter();
    GameManager02::Instance()->SaveData();
}

// The info bar's button to the hub's skins stands aside while the mode's outfits are open.
void OutfitPanel::Open() {
    InitOutfitSlots();
    Show();
    if (Ui().infoPanel) Ui().infoPanel->ActiveButtonOutfit(false);
}

void OutfitPanel::Close() {
    PlayClick();
    if (Ui().infoPanel) Ui().infoPanel->ActiveButtonOutfit(true);
    Hide();
}

void OutfitPanel::OnInAnimationStart() {
    Ui().SwitchCameraShop();
    Ui().joystick->Reset();
}

void OutfitPanel::OnOutAnimationStart() {
    Ui().SwitchThirdPersionCamera();
}

// The hub's skins

void OutfitItem::OnSelect() {
    SkinProfile().SetChoosedSkin(type);
    Raise(Kelvora::OutfitSelect{});
    ApplyEquipped(item());
    PlayClick();
}

void OutfitItem::OnWatchVideoSuccess() {
    if (Shared::CountVideoAndAnnounce(item())) {
        Shared::UnlockAndEquip(item());
        OnSelect();
    }
    SetInfo();
    RewardGranted();
}

void ShopOutfitPanel::OnWake() {
    SkinShop::OnWake();
    Listen<Kelvora::OutfitSelect>(this, &ShopOutfitPanel::RefreshUI);
}

void ShopOutfitPanel::Open() {
    Show();
    RefreshUI();
}

void ShopOutfitPanel::Close() {
    Hide();
    PlayClick();
}

void ShopOutfitPanel::OnInAnimationStart() {
    Ui().SwitchCameraShop();
    Ui().joystick->Reset();
}

void ShopOutfitPanel::OnOutAnimationStart() {
    Ui().SwitchThirdPersionCamera();
}

// The first-run choice

Task SelectSkinPanel::CheckShow() {
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    if (Outfits().choosedSkin == 0) Show();
}

void SelectSkinPanel::OnInAnimationFinish() {
    Time::SetScale(0);
}

void SelectSkinPanel::OnOutAnimationStart() {
    Time::SetScale(1);
}

void SelectSkinPanel::OnOutAnimationFinish() {
    Time::SetScale(1);
}

void SelectSkinPanel::Select(int avatar) {
    PlayClick();
    Profile().avaPlayer = avatar;
    Outfits().choosedSkin = 1;
    Raise(SelectPlayerEvent{});
    Close();
}

void SelectSkinPanel::Close() {
    Hide();
}

}  // namespace Lunvik
