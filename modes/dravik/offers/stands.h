#pragma once

#include "modes/dravik/dravik.h"
#include "modes/shared/offers/equip_offer.h"
#include "modes/shared/offers/reward_handler.h"

namespace Dravik {

/// Dresses the player in the outfit that is worn now, where it stands.
void UniSetOutfit();

/// Refreshes the HUD's slots, which makes the player match the equipped slap and coils.
void RefreshHomeSlots();

/// An offer on the map. Its last video hands the item over.
class RewardOnMap : public Shared::EquipOffer {
public:
    explicit RewardOnMap(SharedItem item) : EquipOffer(item) {}

private:
    void RefreshSlots() override { RefreshHomeSlots(); }
    /// The coil and the outfit offers report the reward as shown; the slap offers do not.
    void AfterVideo() override;
};

using CoilRewardOnMap = RewardOnMap;
using SlapRewardOnMap = RewardOnMap;

/// The last video makes the outfit the player's own, and dresses the player in it.
class OutfitOnMap : public RewardOnMap {
public:
    using RewardOnMap::RewardOnMap;

private:
    void OnRewardCompleteShip() override;
};

class DkRewardHandle : public Shared::DressingRewardHandler {
private:
    void Dress() override { UniSetOutfit(); }
};

}  // namespace Dravik
