/*
 * Makes glyphs on demand and caches them. A lookup that misses picks a font face, loads the
 * character's outline in font units, traces it into straight edges at 48 pixels an em, turns these
 * into a distance field and packs that into an atlas page. The sprite and measures, in ems, are
 * then stored under character and weight, so later calls return the same glyph.
 */
#include "engine/ui/text/font.h"

#include <unordered_map>
#include <utility>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/base/fault.h"
#include "engine/base/per_run.h"
#include "engine/platform/files.h"
#include "engine/ui/text/distance_field.h"

namespace Engine {
namespace {

constexpr float EmPixels = 48;
constexpr int PageSize = 1024;         // pixels
constexpr float CurveStep = 2.5f;      // pixels of a curve that one straight edge stands for
constexpr float ChineseBolder = 0.7f;  // pixels: that font has a regular weight only

/// Turns a glyph's curves into straight edges, in pixels with Y up.
class OutlineTracer {
public:
    static std::vector<OutlineEdge> Trace(FT_Outline& outline, float scale) {
        using Point = const FT_Vector*;
        static constexpr FT_Outline_Funcs Steps{
            [](Point to, void* self) { return Of(self).Move(to); },
            [](Point to, void* self) { return Of(self).Curve({to}); },
            [](Point control, Point to, void* self) { return Of(self).Curve({control, to}); },
            [](Point first, Point second, Point to, void* self) { return Of(self).Curve({first, second, to}); }};
        OutlineTracer tracer;
        tracer.scale = scale;
        FT_Outline_Decompose(&outline, &Steps, &tracer);
        return std::move(tracer.edges);
    }

private:
    static OutlineTracer& Of(void* self) { return *static_cast<OutlineTracer*>(self); }

    // Adds no edge: FreeType closes each contour itself with a line back to its start. Returning 0
    // tells it to go on.
    int Move(const FT_Vector* to) {
        pen = Vec2(to->x, to->y) * scale;
        return 0;
    }

    /// A Bezier curve of any degree up to three, from the pen.
    int Curve(std::initializer_list<const FT_Vector*> points) {
        std::array<Vec2, 4> controls{pen};
        int degree = 0;
        for (const FT_Vector* point : points) controls[++degree] = Vec2(point->x, point->y) * scale;
        // A line needs one step; a curve gets more the farther apart its ends are: 10 pixels give
        // 2 + 4 = 6.
        const int steps = degree == 1 ? 1 : 2 + static_cast<int>(Length(controls[degree] - pen) / CurveStep);
        for (int step = 1; step <= steps; ++step) {
            auto blend = controls;
            // De Casteljau's scheme: blending neighbours once per degree leaves the curve's point
            // in blend[0].
            for (int level = degree; level > 0; --level) {
                for (int i = 0; i < level; ++i)
                    blend[i] = Lerp(blend[i], blend[i + 1], static_cast<float>(step) / steps);
            }
            // The end must be exact, or the outline would not close.
            const Vec2 next = step == steps ? controls[degree] : blend[0];
            edges.push_back({std::exchange(pen, next), next});
        }
        return 0;
    }

    float scale = 1;
    Vec2 pen{0};
    std::vector<OutlineEdge> edges;
};

/// Packs pictures onto shelves, and begins a new page when one is full.
class Atlas {
public:
    Sprite Add(glm::ivec2 size, std::span<const std::uint8_t> pixels) {
        // A picture that would pass the right edge starts a new shelf beneath the tallest picture
        // so far.
        if (cursor.x + size.x > PageSize) cursor = {0, shelfEnd};
        // This comes after the shelf change, which may have moved the cursor too low: at 1000, a
        // picture 60 high needs a new page.
        if (!page || cursor.y + size.y > PageSize) {
            page = MakeTexture(PageSize, PageSize, {.format = PixelFormat::OneChannel});
            cursor = {0, 0};
            shelfEnd = 0;
        }
        page->Write(cursor.x, cursor.y, size.x, size.y, pixels);
        const Sprite sprite{page, Vec2(cursor) / Vec2(PageSize), Vec2(cursor + size) / Vec2(PageSize)};
        shelfEnd = std::max(shelfEnd, cursor.y + size.y);
        cursor.x += size.x;
        return sprite;
    }

private:
    SharedTexture page;
    glm::ivec2 cursor{0};
    int shelfEnd = 0;
};

class Fonts {
public:
    const Glyph& Get(char32_t character, FontWeight weight) {
        // The lowest bit holds the weight: 'A', 65, becomes 130, or 131 in black.
        const std::uint64_t key = std::uint64_t{character} << 1 | (weight == FontWeight::Black);
        const auto known = glyphs.find(key);
        // References into an unordered map outlive rehashing, so glyphs handed out earlier stay
        // valid as more are added.
        return known != glyphs.end() ? known->second : glyphs.emplace(key, Make(character, weight)).first->second;
    }

private:
    using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;

