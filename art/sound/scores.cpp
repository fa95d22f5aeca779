/*
 * Turns recipes for effects and music into scores, which are lists of tones with a start, a length
 * and a pitch. An effect's tones are taken as listed, with one copy for each note if it names
 * notes. For music, an Arranger is fed the bars in the order of the form, and the score's length
 * so far serves as the place where the next bar starts. Nothing is rendered here.
 */
#include "art/sound/scores.h"

#include "engine/base/text.h"

namespace Art {
namespace {

constexpr int StepsInBar = 8;
constexpr float MusicPeak = 0.42f;

std::vector<std::string> Words(const Data& text) {
    const auto whole = text.As<std::string>();
    std::vector<std::string> words;
    for (const std::string_view word : Split(whole, ' ')) {
        if (!word.empty()) words.emplace_back(word);
    }
    return words;
}

/// Writes bars into a score, one after another.
class Arranger {
public:
    // With a tempo of 120 a step lasts 0.25 seconds and a bar 2. The two recipes are held by
    // reference and must outlive the arranger.
    Arranger(const Data& recipe, const Data& instruments)
        : recipe(recipe), instruments(instruments), step(30 / recipe.Get<float>("tempo")) {
        score.peak = MusicPeak;
        score.echoDelay = step * 1.5f;
    }

    void AddBar(const Data& bar, const Data& lead) {
        const auto words = Words(bar);
        if (words.size() != 1 + StepsInBar) bar.Fail("expected a chord and eight steps");
        std::string_view chord = words[0];
        const bool minor = chord.ends_with('m');
        // Removes one character if the chord is minor and none otherwise, so "A2m" leaves "A2" for
        // ReadNote.
        chord.remove_suffix(minor);
        for (const auto& [instrument, pattern] : recipe["backing"].Fields()) {
            AddBacking(Tone::Read(instruments[instrument]), pattern, ReadNote(chord, bar), minor);
        }
        // The melody follows the backing, because a hold lengthens the newest tone in the score
        // and backing tones added in between would take its place.
        AddMelody(Tone::Read(instruments[lead.As<std::string>()]), std::span(words).subspan(1), bar);
        // Moves on only after all parts are written, since each of them counts its steps from the
        // old length.
        score.length += step * StepsInBar;
    }

    Score score;

private:
    // Takes the tone by value, so the instrument stays unchanged for its next note. In a bar that
    // starts at 2 seconds with steps of 0.25, index 3 lands at 2.75.
    void AddNote(Tone tone, int index, float pitch) {
        tone.at = score.length + step * static_cast<float>(index);
        tone.pitch = pitch;
        score.tones.push_back(tone);
    }

    void AddMelody(const Tone& instrument, std::span<const std::string> steps, const Data& bar) {
        for (int i = 0; i < StepsInBar; ++i) {
            if (steps[i] == "-") {
                score.tones.back().length += step;
            } else if (steps[i] != ".") {
                AddNote(instrument, i, PitchOf(ReadNote(steps[i], bar)));
            }
        }
    }

    /// A tuned instrument's "pitch" is what it multiplies the chord's notes by; a drum's is its own.
    void AddBacking(const Tone& instrument, const Data& pattern, int root, bool minor) {
        const auto steps = pattern.As<std::string>();
        if (steps.size() != StepsInBar) pattern.Fail("expected eight steps");
        // Semitones above the root: itself, a minor or major third, the fifth and the octave. They
        // are in the order of "1358", so the position found there is the index here: "5" is at 2
        // and gives 7.
        const int intervals[] = {0, minor ? 3 : 4, 7, 12};
        for (int i = 0; i < StepsInBar; ++i) {
            if (const auto note = std::string_view("1358").find(steps[i]); note != std::string_view::npos) {
                // A pitch of 0.5 in the recipe thus plays an octave below the chord. Characters
                // that are neither a chord note nor "x" are silent.
                AddNote(instrument, i, PitchOf(root + intervals[note]) * instrument.pitch);
            } else if (steps[i] == 'x') {
                AddNote(instrument, i, instrument.pitch);
            }
        }
    }

    const Data& recipe;
    const Data& instruments;
    float step;  // seconds
};

}  // namespace

Score ReadEffect(const Data& recipe) {
    Score score;
    score.peak = recipe.Get("peak", score.peak);
    for (const Data& entry : recipe["tones"].Items()) {
        Tone tone = Tone::Read(entry);
        if (!entry.Has("notes")) {
            score.tones.push_back(tone);
            continue;
        }
        for (const std::string& note : Words(entry["notes"])) {
            // The note replaces any pitch that the entry gave.
            tone.pitch = PitchOf(ReadNote(note, entry));
            score.tones.push_back(tone);
            // Without a "step" the start does not move, so all the notes sound together as a
            // chord.
            tone.at += entry.Get("step", 0.0f);
        }
    }
    for (const Tone& tone : score.tones) score.length = std::max(score.length, tone.at + tone.length);
    // A loop may be shorter than its tones; what lies beyond its end is then mixed in at its start
    // by Score::Render.
    score.length = recipe.Get("loop", score.length);
    return score;
}

Score ReadMusic(const Data& recipe, const Data& instruments) {
    Arranger arranger(recipe, instruments);
    for (const Data& passage : recipe["form"].Items()) {
        // A section that the form names twice is written out twice, each time with the lead of its
        // own passage.
        for (const Data& bar : recipe["sections"][passage.Get<std::string>("section")].Items()) {
            arranger.AddBar(bar, passage["lead"]);
        }
    }
    // The score is a member and not a local variable, so without the explicit move it would be
    // copied.
    return std::move(arranger.score);
}

}  // namespace Art
