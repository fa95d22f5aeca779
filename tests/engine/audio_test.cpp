/*
 * Checks that audio sources keep time without a device, that a device has its samples made on
 * another thread, and that group volumes are turned from decibels into gains.
 */
#include <cstdlib>
#include <future>

#include "engine/audio/audio_source.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using Sound = EngineTest;

TEST_F(Sound, WithoutADeviceSourcesKeepTimeAndNoSamplesAreMade) {
    const AudioClip beep("beep", 0.5f, [] { return ADD_FAILURE(), AudioClip::Samples{}; });
    auto& source = NewObject().Add<AudioSource>();
    Time::SetScale(0);
    source.PlayOneShot(beep);
    RunSeconds(0.4f);
    source.PlayOneShot(beep);
    RunSeconds(0.4f);
    // The second shot began at 0.4 s and lasts until 0.9 s, so at 0.8 s the source still plays
    // though the first has ended.
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.clip = beep;
    source.loop = true;
    source.Play();
    RunSeconds(2);
    EXPECT_TRUE(source.IsPlaying());
    source.object().SetActive(false).SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, ADeviceGetsTheSamplesFromAnotherThread) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::OpenDevice());
    const auto maker = std::make_shared<std::promise<std::thread::id>>();
    // The maker is shared because the closure may be copied and outlive this statement. A promise
    // takes one value, so making the samples twice would throw.
    NewObject().Add<AudioSource>().PlayOneShot({"beep", 1, [maker] {
                                                    maker->set_value(std::this_thread::get_id());
                                                    return AudioClip::Samples(AudioClip::SampleRate);
                                                }});
    RunFrames();
    EXPECT_TRUE(maker->get_future().get() != std::this_thread::get_id());
    RunSeconds(2);
}

TEST_F(Sound, GroupsAreSetInDecibels) {
    EXPECT_TRUE(Audio::SetGroupDecibels("music", -20) && Audio::SetGroupDecibels("sound", -80));
    EXPECT_FALSE(Audio::SetGroupDecibels("voice", 0));
    EXPECT_FLOAT_EQ(Audio::GroupGain(MixerGroup::Music), 0.1f);
    // By the formula -80 dB would be 0.0001, but it has to count as full silence; -20 dB is
    // 10^(-20/20) = 0.1.
    EXPECT_EQ(Audio::GroupGain(MixerGroup::Sound), 0);
}

}  // namespace
}  // namespace Engine
