/*
 * Turns recipes, which are lists of shape lines read from data files, into calls on a
 * ModelBuilder. Control runs from RunRecipe through RunLine, which makes the copies, to RunOnce,
 * which adds one shape or goes through Use back to RunRecipe. Style, colours and part pass down in
 * a Scope that is copied on the way, so a line affects what it leads to but not the lines after
 * it. Load and Get keep their results in maps, where later additions do not move them, so the
 * references they return stay valid.
 */
#include "art/model/recipe.h"

#include "art/model/recipe_line.h"
#include "engine/base/per_run.h"

namespace Art {
namespace {

constexpr int DeepestUse = 8;
constexpr float ShadeStep = 0.18f;  // what one + or - after a colour does

Palette ReadPalette(const Data& owner) {
    Palette palette;
    // A recipe may be a bare list, so its kind is checked before its fields.
    if (!owner.IsRecord() || !owner.Has("colors")) return palette;
    for (const auto& [name, color] : owner["colors"].Fields()) palette[name] = color.As<Color>();
    return palette;
}

struct LoadedBooks {
    std::map<std::string, RecipeBook, std::less<>> byFile;
};

}  // namespace

struct RecipeBook::Recipe {
    Data lines;
    Palette colors;
    float unit;  // metres
};

/// What a line inherits from the lines that led to it.
struct RecipeBook::Scope {
    Palette colors;
    Style style;
    int depth = 0;
};

RecipeBook::RecipeBook(const std::vector<std::string>& files) {
    Read(Data::Load("art/model/common.json"));
    // Forgetting the shared names lets the book's own files replace a shared recipe without
    // failing as duplicates.
    ownNames.clear();
    for (const std::string& file : files) Read(Data::Load(file));
}

RecipeBook& RecipeBook::Load(std::string_view file) {
    const std::string name(file);
    return PerRun<LoadedBooks>().byFile.try_emplace(name, std::vector{name}).first->second;
}

void RecipeBook::Read(const Data& file) {
    for (const auto& [name, color] : ReadPalette(file)) palette[name] = color;
    // A file's part names replace the whole list; a file without any keeps the earlier one. The
    // unit does not carry over: it is 1 unless the file sets it.
    partNames = file.Get("parts", partNames);
    const float unit = file.Get("unit", 1.0f);
    for (const auto& [name, entry] : file["recipes"].Fields()) {
        if (std::ranges::count(ownNames, name)) entry.Fail("there is already a recipe of this name");
        recipes[name] = std::make_shared<Recipe>(entry.IsList() ? entry : entry["shapes"], ReadPalette(entry), unit);
        ownNames.push_back(name);
    }
}

bool RecipeBook::Has(std::string_view name) const {
    return recipes.contains(name);
}

void RecipeBook::AddTo(ModelBuilder& builder, std::string_view name, const Palette& colors, int part) const {
    if (!Has(name)) throw Fault(fmt::format("there is no model recipe '{}'", name));
    RunRecipe(builder, *recipes.find(name)->second, {colors, {.part = part}});
}

const Model& RecipeBook::Get(std::string_view name) {
    if (const auto built = models.find(name); built != models.end()) return built->second;
    ModelBuilder builder;
    AddTo(builder, name);
    return models.emplace(name, builder.Build()).first->second;
}

void RecipeBook::RunRecipe(ModelBuilder& builder, const Recipe& recipe, Scope scope) const {
    // `insert` leaves existing entries alone, so the caller's colours win over the recipe's own.
    scope.colors.insert(recipe.colors.begin(), recipe.colors.end());
    for (const Data& line : recipe.lines.Items()) RunLine(builder, RecipeLine(line, recipe.unit), scope);
}

void RecipeBook::RunLine(ModelBuilder& builder, const RecipeLine& line, const Scope& scope) const {
    const int ring = int(line.Number("ring", 1)), row = int(line.Number("row", 1));
    // The `arc` of a torus does not spread its ring of copies.
    const float arc = line.kind == "torus" ? 360 : line.Number("arc", 360);
    const auto copies = [&] {
        for (int i = 0; i < ring * row; ++i) {
            const int lap = i / ring;
            const float round = i % ring, along = lap;
            // A full ring stops short of its start: 4 copies stand at 0, 90, 180 and 270. An open
            // arc includes both ends: 3 copies over 90 stand at -45, 0 and 45. A single copy would
            // divide by zero there, so it takes the other branch.
            const float yaw = arc < 360 && ring > 1 ? arc * (round / (ring - 1) - 0.5f) : 360 * round / ring;
            const Vec3 about = line.Offset("about");
            const Mat4 turned =
                Pose(about + line.Offset("step") * along, line.Triple("twist") * along + Vec3{0, yaw, 0});
            // Moves `about` to the origin, turns there, then moves back with one `step` for each
            // lap. With ring 3 and row 2, copy 4 is in lap 1 at 120 degrees.
            builder.Within(turned * Pose(-about), [&] { RunOnce(builder, line, scope); });
        }
    };
    if (line.Has("mirror")) {
        builder.Mirrored(copies);
    } else {
        copies();
    }
}

void RecipeBook::RunOnce(ModelBuilder& builder, const RecipeLine& line, Scope scope) const {
    scope.style = StyleOf(line, scope);
    // Added outside the line's own pose, so the pivot lands on the shape's origin; inside it, `at`
    // would count twice. Each copy of the line gets its own joint, which overrides `part`.
    if (line.Has("joint")) scope.style.part = builder.AddJoint(line.options.at("joint"), line.at);
    builder.Within(Pose(line.at, line.Triple("turn"), line.Triple("scale", Vec3(1))), [&] {
        if (line.kind == "use") {
            Use(builder, line, scope);
        } else if (const auto outline = line.AsDecal()) {
            line.Has("wrap") ? builder.Wrap(*outline, scope.style) : builder.Paint(*outline, scope.style);
        } else if (const auto shape = line.AsSolid()) {
            builder.Add(*shape, scope.style);
        } else {
            line.Fail(fmt::format("'{}' is not a shape", line.kind));
        }
    });
}

void RecipeBook::Use(ModelBuilder& builder, const RecipeLine& line, const Scope& scope) const {
    if (!Has(line.subject)) line.Fail(fmt::format("there is no recipe '{}'", line.subject));
    // Eight nested uses pass and a ninth fails, which ends a circle that would otherwise recurse
    // without limit.
    if (scope.depth >= DeepestUse) line.Fail("the recipes use each other in a circle");
    Scope inner = scope;
    ++inner.depth;
    if (!line.color.empty()) inner.colors["main"] = scope.style.color;
    for (const auto& [name, value] : line.options) {
        // Looked up in the outer scope, so one line can swap two colours. An option called `main`
        // overrides the line's colour, as it is set later.
        if (!RecipeLine::IsOption(name)) inner.colors[name] = ColorOf(value, line, scope);
    }
    RunRecipe(builder, *recipes.find(line.subject)->second, std::move(inner));
}

Color RecipeBook::ColorOf(std::string_view word, const RecipeLine& line, const Scope& scope) const {
    // Suffixes are peeled off from the end, so `red++` is red lightened twice.
    if (word.ends_with('+')) return ColorOf(word.substr(0, word.size() - 1), line, scope).Lighter(ShadeStep);
    if (word.ends_with('-')) return ColorOf(word.substr(0, word.size() - 1), line, scope).Darker(ShadeStep);
    // The scope comes first, so a recipe's colour hides the book's of the same name.
    for (const Palette* colors : {&scope.colors, &palette}) {
        if (const auto found = colors->find(word); found != colors->end()) return found->second;
    }
    if (const auto color = Color::Parse(word)) return *color;
    line.Fail(fmt::format("'{}' is not a colour", word));
}

int RecipeBook::PartOf(const RecipeLine& line, int inherited) const {
    if (!line.Has("part")) return inherited;
    const auto named = std::ranges::find(partNames, line.options.at("part"));
    // A named part is numbered by its place in the list, from 0.
    return named != partNames.end() ? int(named - partNames.begin()) : int(line.Number("part", 0));
}

Style RecipeBook::StyleOf(const RecipeLine& line, const Scope& scope) const {
    Style style = scope.style;
    if (const std::string_view word = line.color; !word.empty()) {
        const auto split = word.find_first_of(">|/");
        style.color = ColorOf(word.substr(0, split), line, scope);
        // Without this, a plain colour would inherit the mix of an outer line. In `red>blue+`, the
        // first colour is `red` and the second `blue+`.
        style.mix = Mix::None;
        if (split != word.npos) {
            style.second = ColorOf(word.substr(split + 1), line, scope);
            style.mix = word[split] == '>' ? Mix::Gradient : word[split] == '|' ? Mix::Stripes : Mix::Bands;
        }
    }
    style.part = PartOf(line, style.part);
    // These flags add to the inherited ones; a line cannot turn one off.
    style.loose |= line.Has("loose");
    style.flat |= line.Has("flat");
    style.keepColor |= line.Has("keep");
    style.glow |= line.Has("glow");
    if (line.Has("near")) style.seen = Seen::Near;
    // Comes after `near`, so `far` wins if a line has both.
    if (line.Has("far")) style.seen = Seen::Always;
    return style;
}

}  // namespace Art
