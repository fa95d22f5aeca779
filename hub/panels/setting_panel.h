#pragma once

#include "hub/enums.h"

namespace Common {

class CommonButtonSetting;

/// The one settings panel of all modes, and the only way from a mode back to the hub.
class SettingPanel : public BaseUI {
public:
    Ref<CommonButtonSetting> btnSettingSound;
    Ref<CommonButtonSetting> btnSettingMusic;
    Ref<CommonButtonSetting> btnSettingVibrate;

    /// For a mode's settings button: see `AddSettingsButton`.
    void Open();
    void SetInfo() override;

    void ChangeSound();
    void ChangeMusic();
    void ChangeVibrate();

    void Close();
    void ClickButtonClose();
    void Resume() { Close(); }

    void Home();

    /// The two halves of `Home`: the hub's camera and the mode's clean-up, then the way back.
    void OnHomeInMode(MiniGameID id);
    void UnloadMiniGame();

    /// Another way home, for a mode held by address: it unloads that scene and keeps the hub's.
    void UnloadMiniGameCallback();

private:
    void UnloadOrmundCallback();
    Task DisiableLoadingPanel();
};

}  // namespace Common
