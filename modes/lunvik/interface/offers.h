#pragma once

#include "modes/lunvik/interface/data/enums.h"
#include "modes/lunvik/lunvik.h"
#include "modes/shared/offers/reward_handler.h"
#include "modes/shared/offers/skin_offers.h"
#include "modes/shared/pool/template_pool.h"

namespace Ormund {
class RewardStand;
}

namespace Lunvik {

/// Puts on the player what a video has just won: a skin on the same body, with whatever it holds, and a slap on the
/// weapon button.
void ApplyEquipped(const SharedItem& item);

/// A pad with a skin of the hub on it. Its last video puts the skin on, but it is the player's only once claimed on
/// the video-progress panel: until then the pad comes back in a later visit, at its full count. Its ring stays full
/// after a video until the player steps off.
class OutfitOnMap : public Shared::ItemOffer {
public:
    explicit OutfitOnMap(SharedItem item) : ItemOffer(item) { keepsRingFull = true; }

private:
    std::string Placement() const override { return "watch_skin_on_map" + item.name(); }
    void OnWatchVideoSuccess() override;
    /// When the count reaches the target.
    virtual void OnRewardCompleteShip();
};

/// A pad with a slap of the hub on it. Its last video gives and wears it.
class SlapRewardOnMap : public OutfitOnMap {
public:
    using OutfitOnMap::OutfitOnMap;

private:
    void OnRewardCompleteShip() override;
};

/// Keeps a skin that the player does not own on each of its pads.
class SkinOfferManager : public Shared::SkinOffers {
public:
    Shared::TemplatePool<CharacterType, OutfitOnMap>* pool = nullptr;

private:
    std::vector<CharacterType> Candidates() const override;
    Ref<Shared::MapOffer> TakeOffer(CharacterType type, Vec3 position, Quat rotation) override;
};

/// Answers the video-progress panel while the mode runs.
class LvRewardHandle : public Shared::RewardHandler {
    void OnClaimed(const SharedItem& item) override { ApplyEquipped(item); }
};

/// A pad with one of the mode's own outfits on it. Its videos count in the mode's save; the last one owns and wears
/// it, with its cups.
class SkinOnMap : public Component {
public:
    CharacterType characterType{};
    Ref<Ormund::RewardStand> stand;

    static std::string Placement(CharacterType type) { return "watch_ads_skin_" + EnumName(type); }

    /// Hidden once the outfit is owned; else the count on the pad.
    void Init();
    void SetInfoReward();

private:
    void OnStart() override;
    void OnRewardComplete();
};

/// The player fills a stand's ring, and one who is hit or stunned as they step on must step on again. Stepping off
/// stops and empties the ring whatever befalls the player.
void GuardStand(Ormund::RewardStand& stand);

}  // namespace Lunvik
