/*
 * Builds what the player sees of an offer: the pad with its name and ring, the turning prize and
 * the badge for the video count. DressOffer also sets the references, such as progressReward and
 * videoHolder, that MapOffer's other methods use without checking them, so an offer has to be
 * dressed before they run.
 */
#include "art/characters/character.h"
#include "art/items/item.h"
#include "art/level/fixtures.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/world_text.h"
#include "hub/content/kit.h"
#include "modes/shared/offers/map_offer.h"

namespace Shared {
using namespace Art;

namespace {

// Metres.
constexpr float PadDiameter = 3.6f, BadgeHeight = 3.9f, SeenWithin = 80, ReadWithin = 28;

void AddTurningPrize(MapOffer& offer) {
    Object& prize = offer.object().AddChild("Prize", {0, 0.45f, 0});
    offer.AddPrize(prize);
    Level::Hover(prize, 45);
    // Inactive parts are included, so one that is switched on later keeps to the same distance.
    for (const auto& part : prize.FindAllInChildren<Drawable>(Inactive::Include)) part->cullDistance = SeenWithin;
}

void AddBadge(MapOffer& offer) {
    Object& badge = offer.object().AddChild("Holder", {0, BadgeHeight, 0});
    badge.Add<WorldCanvas>(Vec2{200, 76});
    Theme::AddSurface(badge, "Pill", Place::Fill(), Surface::Pill, Hue::Purple);
    Theme::AddPicture(badge, "Icon", Place::Left({12, 0}, {66, 66}), Icon("video"));
    offer.videoHolder = badge;
    // The label starts empty, and SetInfo writes the count into it.
    offer.videoCount = Theme::AddLabel(badge, "Count", Place::Fill({78, 0, 12, 0}), "", 54);
}

}  // namespace

void ItemOffer::AddPrize(Object& prize) const {
    if (item.rewardType() == Common::RewardType::Skin) {
        AddCharacter(prize, item.name()).object().SetLocalScale(1.25f);
    } else {
        AddItem(prize.AddChild("Tilt", {0.3f, 0.7f, 0}, Euler(0, 0, 18)), item.name()).SetLocalScale(1.7f);
    }
}

void DressOffer(MapOffer& offer) {
    const auto pad = Level::Pad(
        offer.object(), "Pad", {},
        {.color = Hue::Purple, .label = offer.Title(), .diameter = PadDiameter, .labelHeight = BadgeHeight + 0.75f});
    pad.label->object().SetLocalScale(0.8f);
    offer.title = pad.label;
    pad.trigger->SetEnabled(false);
    // Replaces the pad's own trigger with one on the object that holds the MapOffer. Its radius is
    // 3.6 / 2 - 0.2 = 1.6 metres, so it ends a little inside the pad's edge.
    offer.object().Add<SphereCollider>(PadDiameter / 2 - 0.2f, Vec3{0, 0.6f, 0}).SetTrigger();
    offer.progressReward = Common::AddProgressRing<Vannoch::ProgressReward>(*pad.ring);
    AddTurningPrize(offer);
    AddBadge(offer);
    // Has to follow the steps above, since it goes through title and videoHolder.
    offer.SetReadWithin(ReadWithin);
}

void MapOffer::SetReadWithin(float metres) {
    title->cullDistance = metres;
    videoHolder->Get<WorldCanvas>().cullDistance = metres;
}

}  // namespace Shared
