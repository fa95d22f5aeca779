/*
 * Holds the mode's profile from entry to exit and guards its saving with isModeRunning.
 * InitPlayerProfile replaces the profile object, so a PlayerProfiles pointer taken before an entry
 * is no longer valid after it.
 */
#include "modes/ormund/interface/game_manager.h"

#include "hub/game_manager.h"
#include "hub/save/auto_save.h"
#include "hub/sound/audio_manager.h"

namespace Ormund {

void GameManager::Init() {
    object().KeepAcrossLoads();
    object().Add<AutoSave>(Callback<>{this, &GameManager::SaveProfile});
    InitPlayerProfile();
}

void GameManager::InitPlayerProfile() {
    playerProfile = std::make_unique<PlayerProfiles>(tables, gameConfig);
}

void GameManager::EnterMode() {
    InitPlayerProfile();
    isModeRunning = true;
    if (const auto audio = Common::AudioManager::Instance()) audio->LoadGameProfile(kv_AudioData);
    if (const auto hub = CommonGameManager::Instance()) hub->vibrationData.modeSettings = settingData;
}

void GameManager::LeaveMode() {
    // Comes first, because SaveProfile does nothing once isModeRunning is false.
    SaveProfile();
    isModeRunning = false;
    if (const auto hub = CommonGameManager::Instance()) hub->vibrationData.modeSettings = nullptr;
}

void GameManager::SaveProfile() {
    if (!isModeRunning || !playerProfile) return;
    beforeSave();
    playerProfile->Save(false);
}

const RawZibbit& GameManager::GetRawZibbit(ZibbitType type) const {
    const auto& rows = tables.rawZibbitData.rawZibbits;
    if (const RawZibbit* row = tables.rawZibbitData.Find(type)) return *row;
    // The second row stands in for an unlisted type, so the table needs at least two.
    return rows.at(1);
}

}  // namespace Ormund
