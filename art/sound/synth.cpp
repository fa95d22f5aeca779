/*
 * Renders a score to samples by adding up its tones, each from an oscillator shaped by an
 * envelope, then adding an echo and scaling to the wanted peak. Tones and echo that run past the
 * end wrap round to the start, which lets a clip loop without a break. Tone::Read fills in tones
 * from recipes, and ReadNote and PitchOf turn note names into hertz by way of semitones counted
 * from C4.
 */
#include "art/sound/synth.h"

#include "engine/base/text.h"

namespace Art {
namespace {

constexpr float SamplePeriod = 1.0f / AudioClip::SampleRate;
constexpr float EchoGain = 0.22f;

int SampleCount(float seconds) {
    return RoundToInt(seconds * AudioClip::SampleRate);
}

/// The waves with corners are built from their first few harmonics: rounder to the ear, and free of aliasing.
class Oscillator {
public:
    Oscillator(Waveform wave, std::uint64_t seed) : wave(wave), noise(seed) {}

    float Next(float pitch, float envelope) {
        if (wave == Waveform::Noise) return NextNoise(pitch);
        // Wraps after two cycles rather than one because the bell uses harmonic 3.5: over two
        // cycles it makes 7 whole turns, so the wrap causes no click.
        phase = Repeat(phase + pitch * SamplePeriod, 2);
        const auto harmonic = [this](float number) { return std::sin(2 * Pi * phase * number); };
        switch (wave) {
            case Waveform::Triangle: return harmonic(1) - harmonic(3) / 9 + harmonic(5) / 25;
            case Waveform::Square: return harmonic(1) + harmonic(3) / 3.5f + harmonic(5) / 7;
            case Waveform::Saw: return harmonic(1) + harmonic(2) / 2 + harmonic(3) / 3 + harmonic(4) / 5;
            // The envelope also sets how strongly the second wave bends the first, so a bell
            // starts bright and grows purer as it fades.
            case Waveform::Bell: return std::sin(2 * Pi * phase + 1.3f * envelope * harmonic(3.5f));
            default: return harmonic(1);
        }
    }

private:
    float NextNoise(float cutOff) {
        // The share of the distance to the new random value that is covered in one sample. It is
        // capped at 1, since more would overshoot.
        const float follow = std::min(2 * Pi * cutOff * SamplePeriod, 1.0f);
        low += (noise.Range(-1.0f, 1.0f) - low) * follow;
        // A second follower at a quarter of the speed tracks the slow drift, which is subtracted
        // below to leave a band of noise around the cut-off.
        rumble += (low - rumble) * follow / 4;
        // A lower cut-off smooths away more of the noise; dividing by the root of the share makes
        // up for the lost loudness.
        return (low - rumble) / std::sqrt(follow) * 1.5f;
    }

    Waveform wave;
    RandomStream noise;
    float phase = 0;  // in cycles
    float low = 0;
    float rumble = 0;
};

void Mix(const Tone& tone, AudioClip::Samples& into) {
    const int first = SampleCount(tone.at), count = SampleCount(tone.length);
    // The factor for one sample, so that after count samples the pitch has been multiplied by
    // slide once: 440 with a slide of 0.5 ends at 220.
    const float slideStep = std::pow(tone.slide, 1.0f / static_cast<float>(count));
    const float decayStep = std::exp(-tone.decay * SamplePeriod);
    // Seeding with the first sample's index gives noise tones that start at different times
    // different seeds.
    Oscillator oscillator(tone.wave, first);
    float pitch = tone.pitch, level = 1;
    for (int i = 0; i < count; ++i, pitch *= slideStep, level *= decayStep) {
        const float time = static_cast<float>(i) * SamplePeriod;
        // Rises over the attack and falls to 0 over the release, so a tone starts and ends without
        // a click. Both are divisors, which is one reason why Read refuses 0.
        const float envelope = level * Clamp01(time / tone.attack) * Clamp01((tone.length - time) / tone.release);
        const float wobble = tone.vibrato == 0 ? 0 : tone.vibrato * std::sin(2 * Pi * tone.vibratoRate * time);
        into[(first + i) % into.size()] += oscillator.Next(pitch * (1 + wobble), envelope) * envelope * tone.gain;
    }
}

}  // namespace

Tone Tone::Read(const Data& recipe) {
    Tone tone;
    tone.wave = recipe.Get("wave", tone.wave);
    for (const auto& [name, field] : {std::pair{"pitch", &Tone::pitch},
                                      {"slide", &Tone::slide},
                                      {"at", &Tone::at},
                                      {"length", &Tone::length},
                                      {"attack", &Tone::attack},
                                      {"release", &Tone::release},
                                      {"decay", &Tone::decay},
                                      {"gain", &Tone::gain},
                                      {"vibrato", &Tone::vibrato},
                                      {"vibratoRate", &Tone::vibratoRate}}) {
        if (!recipe.Has(name)) continue;
        tone.*field = recipe.Get<float>(name);
        // Zero is refused for every field in the table, so a default of 0 is kept by leaving the
        // field out.
        if (tone.*field <= 0) recipe[name].Fail("expected a number above 0");
    }
    return tone;
}

AudioClip::Samples Score::Render() const {
    // At least one sample, because the wrapping in Mix divides by the number of samples.
    AudioClip::Samples samples(std::max(SampleCount(length), 1));
    for (const Tone& tone : tones) Mix(tone, samples);

    if (const std::size_t delay = SampleCount(echoDelay)) {
        // The echo is taken from a copy, so it is heard once and does not feed on itself.
        const auto dry = samples;
        for (std::size_t i = 0; i < dry.size(); ++i) samples[(i + delay) % dry.size()] += dry[i] * EchoGain;
    }

    // Starts just above 0 so that a silent score is not divided by zero.
    float loudest = 1e-6f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // The loudest sample ends up at peak, so the gains of tones matter only in relation to each
    // other.
    for (float& sample : samples) sample *= peak / loudest;
    return samples;
}

int ReadNote(std::string_view note, const Data& source) {
    // A letter's position is its number of semitones above C, with dots for the black keys. "A4"
    // gives 9, "F#5" gives 5 + 1 + 12 = 18 and "Bb3" gives 11 - 1 - 12 = -2.
    constexpr std::string_view Keyboard = "C.D.EF.G.A.B";
    // A dot has to be turned away first, as the search would find it among the black keys.
    const auto key = note.size() < 2 || note[0] == '.' ? Keyboard.npos : Keyboard.find(note[0]);
    const int accidental = key == Keyboard.npos ? 0 : (note[1] == '#') - (note[1] == 'b');
    const auto octave = key == Keyboard.npos ? std::nullopt : ParseNumber<int>(note.substr(accidental ? 2 : 1));
    if (!octave) source.Fail(fmt::format("'{}' is not a note", note));
    return static_cast<int>(key) + accidental + (*octave - 4) * 12;
}

float PitchOf(int semitones) {
    // Semitone 9 is A4 at 440 hertz, and 12 more double the pitch; 0, which is C4, comes to about
    // 261.6.
    return 440 * std::exp2(static_cast<float>(semitones - 9) / 12);
}

}  // namespace Art
