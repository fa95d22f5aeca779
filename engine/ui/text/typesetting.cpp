#include "engine/ui/text/typesetting.h"

#include <algorithm>

#include "engine/ui/text/markup.h"

namespace Engine {
namespace {

constexpr float BaselineDepth = 0.865f;  // ems below the top of a line, which centres capitals and digits in it
constexpr float ShrinkStep = 0.94f;
constexpr int MostShrinkSteps = 20;
constexpr float Tolerance = 1e-3f;  // ems
// A Chinese word, such as a four-character item name, is set smaller rather than broken, down to this share of the
// style's size; past it the word breaks between its characters as a long sentence would.
constexpr float LeastWholeWordShare = 0.75f;

struct Line {
    std::size_t first, end;
    float width;  // ems, without the blanks at its end
};

bool IsChinese(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after, bool insideChinese) {
    constexpr std::u32string_view NeverFirst = U" ,.!?:;)，。！？：；、）》」”";
    if (NeverFirst.find(after) != NeverFirst.npos) return false;
    if (IsChinese(before) && IsChinese(after)) return insideChinese;
    return before == ' ' || IsChinese(before) || IsChinese(after);
}

bool JoinsChinese(std::span<const Letter> letters) {
    return std::ranges::adjacent_find(letters, [](const Letter& before, const Letter& after) {
               return IsChinese(before.character) && IsChinese(after.character);
           }) != letters.end();
}

/// Where a word joined of capitalised words, such as "GravityCoil", may break when it is longer than a line.
bool StartsInnerWord(char32_t before, char32_t after) {
    return before >= 'a' && before <= 'z' && after >= 'A' && after <= 'Z';
}

/// A word that is longer than a line breaks before a capital that follows a small letter, or else stays whole.
Line TakeLine(std::span<const Letter> letters, std::size_t first, float mostWidth, bool insideChinese) {
    Line line{first, first, 0};
    std::optional<Line> atLastBreak, atLastInnerWord;
    float pen = 0;
    for (; line.end < letters.size() && letters[line.end].character != '\n'; ++line.end) {
        const Letter& letter = letters[line.end];
        if (line.end > first) {
            const char32_t before = letters[line.end - 1].character;
            if (MayBreakBetween(before, letter.character, insideChinese)) atLastBreak = line;
            if (StartsInnerWord(before, letter.character)) atLastInnerWord = line;
        }
        pen += letter.glyph->advance;
        if (letter.character == ' ') continue;
        if (pen > mostWidth + Tolerance) {
            if (atLastBreak) return *atLastBreak;
            if (atLastInnerWord) return *atLastInnerWord;
        }
        line.width = pen;
    }
    return line;
}

/// Lines and their size in ems, with room for the outline at either side.
struct Block {
    std::vector<Line> lines;
    Vec2 size{0};

    /// `insideChinese`: whether a line may break between two Chinese characters.
    Block(std::span<const Letter> letters, const TextStyle& style, float widthInEms, bool insideChinese = true) {
        const float mostWidth = style.wrap ? widthInEms - 2 * style.outline : Infinity;
        for (std::size_t next = 0; next < letters.size();) {
            const Line& line = lines.emplace_back(TakeLine(letters, next, mostWidth, insideChinese));
            next = line.end + (line.end < letters.size() && letters[line.end].character == '\n');
            size = {std::max(size.x, line.width + 2 * style.outline), 1 + (lines.size() - 1) * style.lineSpacing};
        }
    }

    /// The largest em at which it fits.
    float LargestEm(Vec2 room) const { return std::min(room.x / size.x, room.y / size.y); }
};

/// Makes the em smaller, a step at a time and setting the lines again at each, until the block fits in the room or
/// the em would pass `leastEm`. Returns whether it fits.
bool ShrinkToFit(Block& block, float& em, std::span<const Letter> letters, const TextStyle& style, Vec2 room,
                 float leastEm, bool insideChinese) {
    const auto fits = [&] { return block.LargestEm(room) >= em * (1 - Tolerance); };
    for (int step = 0; style.wrap && step < MostShrinkSteps && !fits() && em * ShrinkStep >= leastEm; ++step) {
        em *= ShrinkStep;
        block = Block(letters, style, room.x / em, insideChinese);
    }
    return fits();
}

}  // namespace

std::vector<Letter> ToLetters(std::string_view markup, FontWeight weight) {
    std::vector<Letter> letters;
    for (TextRun run : ParseMarkup(markup)) {
        while (!run.text.empty()) {
            const char32_t character = TakeCharacter(run.text);
            if (character == '\r') continue;
            letters.push_back({character, &GlyphFor(std::max(character, U' '), weight), run.color});
        }
    }
    return letters;
}

Vec2 MeasureLetters(std::span<const Letter> letters, const TextStyle& style, float width) {
    return Block(letters, style, width / style.size).size * style.size;
}

float SetLetters(std::span<Letter> letters, const TextStyle& style, Vec2 box) {
    const Vec2 room{box.x > 0 ? box.x : Infinity, box.y > 0 ? box.y : Infinity};
    float em = style.size;
    Block block(letters, style, room.x / em);
    if (style.shrinkToFit) {
        float wholeEm = em;
        Block whole(letters, style, room.x / em, false);
        if (style.wrap && JoinsChinese(letters) &&
            ShrinkToFit(whole, wholeEm, letters, style, room, style.size * LeastWholeWordShare, false)) {
            block = std::move(whole);
            em = wholeEm;
        } else {
            ShrinkToFit(block, em, letters, style, room, 0, true);
        }
        em = std::min(em, block.LargestEm(room));
    }

    const Vec2 align = AlignPoint(style.align);
    Vec2 pen{0, (box.y - block.size.y * em) * align.y + (block.size.y - BaselineDepth) * em};
    for (const Line& line : block.lines) {
        pen.x = (box.x - (line.width + 2 * style.outline) * em) * align.x + style.outline * em;
        for (Letter& letter : letters.subspan(line.first, line.end - line.first)) {
            letter.pen = pen;
            pen.x += letter.glyph->advance * em;
        }
        pen.y -= style.lineSpacing * em;
    }
    return em;
}

}  // namespace Engine
