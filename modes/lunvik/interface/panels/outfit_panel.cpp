#include "modes/lunvik/interface/panels/outfit_panel.h"

#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/world/game_controller.h"
#include "services/services.h"

namespace Lunvik {
namespace {

OutfitProfiles& Outfits() {
    return GameManager02::Instance()->PlayerProfile().outfitProfile;
}

void PlayClick() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
}

}  // namespace

std::string SlotOutfit::Placement(CharacterType type) {
    return fmt::format("ads_outfit_{}", type);
}

void SlotOutfit::SetInfo() {
    const auto& owned = Outfits().skinUnlocked;
    isUnlock = std::ranges::find(owned, rawOutfit.CharacterType) != owned.end() ||
               rawOutfit.UnlockType == UnlockType::Included;
    txtCup->SetText(fmt::format("+{}", rawOutfit.Cup));
    iconLock->SetActive(!isUnlock);
    txtAds->object().SetActive(!isUnlock);
    txtAds->SetText(
        fmt::format("{}/{}", Outfits().skinInfoRewards[rawOutfit.CharacterType], std::max(rawOutfit.Price, 1)));
    imgFrameChoose->SetActive(Outfits().skinEquip == rawOutfit.CharacterType);
}

// Owned: worn. Free: owned and worn. Else a video toward it; the last one owns and wears it.
void SlotOutfit::OnClick() {
    PlayClick();
    const CharacterType type = rawOutfit.CharacterType;
    if (isUnlock) {
        const auto& owned = Outfits().skinUnlocked;
        std::ranges::find(owned, type) == owned.end() ? Controller().GetSkin(type) : Controller().EquipSkin(type);
        Ui().outfitPanel->Refresh();
        return;
    }
    ShowRewarded(Placement(type), {this, [this, type] {
                                       RewardGranted();
                                       if (++Outfits().skinInfoRewards[type] >= std::max(rawOutfit.Price, 1)) {
                                           Controller().GetSkin(type);
                                       }
                                       GameManager02::Instance()->SaveData();
                                       Ui().outfitPanel->Refresh();
                                   }});
}

void OutfitPanel::Open() {
    Ui().joystick->Reset();
    Refresh();
    Show();
}

void OutfitPanel::Close() {
    Hide();
    PlayClick();
}

void OutfitPanel::Refresh() {
    for (const auto& slot : slots) slot->SetInfo();
}

}  // namespace Lunvik
