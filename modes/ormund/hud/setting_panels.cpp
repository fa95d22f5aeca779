/*
 * Asks a new player for a character and gives the shared settings panel this mode's data, stick
 * and click. SetInfo starts a short wait with the HUD hidden; then either play is shown or the
 * choice opens, and Choose records the answer before it closes the panel.
 */
#include "modes/ormund/hud/setting_panels.h"

#include "engine/async/tweens.h"
#include "engine/ui/joystick.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/hud/info_panel.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/world/game_controller.h"

namespace Ormund {

namespace {

void PlayClick() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(kv_SoundType::buttonClick);
}

void ShowPlay(bool shown) {
    if (const auto ui = UIMainManager::Instance()) ui->ShowPlay(shown);
}

}  // namespace

void SelectSkinPanel::SetInfo() {
    // Cleared before adding, so a second SetInfo does not make one tap choose twice.
    btnSelectMen->onClick.Clear();
    btnSelectMen->onClick.Add(this, &SelectSkinPanel::ClickSelectMen);
    btnSelectWomen->onClick.Clear();
    btnSelectWomen->onClick.Add(this, &SelectSkinPanel::ClickSelectWomen);
    Run(CheckShow());
}

Task SelectSkinPanel::CheckShow() {
    ShowPlay(false);
    for (int i = 0; i < 3; ++i) co_await NextFrame();
    // The profile's presence is tested before Profile() is read. A choosedSkin of 0 means no
    // choice yet, which opens the panel.
    if (Manager().PlayerProfile() && Profile().outfitProfile.choosedSkin != 0) {
        ShowPlay(true);
    } else {
        Open();
    }
}

void SelectSkinPanel::Choose(int avatar, CharacterType skin) {
    PlayClick();
    Profile().avaPlayer = avatar;
    // Set to 1 for either character, since it only marks that a choice was made; avaPlayer holds
    // which one, 0 or 1. Both are written before the event, so its listeners read the new values.
    Profile().outfitProfile.choosedSkin = 1;
    (void)skin;  // the mode's look follows the hub's choice: equipping here changes nothing
    RaiseSelectPlayerEvent();
    Close();
    ShowPlay(true);
}

void SelectSkinPanel::Close() {
    Hide();
    if (const auto ui = UIMainManager::Instance(); ui && ui->infoPanel) ui->infoPanel->SetAvatar();
}

void SelectSkinPanel::OnOutAnimationStart() {
    // Brings play back on the way out, even when the panel closes without passing through Choose.
    ShowPlay(true);
}

Scripts::SettingData& SettingPanel::Settings() {
    return Manager().settingData;
}

void SettingPanel::FreeStick() {
    // Shown, and let go: a finger that held it when the panel came up no longer walks the player.
    const auto ui = UIMainManager::Instance();
    if (!ui) return;
    ui->JoyStick(true);
    if (ui->joystickMove) ui->joystickMove->Reset();
}

void SettingPanel::PlayClickSound() {
    PlayClick();
}

}  // namespace Ormund
