#pragma once

#include <vector>

#include "art/art.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/data.h"

namespace Art {

NAMED_ENUM(Waveform, std::uint8_t, Sine, Triangle, Square, Saw, Bell, Noise);

/// One voice of the synthesiser. It always starts and ends in silence, so nothing made of tones can click.
struct Tone {
    Waveform wave = Waveform::Sine;
    float pitch = 440;      // Hz; for noise, where its brightness is cut off
    float slide = 1;        // the pitch at the end, as a multiple of the pitch at the start
    float at = 0;           // seconds into the clip
    float length = 0.2f;    // seconds
    float attack = 0.004f;  // seconds
    float release = 0.02f;  // seconds
    float decay = 0;        // the volume falls by a factor of e this many times a second
    float gain = 1;
    float vibrato = 0;      // depth, as a fraction of the pitch
    float vibratoRate = 6;  // Hz

    static Tone Read(const Data& recipe);
};

/// Tones mixed into one clip.
struct Score {
    std::vector<Tone> tones;
    float length = 0;     // seconds; what sounds past the end comes round to the start, so that loops have no seam
    float peak = 0.5f;    // the loudest sample; well under 1, since clips are played over each other
    float echoDelay = 0;  // seconds; 0 for none

    AudioClip::Samples Render() const;
};

/// Semitones above middle C of a note such as "C4", "F#3" or "Bb5". `source` is blamed for a bad one.
int ReadNote(std::string_view note, const Data& source);
float PitchOf(int semitones);

}  // namespace Art
