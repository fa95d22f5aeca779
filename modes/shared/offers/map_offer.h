#pragma once

#include "hub/kit/progress_reward.h"
#include "modes/shared/offers/item_rewards.h"

namespace Engine {
class Text;
}

namespace Shared {

/// A skin, a slap or a coil on a pad. Standing on the pad fills its ring, and a full ring plays one video: for the
/// next one the player steps off and on again, however the last one ended. An offer of something owned hides itself.
class MapOffer : public Component {
public:
    const Common::SharedItem item;
    Ref<Vannoch::ProgressReward> progressReward;
    Ref<Object> videoHolder;  // the badge with the count
    Ref<Text> videoCount;

    /// Shows the count as the profile has it, or hides the offer.
    void SetInfo();

    /// For an offer that has just been put down, perhaps under the player's feet: it holds back for a moment.
    void Initialize();

protected:
    explicit MapOffer(Common::SharedItem item) : item(item) {}

    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;

    bool keepsRingFull = false;  // until the player steps off

private:
    virtual std::string Placement() const = 0;
    virtual void OnWatchVideoSuccess() = 0;

    void OnStart() override { SetInfo(); }
    void OnTriggerExit(Collider& other) override;
    Task EnableProgressRoutine();
    void OnProgressComplete();

    bool _canStartProgress = true;
};

/// Builds the pad, the turning model and the badge on the offer's object.
void DressOffer(MapOffer& offer);

/// An offer that stays where the map has it.
template <std::derived_from<MapOffer> Offer>
Offer& AddOffer(Object& parent, Common::SharedItem item, Vec3 position) {
    auto& offer = parent.AddChild(item.name() + "Offer", position).Add<Offer>(item);
    DressOffer(offer);
    return offer;
}

/// An offer that comes and goes: see `SkinOffers`.
template <std::derived_from<MapOffer> Offer>
Template<Offer> SkinOfferTemplate(Common::CharacterType skin) {
    return {EnumName(skin) + "Offer", [skin](Object& root) -> Offer& {
                auto& offer = root.Add<Offer>(Common::SharedItem{skin});
                DressOffer(offer);
                return offer;
            }};
}

}  // namespace Shared
