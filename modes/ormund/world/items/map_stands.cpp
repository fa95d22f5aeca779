/*
 * Arms the fixed stands of the map and handles the videos watched at them. SetInfo switches the
 * pet, vehicle and floor stands by what the profile says is owned, and hooks up the callbacks of
 * the reward stands. Pet and vehicle callbacks then count videos in the inventory profile until
 * the price is met, and hand the item over. Skin stands count through the shared item instead;
 * InitSkins arms them again whenever the hub reports a watched video.
 */
#include "modes/ormund/world/items/map_stands.h"

#include <cctype>

#include "hub/analytics.h"
#include "hub/events.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "hub/panels/select_mode_panel.h"
#include "hub/shop/upgrade_panel.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house.h"
#include "modes/ormund/world/items/booster_manager.h"
#include "services/analytics/tracking_manager.h"

namespace Ormund {

namespace {

// The number of videos an item takes. A missing row or a price of 0 or less counts as 1, so a
// label never reads "0/0".
template <class Row>
int Needed(const Row* row) {
    return row ? std::max(row->Price, 1) : 1;
}

}  // namespace

void SkinOnMap::OnTriggerEnter(Collider& other) {
    if (Root().IsPlayerHitOrStunned()) return;
    const auto ui = Common::CommonUIManager::Instance();
    if (ui && ui->commonUpgradeBasePanel && ui->commonUpgradeBasePanel->IsVisible()) return;
    ItemOffer::OnTriggerEnter(other);
}

std::string SkinOnMap::Placement() const {
    return "watch_ads_skin_" + item.name();
}

void SkinOnMap::OnWatchVideoSuccess() {
    // The video is counted before SetInfo runs, so the stand is armed with the new count and not
    // the old one.
    const bool complete = Shared::CountVideoAndAnnounce(item);
    SetInfo();
    if (complete) {
        object().SetActive(false);
        SelectSkin();
    }
    TessarGame::Tracking::TrackingManager::TrackEvent("show_reward", "mode", CurrentModeName());
}

void SkinOnMap::SelectSkin() {
    // An item may hold something other than a hub skin; then no character is changed.
    const auto* skin = std::get_if<Common::CharacterType>(&item.type());
    if (!skin) return;
    Common::SharedProfile().SetCharacterType(*skin);
    Common::SkinProfile().SetChoosedSkin(*skin);
    Common::SharedProfile().Save();
    if (const auto ui = Common::CommonUIManager::Instance(); ui && ui->slectModePanel)
        ui->slectModePanel->OnSkinSelected(*skin);
}

void MapStands::OnEnable() {
    // A video counted in the hub's panels, or a skin claimed there, shows on the stands at once.
    Listen<Common::AdWatchedSuccessEvent>(this, [this] { InitSkins(); });
}

void MapStands::InitSkins() {
    const auto& held = Profile().outfitProfile.skinUnlocked;
    for (const auto& stand : skinOnMaps) {
        if (!stand || !stand->object().IsActive()) continue;  // arming never brings a stand back
        const auto* skin = std::get_if<Common::CharacterType>(&stand->item.type());
        // The hub's skin is matched against this mode's list by its number, so both enums must
        // give the same skin the same value.
        if (skin && std::ranges::find(held, static_cast<CharacterType>(*skin)) != held.end()) {
            stand->object().SetActive(false);
        } else {
            stand->SetInfo();
        }
    }
}

void MapStands::SetInfo() {
    InitSkins();
    InventoryProfiles& inventory = Profile().inventoryProfile;
    for (const auto& [stand, type] : pets) {
        const bool owned = std::ranges::find(inventory.petUnlocked, type) != inventory.petUnlocked.end();
        // Switched both ways, so calling SetInfo again also brings back a stand whose pet is not
        // owned.
        stand->object().SetActive(!owned);
        stand->onGranted = {this, &MapStands::OnPetVideo};
        ShowProgress(*stand, inventory.petInfoRewards[type], Needed(Manager().tables.rawPetData.Find(type)),
                     EnumName(type));
    }
    for (const auto& [stand, type] : vehicles) {
        const bool owned = std::ranges::find(inventory.vehicleUnlocked, type) != inventory.vehicleUnlocked.end();
        stand->object().SetActive(!owned);
        stand->onGranted = {this, &MapStands::OnVehicleVideo};
        ShowProgress(*stand, inventory.vehicleInfoRewards[type], Needed(Manager().tables.rawVehicleData.Find(type)),
                     EnumName(type));
    }
    if (magicKey)
        magicKey->onGranted = {this, [](RewardStand& stand) {
                                   Profile().boosterProfile.ChangeMagicKey(1);
                                   stand.object().SetActive(true);  // it stays for the next key
                               }};
    if (floor2) {
        // The profile's saved state decides whether the pad shows, and the callback saves it after
        // the house has opened the floor.
        floor2->object().SetActive(!Profile().houseProfile.IsHouseFloor2Unlocked());
        floor2->onGranted = {this, [](RewardStand&) {
                                 Root().PlayerHouse().UnlockFloor2();
                                 Profile().houseProfile.SaveHouseFloor2UnlockState();
                             }};
    }
}

void MapStands::ShowProgress(RewardStand& stand, int watched, int needed, std::string_view name) {
    // "CandyCar" reads "Candy Car" over its stand.
    std::string words;
    for (const char c : name) {
        // The cast is needed because isupper is undefined for negative values, which a plain char
        // can hold. Every capital but the first letter gets a space, so capitals in a row come
        // apart: "UFOCar" would read "U F O Car".
        if (std::isupper(static_cast<unsigned char>(c)) && !words.empty()) words += ' ';
        words += c;
    }
    if (stand.label) stand.label->SetText(fmt::format("{}\n{}/{}", words, watched, needed));
}

void MapStands::OnPetVideo(RewardStand& stand) {
    // The callback is given just the stand, so the pet on offer is found by the stand's address. A
    // stand that is not in the list is ignored, and no video is counted.
    const auto offer = std::ranges::find(pets, &stand, [](const auto& entry) { return entry.stand.Get(); });
    if (offer == pets.end()) return;
    InventoryProfiles& inventory = Profile().inventoryProfile;
    const int needed = Needed(Manager().tables.rawPetData.Find(offer->type));
    // Counted before the comparison. At a price of 3, the second video makes 2, and the stand
    // comes back reading "2/3"; the third makes 3 and goes on to the unlock.
    const int watched = ++inventory.petInfoRewards[offer->type];
    if (watched < needed) {
        stand.object().SetActive(true);
        return ShowProgress(stand, watched, needed, EnumName(offer->type));
    }
    Root().UnlockPet(offer->type);
    Root().EquipPet(offer->type);
}

// Counts as OnPetVideo does, with the vehicle table and counters; at the full price one call to
// GetVehicle hands the ride over.
void MapStands::OnVehicleVideo(RewardStand& stand) {
    const auto offer = std::ranges::find(vehicles, &stand, [](const auto& entry) { return entry.stand.Get(); });
    if (offer == vehicles.end()) return;
    InventoryProfiles& inventory = Profile().inventoryProfile;
    const int needed = Needed(Manager().tables.rawVehicleData.Find(offer->type));
    const int watched = ++inventory.vehicleInfoRewards[offer->type];
    if (watched < needed) {
        stand.object().SetActive(true);
        return ShowProgress(stand, watched, needed, EnumName(offer->type));
    }
    Root().GetVehicle(offer->type);
}

}  // namespace Ormund
