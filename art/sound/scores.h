#pragma once

#include "art/sound/synth.h"

namespace Art {

/// An effect: "tones", and "loop" (its length in seconds) when it repeats. A tone with "notes" is played once for
/// each of them, "step" seconds apart.
Score ReadEffect(const Data& recipe);

/// A piece of music: a "tempo", "sections" of bars and the "form" that they are played in. A bar is a chord's root
/// and kind, then eight steps of melody: "A2m  E5 - C5 . A4 - - .", where "-" holds and "." rests. Bass, arpeggio and
/// drums follow the chords by patterns of eight steps: "1", "3", "5" and "8" are notes of the chord, "x" is a beat.
Score ReadMusic(const Data& recipe, const Data& instruments);

}  // namespace Art
