#include "modes/lunvik/world/pet_stand.h"

#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/shared/pickup/reward_stand.h"

namespace Lunvik {

bool IsPlayerFreeToFill(Collider& other) {
    if (!other.HasTag(Tags::Player)) return false;
    const auto controller = GameControllerZibbit::Instance();
    if (!controller || !controller->_pThirdPersonController) return true;
    const auto& action = controller->PlayerAction();
    return !action.IsHit && !action.IsStunned;
}

int PetRewardOnMap::Needed() const {
    const auto* row = GameManager02::Instance()->tables.rawPetData.Find(petType);
    return row ? std::max(row->Price, 1) : 1;
}

void PetRewardOnMap::OnStart() {
    const auto& owned = GameManager02::Instance()->PlayerProfile().inventoryProfile.petUnlocked;
    stand->object().SetActive(std::ranges::find(owned, petType) == owned.end());
    stand->isPlayer = IsPlayerFreeToFill;
    stand->onGranted = {this, [this](Ormund::RewardStand&) { OnRewardComplete(); }};
    SetInfoReward();
}

void PetRewardOnMap::SetInfoReward() {
    auto& inventory = GameManager02::Instance()->PlayerProfile().inventoryProfile;
    if (stand->label)
        stand->label->SetText(fmt::format("{}\n{}/{}", EnumName(petType), inventory.petInfoRewards[petType], Needed()));
}

void PetRewardOnMap::OnRewardComplete() {
    auto& inventory = GameManager02::Instance()->PlayerProfile().inventoryProfile;
    if (++inventory.petInfoRewards[petType] >= Needed()) {
        Controller().UnlockPet(petType);
        Controller().EquipPet(petType);
    } else {
        stand->object().SetActive(true);  // it stays until the pet is the player's
    }
    GameManager02::Instance()->SaveData();
    SetInfoReward();
    RewardGranted();
}

void VehicleStand::OnStart() {
    stand->isPlayer = IsPlayerFreeToFill;
    stand->onGranted = {this, [this](Ormund::RewardStand& granted) {
                            Controller().GetVehicle(type);
                            granted.object().SetActive(true);  // the pad stays, for the next ride
                        }};
}

void BoosterReward::AddBooster() {
    auto& boosters = GameManager02::Instance()->PlayerProfile().boosterProfile;
    if (boosterType == BoosterType::Shield) boosters.ChangeShield(1);
    if (boosterType == BoosterType::MagicKey) boosters.ChangeMagicKey(1);
}

void BoosterReward::OnStart() {
    stand->isPlayer = IsPlayerFreeToFill;
    stand->onGranted = {this, [this](Ormund::RewardStand&) {
                            AddBooster();
                            RewardGranted();
                        }};
}

}  // namespace Lunvik