    static Library Start() {
        FT_Library started = nullptr;
        if (FT_Init_FreeType(&started)) throw FatalFault("FreeType could not start");
        return {started, &FT_Done_FreeType};
    }

    /// The face belongs to the library.
    FT_Face Open(std::string_view name) const {
        const std::string path = AssetPath(name);
        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), path.c_str(), 0, &face))
            throw FatalFault(fmt::format("{}: not a readable font", path));
        return face;
    }

    Glyph Make(char32_t character, FontWeight weight) {
        FT_Face face = weight == FontWeight::Black ? black : bold;
        // The main font's ideographs are Japanese and incomplete: mixed with the others they would look patchy.
        const bool isIdeograph = character >= 0x3400 && character <= 0x9FFF;
        // A character that neither font has stays with the main face, which then loads its
        // missing-glyph shape.
        if ((isIdeograph || !FT_Get_Char_Index(face, character)) && FT_Get_Char_Index(chinese, character))
            face = chinese;
        // A failed load gives an empty glyph with no advance, and that is cached too.
        if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE)) return {};

        Glyph glyph{.advance = static_cast<float>(face->glyph->advance.x) / face->units_per_EM};
        auto edges = OutlineTracer::Trace(face->glyph->outline, EmPixels / face->units_per_EM);
        // A space has no edges: it keeps its advance and gets no sprite.
        if (!edges.empty()) Draw(glyph, edges, face == chinese ? ChineseBolder : 0);
        return glyph;
    }

    void Draw(Glyph& glyph, std::vector<OutlineEdge>& edges, float bolder) {
        const float spread = Glyph::Spread * EmPixels;
        Area box{Vec2(Infinity), Vec2(-Infinity)};
        // The ends suffice, since in closed contours each start is another edge's end.
        for (const OutlineEdge& edge : edges) box = {glm::min(box.min, edge.to), glm::max(box.max, edge.to)};
        // Whole pixels let the field's size be an exact count; with spread 10 and bolder 0, a left
        // end at 3.4 goes to -7.
        box = {glm::floor(box.min - spread - bolder), glm::ceil(box.max + spread + bolder)};
        // The field's rows run from the top, while the outline's Y points up.
        const auto fromTopLeft = [&](Vec2 point) { return Vec2{point.x - box.min.x, box.max.y - point.y}; };
        for (OutlineEdge& edge : edges) edge = {fromTopLeft(edge.from), fromTopLeft(edge.to)};

        glyph.area = {box.min / EmPixels, box.max / EmPixels};
        glyph.sprite = atlas.Add(box.size(), MakeDistanceField(edges, box.size(), spread, bolder));
    }

    // Must stay above the faces: members are initialised in order, and Open needs the library.
    Library library = Start();
    FT_Face bold = Open("fonts/Mplus1-Bold.otf");
    FT_Face black = Open("fonts/Mplus1-Black.otf");
    FT_Face chinese = Open("fonts/wqy-microhei.ttc");
    Atlas atlas;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
};

}  // namespace

const Glyph& GlyphFor(char32_t character, FontWeight weight) {
    return PerRun<Fonts>().Get(character, weight);
}

}  // namespace Engine
