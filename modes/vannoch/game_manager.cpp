/*
 * Sets up the mode's saved and indexed data, and writes both the mode's and the hub's profiles
 * when the autosave fires or focus is lost. The profile is loaded before the autosave is added, so
 * a save can't write out a profile that hasn't been read.
 */
#include "modes/vannoch/game_manager.h"

#include "engine/platform/application.h"
#include "hub/game_manager.h"
#include "hub/save/auto_save.h"
#include "hub/sound/audio_manager.h"

namespace Vannoch {

void Vh_GameManager::Init() {
    Application::SetTargetFrameRate(60);
    playerProfile.Load();
    InitData();
    object().Add<AutoSave>(Callback<>{this, &Vh_GameManager::SaveProfiles});
}

void Vh_GameManager::InitData() {
    ZibbitDataDict.clear();
    for (const auto& row : rawZibbitData.vhRawZibbits) ZibbitDataDict.emplace(row.ZibbitType, row);
}

const VhRawZibbit* Vh_GameManager::FindZibbit(ZibbitType type) const {
    const auto entry = ZibbitDataDict.find(type);
    // The pointer leads into the map, so it must not be kept across another `InitData`.
    return entry == ZibbitDataDict.end() ? nullptr : &entry->second;
}

void Vh_GameManager::OnFocus(bool focused) {
    if (!focused) SaveProfiles();
}

void Vh_GameManager::SaveProfiles() {
    playerProfile.Save();
    if (const auto hub = CommonGameManager::Instance()) hub->SaveProfile();
}

void PlaySound(SoundType sound) {
    AudioManager::Instance()->PlayGameSound(sound);
}

}  // namespace Vannoch
