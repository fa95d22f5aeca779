#pragma once

#include "hub/sound/audio_profile.h"
#include "modes/glastor/data/sprite_collection.h"
#include "modes/glastor/data/tables.h"
#include "modes/glastor/pool.h"
#include "modes/glastor/profile/player_profile.h"

namespace Glastor {

using Glas_AudioProfile = GameAudioProfile<SoundType>;

/// Owns the mode's tables and its saved profile.
class GameManager : public SerializedSingleton<GameManager> {
public:
    const Glastor::ChapterData ChapterData = Glastor::ChapterData::Load();
    const Glastor::BoosterData BoosterData = Glastor::BoosterData::Load();
    Glastor::PlayerDataConfig PlayerDataConfig = Glastor::PlayerDataConfig::Load();
    const Glastor::SceneConfigData SceneConfigData = Glastor::SceneConfigData::Load();
    const Glastor::RawBotNameGlasData RawBotNameGlasData = Glastor::RawBotNameGlasData::Load();
    Glastor::SpriteCollection spriteCollection = Glastor::SpriteCollection::Make();
    const Glastor::Glas_AudioProfile Glas_AudioProfile =
        Data::Load("glastor/sounds.json").As<Glastor::Glas_AudioProfile>();
    Glastor::PlayerProfiler PlayerProfiler;
    Glastor::Pooling Pooling;  // the recipes fill it

    /// Writes the profile and makes it last: after a win, and whenever the mode may stop.
    void SaveProfile();

private:
    void Init() override;
};

// Short ways to the one manager and what it holds. They work from the moment the scene wakes, not in its recipe.
inline GameManager& Game() {
    return *GameManager::Instance();
}
inline PlayerProfiler& Profile() {
    return Game().PlayerProfiler;
}

}  // namespace Glastor
