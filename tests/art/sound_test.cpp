/*
 * Generates the samples of each sound and piece of music and checks length, loudness and a smooth
 * join from end to start. `ExpectClean` holds these checks for both kinds.
 */
#include "art/sound/sounds.h"
#include "tests/support/engine_test.h"

namespace Art {
namespace {

using Sounds = EngineTest;

void ExpectClean(const AudioClip& clip) {
    SCOPED_TRACE(clip.name());
    const auto samples = clip.MakeSamples();
    EXPECT_NEAR(static_cast<float>(samples.size()) / AudioClip::SampleRate, clip.length(), 0.001f);
    EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.7f; })) << "clips";
    EXPECT_GT(std::ranges::max(samples), 0.05f) << "cannot be heard";

    // From its last sample to its first it may jump no further than it does just before.
    float steepest = 0.005f;
    // Finds the largest step among the last 100 samples. It reads one sample before them, so a
    // clip needs at least 101.
    for (auto at = samples.end() - 100; at != samples.end(); ++at)
        steepest = std::max(steepest, std::abs(at[0] - at[-1]));
    // A clip that ends in silence still gets the floor of 0.005, so its ends may differ by 0.0075.
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepest * 1.5f) << "clicks at its ends";
}

TEST_F(Sounds, EveryEffectIsAudibleWithoutClickOrClipping) {
    for (const std::string& name : SoundNames()) ExpectClean(Sound(name));
    EXPECT_THROW(Sound("no such sound"), FatalFault);
}

TEST_F(Sounds, EveryPieceLoopsAfterHalfAMinuteOrMore) {
    for (const std::string& name : MusicNames()) {
        EXPECT_GE(Music(name).length(), 30);
        ExpectClean(Music(name));
    }
}

}  // namespace
}  // namespace Art
