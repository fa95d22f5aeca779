#include "modes/lunvik/world/pet_stand.h"

#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/shared/pickup/reward_stand.h"

namespace Lunvik {

int PetStand::Needed() const {
    const auto* row = GameManager02::Instance()->tables.rawPetData.Find(type);
    return row ? std::max(row->Price, 1) : 1;
}

void PetStand::OnStart() {
    const auto& owned = GameManager02::Instance()->PlayerProfile().inventoryProfile.petUnlocked;
    stand->object().SetActive(std::ranges::find(owned, type) == owned.end());
    stand->onGranted = {this, [this](Ormund::RewardStand&) { OnVideo(); }};
    ShowProgress();
}

void PetStand::ShowProgress() {
    auto& inventory = GameManager02::Instance()->PlayerProfile().inventoryProfile;
    if (stand->label)
        stand->label->SetText(fmt::format("{}\n{}/{}", EnumName(type), inventory.petInfoRewards[type], Needed()));
}

void PetStand::OnVideo() {
    auto& inventory = GameManager02::Instance()->PlayerProfile().inventoryProfile;
    if (++inventory.petInfoRewards[type] < Needed()) {
        stand->object().SetActive(true);
        return ShowProgress();
    }
    Controller().UnlockPet(type);
    Controller().EquipPet(type);
    GameManager02::Instance()->SaveData();
}

void VehicleStand::OnStart() {
    stand->onGranted = {this, [this](Ormund::RewardStand& granted) {
                            Controller().GetVehicle(type);
                            granted.object().SetActive(true);  // the pad stays, for the next ride
                        }};
}

void BoosterStand::OnStart() {
    stand->onGranted = {this, [this](Ormund::RewardStand& granted) {
                            auto& boosters = GameManager02::Instance()->PlayerProfile().boosterProfile;
                            type == BoosterType::Shield ? boosters.ChangeShield(1) : boosters.ChangeMagicKey(1);
                            granted.object().SetActive(true);
                        }};
}

}  // namespace Lunvik
