/*
 * Places props and sets up skies from JSON data. Scatter draws a kind, a look and a place for each
 * prop and hands them to Prop, which takes the mesh from the cache and adds a collider if the kind
 * has a trunk. Sky lays the values of a recipe over a default Atmosphere.
 */
#include "art/level/scenery.h"

#include <map>

#include "art/layers.h"
#include "art/level/piece_meshes.h"
#include "art/model/recipe.h"
#include "engine/physics/collider.h"
#include "engine/platform/data.h"
#include "engine/render/mesh_renderer.h"

namespace Art::Level {
namespace {

constexpr std::string_view PropFile = "art/props.json";

/// The width and height of what stops a character, for the props that do.
struct Trunks : std::map<std::string, Vec2, std::less<>> {
    Trunks() {
        for (const auto& [kind, size] : Data::Load(PropFile)["trunks"].Fields()) emplace(kind, size.As<Vec2>());
    }
};

}  // namespace

Object& Prop(Object& parent, std::string_view kind, Vec3 position, const PropLook& look) {
    constexpr float LargestCaster = 30;  // metres; the shadow of a hill or a cloud would only darken the map
    const auto build = [&](ModelBuilder& builder) {
        RecipeBook::Load(PropFile).AddTo(builder, kind, look.color ? Palette{{"main", *look.color}} : Palette{});
    };
    // Scale and yaw stay out of the key because they are set on the object; only a replaced colour
    // changes the mesh itself.
    const auto mesh = CachedMesh(fmt::format("prop {} {}", kind, look.color ? KeyOf(*look.color) : ""), build);
    Object& prop = parent.AddChild(std::string(kind), position, Yaw(look.yaw));
    prop.SetLocalScale(look.scale);
    // Measured along the diagonal of the bounds: a mesh of 20 m casts a shadow at scale 1.3 (26 m)
    // but not at 1.6 (32 m).
    Show(prop, mesh, {}, {.castsShadow = Length(mesh->bounds().size()) * look.scale < LargestCaster});

    const auto& trunks = PerRun<Trunks>();
    // A kind without a trunk entry gets no collider, even when `solid` is set. The map's
    // std::less<> allows the search by string_view.
    if (const auto trunk = trunks.find(kind); look.solid && trunk != trunks.end()) {
        const Vec2 size = trunk->second;
        prop.SetLayer(Layers::Ground).Add<BoxCollider>(Vec3{size.x, size.y, size.x}, Axis::Up * (size.y / 2));
    }
    return prop;
}

void Scatter(Object& parent, Vec3 from, Vec3 to, const Scattering& scattering) {
    // Steps that never fall into a pattern leave neither clumps nor gaps.
    constexpr Vec3 Stride{0.7548777f, 0.3819660f, 0.5698403f};
    // The seed comes from the corners and the count alone, so two calls that agree in these put
    // their props on the same places, whatever their kinds.
    RandomStream random(static_cast<std::uint64_t>(RoundToInt(Dot(from + to, {31, 17, 7}))) + scattering.count);
    Vec3 share{random.Value(), random.Value(), random.Value()};
    for (int i = 0; i < scattering.count; ++i) {
        // Keeps the fraction only: 0.9 + 0.7548777 becomes 0.6548777, still inside the box.
        share = glm::fract(share + Stride);
        // Braces evaluate from left to right, which fixes the order of the draws; changing it
        // would change the look of scattered props.
        const PropLook look{random.Range(0.0f, 360.0f), random.Range(scattering.smallest, scattering.largest),
                            scattering.color, scattering.solid};
        Prop(parent, random.Pick(scattering.kinds), from + (to - from) * share, look);
    }
}

Atmosphere Sky(std::string_view name) {
    const Data recipe = Data::Load("art/skies.json")[name];
    Atmosphere sky;
    for (const auto& [key, field] : {std::pair{"top", &Atmosphere::skyTop},
                                     {"horizon", &Atmosphere::horizon},
                                     {"bottom", &Atmosphere::skyBottom},
                                     {"cloudColor", &Atmosphere::cloudColor},
                                     {"sun", &Atmosphere::sunColor},
                                     {"skyLight", &Atmosphere::skyLight},
                                     {"groundLight", &Atmosphere::groundLight}}) {
        // The present value is the fallback, so a key that the recipe lacks keeps the default.
        sky.*field = recipe.Get(key, sky.*field);
    }
    sky.clouds = recipe.Get("clouds", sky.clouds);
    sky.fogStart = recipe.Get("fogStart", sky.fogStart);
    sky.fogEnd = recipe.Get("fogEnd", sky.fogEnd);
    return sky;
}

}  // namespace Art::Level
