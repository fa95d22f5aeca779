/*
 * Pays out the pads that give pets, rides and boosters. Each stand hangs its payout on its
 * RewardStand's `onGranted`, and the two managers switch off the pads of what the profile already
 * lists as unlocked and arm the rest. Pets and video rides count videos in the inventory profile
 * until the number their table row asks for is reached; the plain ride pad and the booster pad pay
 * out on every grant.
 */
#include "modes/lunvik/world/pet_stand.h"

#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/offers.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/shared/pickup/reward_stand.h"

namespace Lunvik {

int PetStand::Needed() const {
    const auto* row = GameManager02::Instance()->tables.rawPetData.Find(type);
    // The row's price is a number of videos here. A missing row or a price below one still asks
    // for one video.
    return row ? std::max(row->Price, 1) : 1;
}

namespace {

template <class List, class Item>
bool Holds(const List& list, Item item) {
    return std::ranges::find(list, item) != list.end();
}

}  // namespace

void PetStand::OnWake() {
    GuardStand(*stand);
    stand->onGranted = {this, [this](Ormund::RewardStand&) { OnVideo(); }};
}

void PetStand::Init() {
    stand->object().SetActive(true);
    ShowProgress();
}

void PetManager::Init() {
    const auto& owned = GameManager02::Instance()->PlayerProfile().inventoryProfile.petUnlocked;
    for (const auto& pet : petOnMaps) {
        if (Holds(owned, pet->type)) {
            pet->stand->object().SetActive(false);
        } else {
            pet->Init();
        }
    }
}

void PetStand::ShowProgress() {
    auto& inventory = GameManager02::Instance()->PlayerProfile().inventoryProfile;
    if (stand->label)
        stand->label->SetText(fmt::format("{}\n{}/{}", EnumName(type), inventory.petInfoRewards[type], Needed()));
}

void PetStand::OnVideo() {
    auto& inventory = GameManager02::Instance()->PlayerProfile().inventoryProfile;
    RewardGranted();
    // The video just seen is counted before the test. With 3 needed, the first two put the pad
    // back with 1/3 and 2/3, and the third falls through to the unlock.
    if (++inventory.petInfoRewards[type] < Needed()) {
        stand->object().SetActive(true);
        return ShowProgress();
    }
    Controller().UnlockPet(type);
    Controller().EquipPet(type);
    GameManager02::Instance()->SaveData();
}

int VehicleVideoStand::Needed() const {
    const auto* row = GameManager02::Instance()->tables.rawVehicleData.Find(type);
    return row ? std::max(row->Price, 1) : 1;
}

int VehicleVideoStand::GetCurrentWatchedAdsCount() const {
    const auto& counts = GameManager02::Instance()->PlayerProfile().inventoryProfile.vehicleInfoRewards;
    // Looked up with `find`, so that asking for the count adds no entry to the profile; a ride
    // with no videos yet counts as 0.
    const auto count = counts.find(type);
    return count == counts.end() ? 0 : count->second;
}

void VehicleVideoStand::OnWake() {
    GuardStand(*stand);
    stand->onGranted = {this, [this](Ormund::RewardStand&) { OnVideo(); }};
}

void VehicleVideoStand::Init() {
    if (stand->progressReward) stand->progressReward->ResetProcess();
    stand->object().SetActive(true);
    // Comes after the pad is switched on, because it may switch it off again: a saved count that
    // already meets the need hides the pad, and the other order would bring it back.
    RefreshVehicleRewardState();
}

void VehicleVideoStand::RefreshVehicleRewardState() {
    const int count = GetCurrentWatchedAdsCount();
    if (stand->label) stand->label->SetText(fmt::format("{}\n{}/{}", EnumName(type), count, Needed()));
    if (count >= Needed()) stand->object().SetActive(false);
}

void VehicleVideoStand::OnVideo() {
    auto& inventory = GameManager02::Instance()->PlayerProfile().inventoryProfile;
    RewardGranted();
    const int count = ++inventory.vehicleInfoRewards[type];
    // The pad returns only while videos are still owed, so the one that completes the count leaves
    // it off.
    stand->object().SetActive(count < Needed());
    if (count >= Needed()) Controller().GetVehicle(type);
    RefreshVehicleRewardState();
    // Saved after every video, and last, so that both a partial count and a ride just given are in
    // the profile by then.
    GameManager02::Instance()->SaveData();
}

void VehicleManager::Init() {
    const auto& owned = GameManager02::Instance()->PlayerProfile().inventoryProfile.vehicleUnlocked;
    for (const auto& ride : vehicleOnMaps) {
        if (Holds(owned, ride->type)) {
            ride->stand->object().SetActive(false);
        } else {
            ride->Init();
        }
    }
}

void VehicleStand::OnStart() {
    // No count is kept and nothing is looked up: each grant hands over the ride.
    stand->onGranted = {this, [this](Ormund::RewardStand& granted) {
                            Controller().GetVehicle(type);
                            granted.object().SetActive(true);  // the pad stays, for the next ride
                        }};
}

void BoosterStand::OnStart() {
    GuardStand(*stand);
    // One video uses the pad up.
    stand->onGranted = {this, [this](Ormund::RewardStand&) {
                            auto& boosters = GameManager02::Instance()->PlayerProfile().boosterProfile;
                            // Every type other than Shield pays a magic key, so a new booster type
                            // needs its own case here.
                            type == BoosterType::Shield ? boosters.ChangeShield(1) : boosters.ChangeMagicKey(1);
                            RewardGranted();
                        }};
}

}  // namespace Lunvik
