#pragma once

#include "modes/lunvik/lunvik.h"
#include "modes/shared/offers/reward_handler.h"
#include "modes/shared/offers/skin_offers.h"
#include "modes/shared/pool/template_pool.h"

namespace Lunvik {

/// Puts on the player what a video has just won: a skin on the same body, with whatever it holds, and a slap on the
/// weapon button.
void ApplyEquipped(const SharedItem& item);

/// A pad with a skin of the hub on it. Its last video gives and wears it.
class SkinOnMap : public Shared::ItemOffer {
public:
    explicit SkinOnMap(SharedItem item) : ItemOffer(item) {}

private:
    std::string Placement() const override { return "watch_skin_on_map"; }
    void OnWatchVideoSuccess() override;
};

/// A pad with a slap on it.
class SlapOnMap : public SkinOnMap {
public:
    using SkinOnMap::SkinOnMap;

private:
    std::string Placement() const override { return "watch_ads_weapon_" + item.name(); }
};

/// Keeps a skin that the player does not own on each of its pads.
class SkinOfferManager : public Shared::SkinOffers {
public:
    Shared::TemplatePool<CharacterType, SkinOnMap>* pool = nullptr;

private:
    std::vector<CharacterType> Candidates() const override;
    Ref<Shared::MapOffer> TakeOffer(CharacterType type, Vec3 position, Quat rotation) override;
};

/// Answers the video-progress panel while the mode runs.
class LvRewardHandler : public Shared::RewardHandler {
    void OnClaimed(const SharedItem& item) override { ApplyEquipped(item); }
};

}  // namespace Lunvik
