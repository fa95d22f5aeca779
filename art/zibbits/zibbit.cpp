/*
 * Turns creature names into models and icons, and animates the models that cameras see. Recipes,
 * names and finished icons live in one Collection per run, and a base name is checked against it
 * before use. Each enabled model joins a roster; ZibbitCrowd walks it when a view is about to be
 * posed and calls Idle on those near and in sight.
 */
#include "art/zibbits/zibbit.h"

#include "art/model/recipe.h"
#include "art/zibbits/idle_motion.h"
#include "engine/render/portrait.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"

namespace Art {
namespace {

constexpr int IconSize = 160;        // pixels
constexpr float FarDistance = 32;    // metres
constexpr float CullDistance = 140;  // metres
constexpr float PhaseStep = 0.737f;  // seconds

struct Collection {
    Collection() {
        // The shared parts must be read first: their count marks where the creatures' names begin,
        // and only those after it go into `names`, in the order of the tiers.
        book.Read(Data::Load("art/zibbits/parts.json"));
        const auto parts = book.names().size();
        for (const char* tier : {"common", "rare", "epic", "legend", "mythic", "cosmic", "godly", "secret"}) {
            book.Read(Data::Load(fmt::format("art/zibbits/{}.json", tier)));
        }
        names.assign(book.names().begin() + parts, book.names().end());
    }

    RecipeBook book;
    std::vector<std::string> names;
    // The size is part of the key, so one look can have several icons.
    std::map<std::pair<ZibbitLook, int>, Sprite> icons;
};

// Names of shared parts are refused too, although the book holds them.
void RequireKnown(std::string_view base) {
    if (std::ranges::find(ZibbitNames(), base) == ZibbitNames().end())
        throw Fault(fmt::format("there is no zibbit '{}'", base));
}

Finish FinishOf(ZibbitVariant variant) {
    // Indexed by the variant's number, so the order must match ZibbitVariant and a new variant
    // needs an entry here.
    constexpr Finish Finishes[] = {Finish::None, Finish::Golden, Finish::Diamond, Finish::Rainbow, Finish::Cursed};
    return Finishes[static_cast<int>(variant)];
}

}  // namespace

/// Poses the creatures that a camera is about to see from near by.
class ZibbitCrowd : public Owner {
public:
    ZibbitCrowd() { DrawHooks::Pose().Add(this, &ZibbitCrowd::PoseInView); }

    // The first model gets 0.737 seconds, the second 1.474, and so on. A model that is enabled
    // again gets a new phase.
    float NextPhase() { return ++arrivals * PhaseStep; }

private:
    void PoseInView(const View& view) {
        const float time = float(Time::Now());
        for (ZibbitModel* zibbit : Roster<ZibbitModel>::All()) {
            const Transform& feet = zibbit->transform();
            // Beyond 64 m a creature keeps its last pose. This cheap test spares the distant ones
            // the view test.
            if (Distance(feet.position(), view.position) > 2 * FarDistance) continue;
            if (view.Sees(feet.position(), zibbit->height() * feet.scale().y)) zibbit->Idle(time);
        }
    }

    int arrivals = 0;
};

ZibbitLook ZibbitLook::Parse(std::string_view name) {
    // Splits at the first underscore, so a base name can't contain one. Without any, `substr(0,
    // npos)` below takes the whole name.
    const auto split = name.find('_');
    const auto variant =
        split == name.npos ? ZibbitVariant::Normal : EnumFromName<ZibbitVariant>(name.substr(split + 1));
    if (!variant) throw Fault(fmt::format("'{}' names no variant", name));
    RequireKnown(name.substr(0, split));
    return {std::string(name.substr(0, split)), *variant};
}

void ZibbitModel::SetLook(const ZibbitLook& look) {
    // An unknown name throws here, before anything has changed, so the model keeps its former
    // look.
    model = &ZibbitMeshes(look.base);
    shown = look;
    ShowModel(*body, *model);
    body->EditMaterial().finish = FinishOf(look.variant);
}

float ZibbitModel::height() const {
    return model->bounds.max.y;
}

void ZibbitModel::OnEnable() {
    roster.Join(*this);
    phase = PerRun<ZibbitCrowd>().NextPhase();
}

void ZibbitModel::Idle(float time) {
    PoseIdle(*body, *model, time + phase);
}

ZibbitModel& AddZibbit(Object& parent, const ZibbitLook& look) {
    // Checked before the child is added, so that a wrong name leaves no half-built object behind.
    RequireKnown(look.base);
    Object& feet = parent.AddChild("Model");
    auto& zibbit = feet.Add<ZibbitModel>();
    // SetLook dereferences `body`, so the renderer must exist first.
    zibbit.body = feet.AddChild("Body").Add<MeshRenderer>();
    zibbit.body->farDistance = FarDistance;
    zibbit.body->cullDistance = CullDistance;
    zibbit.SetLook(look);
    return zibbit;
}

Sprite ZibbitIcon(const ZibbitLook& look) {
    return ZibbitIcon(look, IconSize);
}

Sprite ZibbitIcon(const ZibbitLook& look, int pixels) {
    RequireKnown(look.base);
    // The lookup inserts an empty sprite on first use, which the next line fills. A map's
    // references survive later insertions.
    Sprite& icon = PerRun<Collection>().icons[{look, pixels}];
    // The look is captured by copy, as the portrait may be drawn after the caller's own is gone.
    if (!icon) icon = Portrait([look](Object& stand) { AddZibbit(stand, look); }, {.width = pixels, .height = pixels});
    return icon;
}

const std::vector<std::string>& ZibbitNames() {
    return PerRun<Collection>().names;
}

const Model& ZibbitMeshes(std::string_view base) {
    RequireKnown(base);
    return PerRun<Collection>().book.Get(base);
}

}  // namespace Art
