#include "engine/ui/text/caption.h"

#include <optional>
#include <utility>

#include "engine/ui/painter.h"
#include "engine/ui/text/typesetting.h"

namespace Engine {
namespace {

constexpr float WidestOutline = 0.16f;  // ems
constexpr float SoftEdge = 0.045f;      // ems kept round a letter for smoothing
constexpr float FaceWidth = 6;          // ems after which a face's picture repeats

Color FaceColor(const TextFace& face, float emsAlong) {
    if (!face.texture || face.texture->bytesPerPixel() != 4) return Colors::White;
    const int width = face.texture->width();
    const int column = static_cast<int>(Repeat(emsAlong / FaceWidth + face.offset, 1) * width) % width;
    const auto start = static_cast<std::size_t>(face.texture->height() / 2 * width + column) * 4;
    if (face.texture->pixels().size() < start + 4) return Colors::White;  // a row not yet written to
    const auto pixel = face.texture->pixels().subspan(start, 4);
    return Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

/// Draws every letter once, `bolder` ems fatter than it is; or, with a `ring` colour, as it is inside a ring of that
/// colour `bolder` ems wide. The rest of its field is left out, to save filling.
template <class ColorOf>
void PaintLayer(Painter& painter, std::span<const Letter> letters, float em, Vec2 offset, float bolder, ColorOf colorOf,
                std::optional<Color> ring = {}) {
    const float widen = 0.5f * bolder / Glyph::Spread;
    const DrawStyle style =
        ring ? DrawStyle{.edge = 0.5f, .outlineWidth = widen, .outlineColor = *ring} : DrawStyle{.edge = 0.5f - widen};
    const float trim = Glyph::Spread - bolder - SoftEdge;
    for (const Letter& letter : letters) {
        const Glyph& glyph = *letter.glyph;
        if (!glyph.sprite) continue;
        const Vec2 pen = letter.pen + offset * em;
        const Vec2 cut = trim / glyph.area.size();
        painter.Quad(glyph.sprite, {pen + (glyph.area.min + trim) * em, pen + (glyph.area.max - trim) * em},
                     {cut, 1.0f - cut}, colorOf(letter), style);
    }
}

}  // namespace

struct Caption::Type {
    /// Its shapes as they were last drawn, and what they were drawn with.
    struct Drawn {
        DrawList flat;
        Color color, tint;
    };

    std::vector<Letter> letters;
    std::optional<Drawn> drawn;
    std::optional<Vec2> setInBox;
    float em = 0;
    std::optional<float> measuredAtWidth;
    Vec2 measured{0};
};

Caption::Caption(std::string_view text, const TextStyle& style) : markup(text), look(style) {}
Caption::~Caption() = default;

TextStyle Caption::StyleIn(Color color) const {
    TextStyle style = look;
    style.color = color;
    return style;
}

bool Caption::SetText(std::string_view text) {
    if (text == markup) return false;
    markup = text;
    type.reset();
    return true;
}

bool Caption::SetStyle(const TextStyle& style) {
    if (StyleIn(style.color) == style) return false;
    look = style;
    type.reset();
    return true;
}

Caption::Type& Caption::Shaped() const {
    if (!type) type = std::make_unique<Type>(ToLetters(markup, look.weight));
    return *type;
}

Vec2 Caption::Measure(float width) const {
    Type& set = Shaped();
    if (!look.wrap) width = Infinity;
    if (std::exchange(set.measuredAtWidth, width) != width) set.measured = MeasureLetters(set.letters, look, width);
    return set.measured;
}

void Caption::Paint(Painter& painter, Vec2 box, Color color, const TextFace& face) const {
    Type& set = Shaped();
    if (std::exchange(set.setInBox, box) != box) {
        set.em = SetLetters(set.letters, look, box);
        set.drawn.reset();
    }
    // A face's picture may be written to at any time, so its letters are tinted afresh.
    if (face.texture) return PaintLetters(painter, set, color, face);
    const Color tint = painter.inheritedTint();
    if (!set.drawn || set.drawn->color != color || set.drawn->tint != tint) {
        Type::Drawn& drawn = set.drawn.emplace(Type::Drawn{.color = color, .tint = tint});
        Painter flat = painter.Flat(drawn.flat);
        PaintLetters(flat, set, color, face);
    }
    painter.Place(set.drawn->flat);
}

void Caption::PaintLetters(Painter& painter, const Type& set, Color color, const TextFace& face) const {
    // Layer by layer, so that no letter's outline covers its neighbour.
    const float outline = std::min(look.outline, WidestOutline);
    const auto faded = [&](Color layer) { return layer.WithAlpha(layer.a * color.a); };
    if (look.shadow != Vec2(0)) {
        PaintLayer(painter, set.letters, set.em, look.shadow, outline, [&](auto&) { return faded(look.shadowColor); });
    }
    const auto fill = [&](const Letter& letter) {
        return (letter.color ? faded(*letter.color) : color) * FaceColor(face, letter.pen.x / set.em);
    };
    // Seen through, an outline painted as a layer beneath would show through the letters and pale them: a fading
    // text is painted in one layer, each letter inside its own outline.
    if (outline > 0 && color.a * painter.inheritedTint().a < 1) {
        return PaintLayer(painter, set.letters, set.em, {}, outline, fill, look.outlineColor);
    }
    if (outline > 0)
        PaintLayer(painter, set.letters, set.em, {}, outline, [&](auto&) { return faded(look.outlineColor); });
    PaintLayer(painter, set.letters, set.em, {}, 0, fill);
}

}  // namespace Engine
