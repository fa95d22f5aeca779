/*
 * Turns the recipes in effects.json into particle systems, and paints the texture for guide
 * arrows. Recipes are parsed into emitter settings when an effect is first asked for, then kept
 * for the run with the arrow texture. AddEffect builds the objects for an owner to keep, and
 * PlayEffect wraps it in a scene object that is destroyed once its particles are gone.
 */
#include "art/effects/effects.h"

#include <map>

#include "art/ui/sprites.h"
#include "engine/platform/data.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"

namespace Art {
namespace {

struct Library {
    Data recipes = Data::Load("art/effects.json");
    std::map<std::string, std::vector<ParticleSettings>, std::less<>> emitters;
    SharedTexture arrow;
};

/// A number, or a list of two to choose between.
Spread ReadSpread(const Data& recipe, std::string_view field, Spread fallback) {
    if (!recipe.Has(field)) return fallback;
    if (recipe[field].IsNumber()) return recipe.Get<float>(field);
    // The pair is read as a vector: [1, 3] becomes a spread from 1 to 3.
    const auto ends = recipe.Get<Vec2>(field);
    return {ends.x, ends.y};
}

ParticleSettings ReadEmitter(const Data& recipe) {
    using S = ParticleSettings;
    // A field that the recipe leaves out keeps the default of ParticleSettings, apart from burst
    // and speed, which fall back to 0.
    S settings;
    // Each table pairs a recipe's field name with the member it fills. The type is spelled out in
    // the calls because it can't be deduced from a braced list.
    const auto read = [&]<class T>(std::initializer_list<std::pair<const char*, T S::*>> fields) {
        for (const auto& [name, field] : fields) settings.*field = recipe.Get(name, settings.*field);
    };
    read.operator()<float>({{"rate", &S::rate},
                            {"duration", &S::duration},
                            {"radius", &S::radius},
                            {"cone", &S::cone},
                            {"gravity", &S::gravity},
                            {"drag", &S::drag},
                            {"endScale", &S::endScale},
                            {"fadeOut", &S::fadeOut}});
    read.operator()<bool>({{"loops", &S::loops},
                           {"flat", &S::flat},
                           {"follows", &S::followsObject},
                           {"additive", &S::additive},
                           {"liesFlat", &S::liesFlat}});
    settings.burst = recipe.Get("burst", 0);
    settings.shape = recipe.Get("shape", settings.shape);
    settings.colors = recipe.Get("colors", settings.colors);
    settings.lifetime = ReadSpread(recipe, "life", settings.lifetime);
    settings.speed = ReadSpread(recipe, "speed", 0);
    settings.size = ReadSpread(recipe, "size", settings.size);
    settings.spin = ReadSpread(recipe, "spin", settings.spin);
    if (recipe.Has("icon")) settings.sprite = Icon(recipe.Get<std::string>("icon"));
    return settings;
}

const std::vector<ParticleSettings>& EmittersOf(std::string_view name) {
    auto& library = PerRun<Library>();
    auto& emitters = library.emitters[std::string(name)];
    // An empty list stands for "not read yet". The reference that is returned stays good when
    // other effects are added to the map.
    if (emitters.empty()) {
        for (const Data& recipe : library.recipes[name]["emitters"].Items()) emitters.push_back(ReadEmitter(recipe));
    }
    return emitters;
}

/// A white chevron with a dark rim that points along +U.
SharedTexture PaintArrow() {
    constexpr int Size = 64;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Distance from the middle row, in pixels: 0.5 for rows 31 and 32, and 31.5 for the
            // first and last.
            const float across = std::abs(y + 0.5f - Size / 2.0f);
            // Below zero inside the chevron and zero on its edge. The band is 26 pixels wide along
            // x and slides back by 0.8 for each pixel away from the middle row: centred near x
            // 41.6 there, but near 19.2 at 28.5 rows out. That makes the point face +U.
            const float outside = std::max(std::abs(x - 42 + across * 0.8f) - 13, across - 29);
            // Brightness falls from 255 at five pixels inside the edge to 60 at four, which leaves
            // the dark rim; alpha fades over the last pixel.
            const auto level = static_cast<std::uint8_t>(Lerp(255.0f, 60.0f, outside + 5));
            pixels.insert(pixels.end(), {level, level, level, static_cast<std::uint8_t>(255 * Clamp01(-outside))});
        }
    }
    return MakeTexture(Size, Size, {.repeats = true, .mipmaps = true}, std::move(pixels));
}

Task RemoveWhenOver(Object& effect, ParticleSystem& system) {
    // Only the first system is watched, so the effect has to be one that ends, or its object would
    // stay in the scene.
    co_await Until([&system] { return !system.IsAlive(); });
    effect.Destroy();
}

}  // namespace

ParticleSystem& AddEffect(Object& parent, std::string_view name, Quat turn) {
    const auto& emitters = EmittersOf(name);
    const float height = PerRun<Library>().recipes[name].Get("height", 0.0f);
    // The height is turned along with the effect, so the lift follows the effect's own up and not
    // the parent's.
    Object& effect = parent.AddChild(std::string(name), turn * Axis::Up * height, turn);
    // The first emitter sits on the effect itself and the others on children. An effect without
    // emitters throws here, before subspan would step past the end.
    auto& first = effect.Add<ParticleSystem>(emitters.at(0));
    for (const auto& emitter : std::span(emitters).subspan(1)) effect.AddChild("Emitter").Add<ParticleSystem>(emitter);
    return first;
}

void PlayEffect(std::string_view name, Vec3 position, float scale) {
    // The outer object carries place and scale, so the recipe's height is scaled too, and
    // destroying it removes the emitters below it.
    Object& effect = Scenes::Current().Add("Effect", position);
    effect.SetLocalScale(scale);
    effect.Run(RemoveWhenOver(effect, AddEffect(effect, name)));
}

std::vector<std::string> EffectNames() {
    return PerRun<Library>().recipes.FieldNames();
}

LineRenderer& AddGuideArrow(Object& object, Color color) {
    auto& arrow = PerRun<Library>().arrow;
    if (!arrow) arrow = PaintArrow();
    auto& line = object.Add<LineRenderer>();
    line.SetWidth(1.2f);
    line.liesFlat = true;
    line.SetMaterial({.color = color, .unlit = true, .scroll = {-2, 0}, .texture = arrow, .blend = Blend::Alpha});
    return line;
}

}  // namespace Art
