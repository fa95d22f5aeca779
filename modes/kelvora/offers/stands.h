#pragma once

#include "modes/kelvora/kelvora.h"
#include "modes/shared/offers/equip_offer.h"
#include "modes/shared/offers/reward_handler.h"

namespace Kelvora {

/// Dresses the player in the outfit that is worn now, where it stands.
void UniSetOutfit();

/// Refreshes the HUD's slots, which makes the player match the equipped slap and coils.
void RefreshHomeSlots();

/// A stand on the avenue. Its last video hands the item over.
class RewardOnMap : public Shared::EquipOffer {
public:
    explicit RewardOnMap(SharedItem item) : EquipOffer(item) {}

private:
    void RefreshSlots() override { RefreshHomeSlots(); }
    void OnWake() override;
};

using CoilRewardOnMap = RewardOnMap;
using SlapRewardOnMap = RewardOnMap;

/// The outfit is worn at once, but owned only when it is claimed.
class OutfitOnMap : public RewardOnMap {
public:
    using RewardOnMap::RewardOnMap;

private:
    void OnRewardCompleteShip() override;
};

class Kv_RewardHandle : public Shared::DressingRewardHandler {
private:
    void Dress() override { UniSetOutfit(); }
};

}  // namespace Kelvora
