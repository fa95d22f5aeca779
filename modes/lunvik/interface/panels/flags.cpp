/*
 * Paints small striped flags in memory from a table of countries and colours, and looks them up by
 * country name. Painted builds the whole dictionary and the white fallback in one go, and
 * GetCountryFlag then only reads from them.
 */
#include "modes/lunvik/interface/panels/flags.h"

namespace Lunvik {
namespace {

constexpr int Width = 48, Height = 32;  // pixels

/// A flag of equal bands, across or from top to bottom.
struct Bands {
    const char* country;
    bool vertical;
    // The list does not own its colours. Those in the table live as long as Flags does, and those
    // of a temporary end with the full expression, so a Bands must not be kept beyond its source.
    std::initializer_list<std::uint32_t> colors;
};

constexpr std::uint32_t Red = 0xd52b1e, White = 0xffffff, Blue = 0x0039a6, Green = 0x009246, Black = 0x1b1b1b,
                        Gold = 0xffce00, Orange = 0xff883e, Yellow = 0xfcd116, Sky = 0x0057b7;

// The name is the lookup key and has to match exactly, case included. True puts the bands side by
// side from the left.
const Bands Flags[] = {
    {"France", true, {0x0055a4, White, 0xef4135}},
    {"Italy", true, {Green, White, 0xce2b37}},
    {"Germany", false, {Black, 0xdd0000, Gold}},
    {"Netherlands", false, {0xae1c28, White, 0x21468b}},
    {"Russia", false, {White, Blue, Red}},
    {"Belgium", true, {Black, 0xfae042, 0xed2939}},
    {"Ireland", true, {0x169b62, White, Orange}},
    {"Austria", false, {0xed2939, White, 0xed2939}},
    {"Poland", false, {White, 0xdc143c}},
    {"Ukraine", false, {Sky, 0xffd700}},
    {"Indonesia", false, {Red, White}},
    {"Hungary", false, {0xcd2a3e, White, 0x436f4d}},
    {"Romania", true, {0x002b7f, Yellow, 0xce1126}},
    {"Nigeria", true, {0x008751, White, 0x008751}},
    {"Peru", true, {0xd91023, White, 0xd91023}},
    {"Bulgaria", false, {White, 0x00966e, 0xd62612}},
    {"Lithuania", false, {0xfdb913, 0x006a44, 0xc1272d}},
    {"Estonia", false, {0x0072ce, Black, White}},
    {"Chad", true, {0x002664, 0xfecb00, 0xc60c30}},
    {"Mali", true, {0x14b53a, 0xfcd116, 0xce1126}},
};

Sprite Paint(const Bands& flag) {
    std::vector<std::uint8_t> pixels(Width * Height * 4);
    // An initializer_list cannot be indexed, hence the copy.
    const std::vector<std::uint32_t> colors(flag.colors);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const bool edge = x == 0 || y == 0 || x == Width - 1 || y == Height - 1;
            // Multiplying before dividing spreads the remainder and keeps the index below the
            // number of colours. Three bands over 48 columns take 16 each; over 32 rows they take
            // 11, 11 and 10, as 10 * 3 / 32 is 0 and 11 * 3 / 32 is 1.
            const int band = flag.vertical ? x * std::ssize(colors) / Width : y * std::ssize(colors) / Height;
            const std::uint32_t rgb = edge ? 0x2a2a3a : colors[band];
            std::uint8_t* pixel = &pixels[(y * Width + x) * 4];
            // The bytes go in as red, green, blue and alpha: 0xd52b1e becomes d5, 2b, 1e and an
            // opaque 255.
            pixel[0] = static_cast<std::uint8_t>(rgb >> 16);
            pixel[1] = static_cast<std::uint8_t>(rgb >> 8);
            pixel[2] = static_cast<std::uint8_t>(rgb);
            pixel[3] = 255;
        }
    }
    return {.texture = MakeTexture(Width, Height, {}, std::move(pixels))};
}

}  // namespace

Sprite FlagDataCollection::GetCountryFlag(std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = FlagDictionary.find(name);
    return found == FlagDictionary.end() ? whiteFlag : found->second;
}

FlagDataCollection FlagDataCollection::Painted() {
    FlagDataCollection collection;
    // If a country stood in the table twice, emplace would keep the first.
    for (const Bands& flag : Flags) collection.FlagDictionary.emplace(flag.country, Paint(flag));
    collection.whiteFlag = Paint({"", false, {White}});
    return collection;
}

}  // namespace Lunvik
