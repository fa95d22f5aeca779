#include "modes/lunvik/interface/hud/info_panel.h"

#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/panels/outfit_panel.h"
#include "modes/lunvik/world/number_text.h"

namespace Lunvik {

void InfoPanel::OnEnable() {
    Listen(this, &InfoPanel::ChangeTextGold);
    Listen(this, &InfoPanel::ChangeTextSnow);
}

void InfoPanel::SetInfo() {
    btnOutFit->onClick.Add(this, &InfoPanel::ClickButtonOutFit);
    const auto manager = GameManager02::Instance();
    ChangeTextGold({manager->PlayerProfile().Gold});
    ActiveButtonOutfit(!manager->gameConfig.is_ios);
}

void InfoPanel::ChangeTextGold(const GoldEvent& event) {
    txtGold->SetText("$" + BigNumberExtension::ToReadableString(event.Gold, 1));
}

void InfoPanel::ClickButtonOutFit() {
    Run(OpenOutfits());
}

Task InfoPanel::OpenOutfits() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
    co_await NextFrame();
    Ui().shopOutfitPanel.Get().Open();
}

}  // namespace Lunvik
