/*
 * Supplies the shared outfit panel with this mode's parts: its profile, tables, click sound,
 * camera and info bar. The base class holds the flow and reaches the mode through these overrides,
 * most of which forward to the mode's controller or screens.
 */
#include "modes/ormund/hud/outfit_panel.h"

#include "engine/ui/button.h"
#include "hub/analytics.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/hud/ads_bonus_reward_panel.h"
#include "modes/ormund/hud/info_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/items/map_stands.h"

namespace Ormund {

// What this mode's outfits are and do.

OutfitProfiles& OutfitPanel::Outfits() const {
    // Handed out by reference, so the write in Wear lands in the player's profile itself.
    return Profile().outfitProfile;
}

const Tables& OutfitPanel::OutfitTables() const {
    return Manager().tables;
}

void OutfitPanel::PlayClick() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(kv_SoundType::buttonClick);
}

void OutfitPanel::Wear(CharacterType type) {
    // The player's look follows the hub's character choice: here only the mode's record changes.
    PlayClick();
    Outfits().skinEquip = type;
}

void OutfitPanel::GetSkin(CharacterType type) {
    Root().GetSkin(type);
}

void OutfitPanel::AfterRewardCounted() {
    AdsBonusRewardPanel::ResetShowInter();
}

void OutfitPanel::AfterOutfitVideo() {
    // The map's stands set up their skins again after an outfit video; without a controller or
    // stands this is skipped, but the tracking call still runs.
    if (const auto root = GameController::Instance(); root && root->_mapStands) root->_mapStands->InitSkins();
    TrackShowReward();
}

void OutfitPanel::ShowOutfitButton(bool isShown) {
    if (const auto ui = UIMainManager::Instance(); ui && ui->infoPanel) ui->infoPanel->ActiveButtonOutfit(isShown);
}

void OutfitPanel::FocusShop(bool isFocused) {
    Ui().FocusShop(isFocused);
}

}  // namespace Ormund
