#pragma once

#include "hub/kit/progress_reward.h"
#include "modes/shared/offers/item_rewards.h"

namespace Engine {
class Text;
class WorldText;
}  // namespace Engine

namespace Shared {

/// Something on a pad. Standing on the pad fills its ring, and a full ring plays one video: for the next one the player
/// steps off and on again, however the last one ended. An offer of something that is had already hides itself.
///
/// What is offered is the deriving class's: `ItemOffer` holds out the skins, slaps and coils of the shared profile, and
/// a mode offers its own kinds of item by answering the same few questions.
class MapOffer : public Component {
public:
    Ref<Vannoch::ProgressReward> progressReward;
    Ref<Object> videoHolder;  // the badge with the count
    Ref<Text> videoCount;
    Ref<WorldText> title;  // the item's name over the pad
    float fillTime = 1;    // seconds that the ring takes to fill; set it before the offer wakes

    /// Of an item that takes videos.
    struct Videos {
        int watched = 0;
        int needed = 1;
    };

    /// On the pad.
    virtual std::string Title() const = 0;

    /// Builds what turns over the pad.
    virtual void AddPrize(Object& prize) const = 0;

    /// Shows the count as it stands, or hides the offer.
    void SetInfo();

    /// How near the camera comes before the name and the count can be read. Where stands line up one behind another
    /// from where the player looks, a shorter reach keeps a far stand's badge from peeking out behind a near one's
    /// name.
    void SetReadWithin(float metres);

    /// For an offer that has just been put down, perhaps under the player's feet: it holds back for a moment.
    void Initialize();

protected:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;

    bool keepsRingFull = false;  // until the player steps off

private:
    /// Whether the player has it already, or it is not to be offered: the offer hides.
    virtual bool IsTaken() const = 0;

    /// None for an item that a full ring hands over without a video.
    virtual std::optional<Videos> VideosToGo() const = 0;

    virtual std::string Placement() const = 0;
    virtual void OnWatchVideoSuccess() = 0;

    /// A full ring of an item without videos.
    virtual void OnFilledWithoutVideo() {}

    void OnStart() override { SetInfo(); }
    void OnTriggerExit(Collider& other) override;
    Task EnableProgressRoutine();
    void OnProgressComplete();

    bool _canStartProgress = true;
};

/// A skin, a slap or a coil of the shared profile.
class ItemOffer : public MapOffer {
public:
    const Common::SharedItem item;

    std::string Title() const override { return item.title(); }
    void AddPrize(Object& prize) const override;

protected:
    explicit ItemOffer(Common::SharedItem item) : item(item) {}

private:
    bool IsTaken() const override;
    std::optional<Videos> VideosToGo() const override;
};

/// Builds the pad, the ring, the prize and the badge on the offer's object.
void DressOffer(MapOffer& offer);

/// An offer that stays where the map has it; `args` go to its constructor.
template <std::derived_from<MapOffer> Offer, class... Args>
Offer& AddOffer(Object& parent, std::string name, Vec3 position, Args&&... args) {
    auto& offer = parent.AddChild(std::move(name), position).Add<Offer>(std::forward<Args>(args)...);
    DressOffer(offer);
    return offer;
}

/// An offer of a shared item, named for it.
template <std::derived_from<ItemOffer> Offer>
Offer& AddOffer(Object& parent, Common::SharedItem item, Vec3 position) {
    return AddOffer<Offer>(parent, item.name() + "Offer", position, item);
}

/// An offer that comes and goes: see `SkinOffers`.
template <std::derived_from<ItemOffer> Offer>
Template<Offer> SkinOfferTemplate(Common::CharacterType skin) {
    return {EnumName(skin) + "Offer", [skin](Object& root) -> Offer& {
                auto& offer = root.Add<Offer>(Common::SharedItem{skin});
                DressOffer(offer);
                return offer;
            }};
}

}  // namespace Shared
