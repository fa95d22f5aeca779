#include "art/ui/flags.h"

#include <numbers>
#include <utility>
#include <vector>

#include "engine/platform/data.h"

namespace Art {

namespace {

constexpr int Width = 60, Height = 40;  // pixels, three by two

/// A flag is bands across or down, with a canton, a cross or an emblem over them.
struct FlagDesign {
    bool vertical = false;
    std::vector<std::pair<Color, float>> bands;  // colour and share
    std::optional<Color> canton;                 // the upper quarter by the staff
    std::optional<Color> cross, innerCross;      // a centred cross, or a Nordic one when `nordic`
    bool nordic = false;
    std::optional<Color> disc, star, diamond;
    Vec2 emblemAt{0.5f, 0.5f};  // share of the width and the height
    float emblemSize = 0.3f;    // share of the height
};

Color BandAt(const FlagDesign& design, float along) {
    float total = 0;
    for (const auto& band : design.bands) total += band.second;
    float reached = 0;
    for (const auto& [color, share] : design.bands) {
        reached += share / total;
        if (along < reached) return color;
    }
    return design.bands.back().first;
}

bool InStar(Vec2 p, float radius) {
    // A five-pointed star: the point lies inside when its distance is below the star's edge in its direction.
    const float angle = std::atan2(p.x, p.y);
    const float sector = 2 * std::numbers::pi_v<float> / 5;
    const float local = std::fmod(std::abs(angle) + sector / 2, sector) - sector / 2;
    const float inner = radius * 0.45f;
    const float t = std::abs(local) / (sector / 2);
    return Length(p) < Lerp(radius, inner, t);
}

Color PixelOf(const FlagDesign& design, float x, float y) {
    Color color = BandAt(design, design.vertical ? x / Width : y / Height);
    if (design.canton && x < Width * 0.45f && y < Height * 0.54f) color = *design.canton;
    const float crossX = design.nordic ? Width * 0.36f : Width * 0.5f;
    const float dx = std::abs(x - crossX), dy = std::abs(y - Height * 0.5f);
    if (design.cross && (dx < Height * 0.11f || dy < Height * 0.11f)) color = *design.cross;
    if (design.innerCross && (dx < Height * 0.05f || dy < Height * 0.05f)) color = *design.innerCross;
    const Vec2 centre{design.emblemAt.x * Width, design.emblemAt.y * Height};
    const Vec2 p{x - centre.x, centre.y - y};
    const float size = design.emblemSize * Height;
    if (design.diamond && std::abs(p.x) / (Width * 0.42f) + std::abs(p.y) / (Height * 0.4f) < 1)
        color = *design.diamond;
    if (design.disc && Length(p) < size) color = *design.disc;
    if (design.star && InStar(p, size)) color = *design.star;
    return color;
}

Sprite Paint(const FlagDesign& design) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(Width * Height * 4);
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255); };
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Four samples a pixel, so that discs and stars have soft edges.
            Color sum{0, 0, 0, 0};
            for (const Vec2& offset :
                 {Vec2{0.25f, 0.25f}, Vec2{0.75f, 0.25f}, Vec2{0.25f, 0.75f}, Vec2{0.75f, 0.75f}}) {
                const Color sample =
                    PixelOf(design, static_cast<float>(x) + offset.x, static_cast<float>(y) + offset.y);
                sum = {sum.r + sample.r / 4, sum.g + sample.g / 4, sum.b + sample.b / 4, 1};
            }
            // A thin dark rim, so that a white flag still shows its edge.
            const bool rim = x == 0 || y == 0 || x == Width - 1 || y == Height - 1;
            const float shade = rim ? 0.55f : 1;
            pixels.insert(pixels.end(), {byte(sum.r * shade), byte(sum.g * shade), byte(sum.b * shade), 255});
        }
    }
    return {.texture = MakeTexture(Width, Height, {.mipmaps = true}, std::move(pixels))};
}

FlagDesign ReadDesign(const Data& record) {
    FlagDesign design{.vertical = record.Get("vertical", false), .nordic = record.Get("nordic", false)};
    for (const Data& band : record["bands"].Items()) {
        design.bands.emplace_back(band.IsText() ? band.As<Color>() : band.Get<Color>("color"),
                                  band.IsText() ? 1.0f : band.Get<float>("share"));
    }
    if (design.bands.empty()) record["bands"].Fail("has no band");
    const auto optional = [&](std::string_view field, std::optional<Color>& out) {
        if (record.Has(field)) out = record.Get<Color>(field);
    };
    optional("canton", design.canton);
    optional("cross", design.cross);
    optional("innerCross", design.innerCross);
    optional("disc", design.disc);
    optional("star", design.star);
    optional("diamond", design.diamond);
    design.emblemAt = record.Get("emblemAt", design.emblemAt);
    design.emblemSize = record.Get("emblemSize", design.emblemSize);
    return design;
}

/// The flags painted so far, and the designs of those still to paint, in the file's order.
struct FlagBook {
    std::vector<std::pair<std::string, Data>> designs = Data::Load("art/flags.json").Fields();
    std::size_t next = 0;
    std::map<std::string, Sprite> painted;

    bool PaintNext() {
        if (next == designs.size()) return false;
        const auto& [name, record] = designs[next++];
        painted[name] = Paint(ReadDesign(record));
        return true;
    }
};

FlagBook& Book() {
    static FlagBook book;
    return book;
}

}  // namespace

const std::map<std::string, Sprite>& CountryFlags() {
    FlagBook& book = Book();
    while (book.PaintNext()) {
    }
    return book.painted;
}

bool PaintNextFlag() {
    return Book().PaintNext();
}

Sprite WhiteFlag() {
    static const Sprite flag = Paint({.bands = {{Color{1, 1, 1, 1}, 1}}});
    return flag;
}

}  // namespace Art
