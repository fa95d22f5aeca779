/*
 * Supplies what the shared item button needs to know about this race, and builds the row of
 * buttons. `role` decides everything: `kind` sorts it into boost, coil, slap or deselect, and the
 * boost methods then choose their flag, icon and shop row by it. A watched video goes through
 * `OnBoostVideo`, which counts it, may unlock the boost and redraws the row. Boost state lives in
 * the profile, not in the button.
 */
#include "modes/pavrel/hud/item_bar.h"

#include "art/ui/hues.h"
#include "art/ui/sprites.h"
#include "hub/analytics.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/hud/ui_manager.h"
#include "modes/pavrel/player/coil_controller.h"
#include "modes/pavrel/player/player.h"
#include "services/services.h"

namespace Pavrel {

// The three X2 roles fall to the default, and so would any role added without a case of its own.
ItemBar::Kind ItemBar::kind() const {
    switch (role) {
        case ItemRole::Coil: return Kind::Coil;
        case ItemRole::Slap: return Kind::Slap;
        case ItemRole::DeselectSlap: return Kind::DeselectSlap;
        default: return Kind::Boost;
    }
}

IapType ItemBar::booster() const {
    switch (role) {
        case ItemRole::X2Cash: return IapType::DoubleCash;
        case ItemRole::X2Health: return IapType::DoubleHealth;
        case ItemRole::X2Speed: return IapType::DoubleSpeed;
        default: return IapType::None;
    }
}

// Meant for boost roles only: any role other than X2Cash and X2Health gets the speed flag, so
// check `kind` before relying on it.
bool* ItemBar::boosterFlag() const {
    switch (role) {
        case ItemRole::X2Cash: return &Profile().DoubleCash;
        case ItemRole::X2Health: return &Profile().DoubleHealth;
        default: return &Profile().DoubleSpeed;
    }
}

void ItemBar::ShowBoost() {
    switch (role) {
        case ItemRole::X2Cash: return slot->Show(Art::Icon("cash"), "X2 Cash");
        case ItemRole::X2Health: return slot->Show(Art::Icon("heart"), "X2 Health");
        default: return slot->Show(Art::Icon("speed"), "X2 Speed");
    }
}

// Empty when the shop has no row for the boost or sells it by something other than videos;
// `OnBoostVideo` then unlocks nothing.
std::optional<ItemBar::VideoProgress> ItemBar::BoostVideos() const {
    const auto* row = Game().rawIAPShopData.Find(booster());
    if (!row || row->BuyType != BuyType::Video) return std::nullopt;
    return VideoProgress{Profile().GetBoosterVideoWatchedCount(booster()), row->VidCount};
}

std::string ItemBar::BoostPlacement() const {
    return fmt::format("booster_{}", booster());
}

// The count goes up before the comparison, so the video just watched is included. With 3 needed
// and 2 watched, this call makes it 3 and sets the flag; at 1 watched it only becomes 2.
void ItemBar::OnBoostVideo() {
    auto& profile = Profile();
    profile.IncrementBoosterVideoWatchedCount(booster());
    const auto progress = videos();
    if (progress && progress->watched >= progress->needed) {
        *boosterFlag() = true;
        // Speed and health are brought up to date on the live player at once. Cash needs no such
        // step here, and without a player the flag alone is set.
        if (const auto player = Level().player) {
            if (role == ItemRole::X2Speed) player->coilController->ApplyCoilBuffs();
            if (role == ItemRole::X2Health) player->playerHealth->SetInfo();
        }
        // The order must match the first three values of `ItemRole`, as the role is the index:
        // X2Health is 1 and gives "doubleHealth". `at` throws for a role beyond them.
        constexpr std::array Names{"doubleCash", "doubleHealth", "doubleSpeed"};
        Track(TrackingEvent::UNLOCK, Names.at(static_cast<int>(role)));
        profile.Save();
    }
    // Done after each video, not just the last, so the buttons can show the new count.
    Hud().RefreshItemBar();
}

/// Rows whose buy type is past the three that the game knows are held from the start.
bool ItemBar::IsHeldFromStart(const SharedItem& item) const {
    return static_cast<int>(item.buyType()) > static_cast<int>(BuyType::Cash);
}

// Skipping this without a player loses nothing, as `RespawnPlayerOnly` applies the coil buffs to
// each new player a frame after creating it.
void ItemBar::ApplyCoils() {
    if (const auto player = Level().player) player->coilController->ApplyCoilBuffs();
}

void ItemBar::RefreshRow() {
    Hud().RefreshItemBar();
}

void ItemBar::PlayClick() {
    if (const auto audio = AudioManager::Instance()) audio->PlayCommon(CommonSoundType::ButtonClick);
}

std::string ItemBar::ModeName() const {
    return EnumName(MiniGameID::Pavrel);
}

// Coils alone are tracked here; a slap's unlock passes without an event.
void ItemBar::OnItemUnlocked(const SharedItem& item) {
    if (role == ItemRole::Coil) TrackingManager::TrackEvent("unlock_coil_video", "result", "success_" + item.name());
}

// Creates the slots in a fixed order: boosts, coils, slaps, then the one that takes the slap off.
std::vector<Ref<ItemBar>> AddItemBars(Object& hud) {
    using Role = ItemBar::ItemRole;
    using enum SlapType;

    Object& row = Shared::AddItemBar(hud);
    // Returns the new bar so that the loops below can set its coil or slap type, which the role
    // alone doesn't tell.
    const auto add = [&](std::string_view name, Role role, Color color) -> ItemBar& {
        auto& bar = Shared::AddItemSlot<ItemBar>(row, fmt::format("Item{}", name), color);
        bar.role = role;
        return bar;
    };
    add("X2Cash", Role::X2Cash, Art::Hue::Orange);
    add("X2Health", Role::X2Health, Art::Hue::Orange);
    add("X2Speed", Role::X2Speed, Art::Hue::Orange);
    for (const CoilType coil : {CoilType::SpeedCoil, CoilType::GravityCoil, CoilType::FusionCoil}) {
        add(EnumName(coil), Role::Coil, Art::Hue::Blue).coilType = coil;
    }
    for (const SlapType slap : {NormalSlap, IceSlap, VineSlap, InfinitySlap, CosmicSlap}) {
        add(EnumName(slap), Role::Slap, Art::Hue::Gray).slapType = slap;
    }
    add("NoSlap", Role::DeselectSlap, Art::Hue::Red);
    // Inactive slots are included, so `RefreshItemBar` reaches hidden buttons as well.
    return row.FindAllInChildren<ItemBar>(Inactive::Include);
}

}  // namespace Pavrel
