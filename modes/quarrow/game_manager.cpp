/*
 * Gives the mode its start-up and a guarded way to shared state. The worn skin, the settings and
 * the hook belong to the hub, so their accessors look it up on each call and report failure by
 * returning false. The other lookups serve shop rows, pictures and frame colours from the mode's
 * own tables and art.
 */
#include "modes/quarrow/game_manager.h"

#include "art/characters/character.h"
#include "art/ui/hues.h"
#include "engine/platform/application.h"
#include "hub/game_manager.h"
#include "modes/quarrow/sound/audio_manager.h"

namespace Quarrow {

void GameManager::Init() {
    processManager = std::make_unique<ProcessManager>();
    Application::SetTargetFrameRate(60);
    PlayerProfile = std::make_unique<PlayerProfiles>();
    PlayerProfile->Load();
    // Logging goes off last, after the profile has loaded, so messages from loading can still
    // appear.
    Log::SetEnabled(false);
}

// On false the argument is left as it was, so callers should give it a value first.
bool GameManager::TryGetEquippedSkin(CharacterType& characterType) const {
    const auto hub = CommonGameManager::Instance();
    if (!hub) {
        Log::Info("game manager missing outfit profile");
        return false;
    }
    characterType = hub->CommonPlayerProfile.CommonSkinProfile.skinEquip;
    return true;
}

bool GameManager::TrySetEquippedSkin(CharacterType characterType) const {
    const auto hub = CommonGameManager::Instance();
    if (!hub) {
        Log::Info("game manager missing outfit profile");
        return false;
    }
    hub->CommonPlayerProfile.CommonSkinProfile.SetChoosedSkin(characterType);
    // Saved at once, so the choice does not depend on a later save.
    hub->CommonPlayerProfile.CommonSkinProfile.Save();
    return true;
}

bool GameManager::TryGetSettingData(SettingData*& settings) {
    const auto hub = CommonGameManager::Instance();
    if (!hub) {
        Log::Info("game manager missing setting data");
        return false;
    }
    // Points into the hub's own data: changes through it are seen by the whole hub, and it must
    // not outlive the hub.
    settings = &hub->settingData;
    return true;
}

bool GameManager::TryGetGrapplingHookOwned(bool& owned) {
    const auto hub = CommonGameManager::Instance();
    if (!hub) {
        Log::Info("game manager missing equip profile");
        return false;
    }
    owned = hub->CommonPlayerProfile.CommonEquipProfile.GetSlapUnlock(SlapType::Hook);
    return true;
}

bool GameManager::TrySetGrapplingHookOwned(bool owned) {
    const auto hub = CommonGameManager::Instance();
    if (!hub) {
        Log::Info("game manager missing equip profile");
        return false;
    }
    CommonEquipProfile& equip = hub->CommonPlayerProfile.CommonEquipProfile;
    const auto slot = static_cast<std::size_t>(SlapType::Hook);
    // The list is never grown here: a list too short to hold the hook's slot fails the call and
    // nothing is saved.
    if (equip.Slaps.size() <= slot) {
        Log::Info("game manager missing slap list");
        return false;
    }
    equip.Slaps[slot] = owned ? 1 : 0;
    equip.Save();
    return true;
}

// An empty table is logged but still returned, so callers get a list they can loop over.
const std::vector<RawQWCashShop>& GameManager::GetRawQWCashShopItems() const {
    if (rawQWCashShopData.rawQWCashShops.empty()) Log::Info("game manager missing cash shop data");
    return rawQWCashShopData.rawQWCashShops;
}

// Gives null when no row has the type; a found row still belongs to the table.
const RawQWCashShop* GameManager::TryGetCashShopItemData(CashShopItemType itemType) const {
    const RawQWCashShop* row = rawQWCashShopData.Find(itemType);
    if (!row) Log::Info("game manager missing cash shop item: {}", itemType);
    return row;
}

Sprite GameManager::TryGetZibbitIcon(const RawQWZibbit& row) {
    return Art::ZibbitIcon(row.look);
}

bool GameManager::TryGetZibbitFrame(RarityType rarity, Color& frame) {
    using namespace Art::Hue;
    // Indexed by the rarity's number, so the order must follow RarityType. Rarity 2 gives Blue; 8
    // is past the eight entries and returns false with the frame unchanged. A negative number
    // becomes a huge index and is refused too.
    static constexpr Color Frames[] = {Gray, Green, Blue, Purple, Yellow, Pink, Red, Ink};
    const auto index = static_cast<std::size_t>(rarity);
    if (index >= std::size(Frames)) {
        Log::Info("sprite collection missing zibbit slot frame: {}", rarity);
        return false;
    }
    frame = Frames[index];
    return true;
}

Sprite GameManager::TryGetCharacterSprite(CharacterType characterType) {
    // The type's printed name is the key to the picture, so renaming how it prints changes which
    // icon is found.
    return Art::SkinIcon(fmt::format("{}", characterType));
}

// Without an audio manager the sound is skipped silently, so callers need no check.
void PlaySound(SoundType sound) {
    if (const auto audio = Quarrow::AudioManager::Instance()) audio->PlaySound(sound);
}

}  // namespace Quarrow
