/*
 * Supplies the mode's side of a shared item button: which kind it is, what a booster looks like,
 * whether it is held and how many videos it still takes. The `role` set on each button drives
 * these answers. A watched video is counted in the profile, and the one that completes the count
 * grants the booster and refreshes what depends on it.
 */
#include "modes/vannoch/hud/item_bar.h"

#include "hub/analytics.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "modes/vannoch/data/sprite_collection.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/player/coil_controller.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/world/house/player_house.h"
#include "services/services.h"

namespace Vannoch {

Vh_ItemBar::Kind Vh_ItemBar::kind() const {
    switch (role) {
        case ItemRole::Coil: return Kind::Coil;
        case ItemRole::Slap: return Kind::Slap;
        case ItemRole::DeselectSlap: return Kind::DeselectSlap;
        // The three X2 roles end up here.
        default: return Kind::Boost;
    }
}

IapType Vh_ItemBar::booster() const {
    if (role == ItemRole::X2Cash) return IapType::DoubleCash;
    return role == ItemRole::X2Speed ? IapType::DoubleSpeed : IapType::None;
}

void Vh_ItemBar::ShowBoost() {
    switch (role) {
        case ItemRole::X2Cash: return slot->Show(Vh_SpriteCollection::ItemBar(ItemBarType::DoubleCash), "X2 Cash");
        case ItemRole::X2Speed: return slot->Show(Vh_SpriteCollection::ItemBar(ItemBarType::DoubleSpeed), "X2 Speed");
        default: return slot->Show({}, "X2 Carry");
    }
}

bool Vh_ItemBar::IsBoostHeld() const {
    if (role == ItemRole::X2Cash) return Profile().DoubleCash;
    return role == ItemRole::X2Speed && Profile().DoubleSpeed;
}

std::optional<Vh_ItemBar::VideoProgress> Vh_ItemBar::BoostVideos() const {
    const auto* row = Game().rawIAPShopData.Find(booster());
    // No progress is reported for a booster that has no row or isn't obtained by videos.
    if (!row || row->BuyType != BuyType::Video) return std::nullopt;
    return VideoProgress{Profile().GetBoosterVideoWatchedCount(booster()), row->VidCount};
}

std::string Vh_ItemBar::BoostPlacement() const {
    return fmt::format("booster_{}", booster());
}

void Vh_ItemBar::OnBoostVideo() {
    auto& profile = Profile();
    profile.IncrementBoosterVideoWatchedCount(booster());
    TrackShowReward();
    // The video just watched is already counted. With three needed and two watched before, this
    // compares 3 with 3 and grants the booster.
    if (videos()->watched >= videos()->needed) {
        profile.SetUnlockBooster(booster());
        (role == ItemRole::X2Cash ? profile.DoubleCash : profile.DoubleSpeed) = true;
        // Saved after both the unlock and the flag are set, so that they reach the save together.
        // The house display and the coil buffs are then brought up to date.
        profile.Save();
        Level().houseController->RefreshLayerBonusDisplay();
        Level().player->coilController->ApplyCoilBuffs();
    }
    // Runs after each video, since the progress changes even when the booster isn't granted yet.
    Hud().RefreshItemBar();
}

void Vh_ItemBar::ApplyCoils() {
    Level().player->coilController->ApplyCoilBuffs();
}

void Vh_ItemBar::RefreshRow() {
    Hud().RefreshItemBar();
}

void Vh_ItemBar::PlayClick() {
    PlaySound(SoundType::buttonClick);
}

std::string Vh_ItemBar::ModeName() const {
    return CurrentModeName();
}

void Vh_ItemBar::OnItemVideoWatched(const SharedItem&) {
    TrackShowReward();
}

}  // namespace Vannoch
