/*
 * Checks sound from three sides: playing state as the world is stepped with no device, the samples
 * SDL's disk driver writes to a file, and a Mixer filled directly. The driver is chosen through
 * the environment, so it must be set before an AudioOutput is constructed.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OggStream.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <cstring>
#include <thread>

using namespace Engine;
using testing::Each;

namespace {

class AudioTest : public testing::Test {
protected:
    // The environment belongs to the whole process, so a driver left set would carry over into
    // later tests.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    // What the device is given in the second after `start`.
    std::vector<float> Capture(const Action& start) {
        const TempFolder folder;
        const std::filesystem::path file = folder.Path() / "sound.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        {
            AudioOutput output;
            if (!AudioOutput::Current())
                return {};
            // Sounds begun while paused start together on release, which lets two clicks line up
            // sample for sample.
            output.SetPaused(true);
            start();
            output.SetPaused(false);
            // Counted from the file's present size, so that whatever was written before the
            // release doesn't shorten the second.
            const auto enough = file_size(file) + sizeof(float) * CHANNELS * SAMPLE_RATE;
            while (file_size(file) < enough)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Read only after the block above has destroyed the output, when nothing more is being
        // written.
        const std::string bytes = Resources::ReadFile(file).value();
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        return samples;
    }

    static float Peak(const std::vector<float>& samples) {
        // Squaring finds the largest swing of either sign: -0.5 beats 0.3 and gives 0.5. No
        // samples give -1, so a device that failed to open cannot pass for silence.
        return samples.empty() ? -1 : std::abs(std::ranges::max(samples, {}, [](float each) { return each * each; }));
    }

    World mWorld;
    AudioSource& mSource = mWorld.Scene().AddChild("Source").Add<AudioSource>();
    const AudioClip* mClick = AudioClips::Get("ui_click");
    const AudioClip* mMusic = AudioClips::Get("music_battle");
};

TEST_F(AudioTest, IsPlayingFollowsTheRealClockWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const AudioOutput output;
    EXPECT_EQ(AudioOutput::Current(), nullptr);
    EXPECT_EQ(AudioClips::Find("no_such_sound"), nullptr);

    Time::SetScale(0);
    mSource.PlayOneShot(mMusic);
    mSource.PlayOneShot(mClick);
    // Stops one second short of the music's end; the next step of two passes it by one.
    mWorld.Step(mMusic->seconds - 1);
    EXPECT_TRUE(mSource.IsPlaying());
    mWorld.Step(2);
    EXPECT_FALSE(mSource.IsPlaying());

    mSource.clip = mClick;
    mSource.loop = true;
    mSource.Play();
    mWorld.Step(100);
    EXPECT_TRUE(mSource.IsPlaying());
    mSource.SetActive(false);
    EXPECT_FALSE(mSource.IsPlaying());
}

TEST_F(AudioTest, TheDeviceHearsOneShotsOverlapAndMusicUnlessMuted) {
    // At a quarter volume two full-scale clicks sum to at most 0.5, so limiting cannot spoil the
    // exact doubling.
    mSource.SetVolume(0.25f);
    const float one = Peak(Capture([&] { mSource.PlayOneShot(mClick); }));
    const float two = Peak(Capture([&] {
        mSource.PlayOneShot(mClick);
        mSource.PlayOneShot(mClick);
    }));
    EXPECT_GT(one, 0.01f);
    EXPECT_FLOAT_EQ(two, 2 * one);

    mSource.clip = mMusic;
    EXPECT_GT(Peak(Capture([&] { mSource.Play(); })), 0.01f);
    mSource.SetMuted(true);
    EXPECT_EQ(Peak(Capture([&] { mSource.Play(); })), 0);
}

TEST_F(AudioTest, ALoopHasNoGapAndEndsWithItsFader) {
    Mixer mixer;
    auto fader = std::make_shared<Fader>(1.0f);
    mixer.Start(std::make_unique<OggStream>(mClick->file), fader, true);
    const std::size_t length = OggStream(mClick->file).Frames() * CHANNELS;
    // Three rounds: a gap at either seam would shift the last round against the first.
    std::vector<float> samples(length * 3);
    mixer.Mix(samples);
    EXPECT_GT(Peak(samples), 0.01f);
    EXPECT_TRUE(std::ranges::equal(std::span(samples).first(length), std::span(samples).last(length)));

    fader.reset();
    mixer.Mix(samples);
    // The first mix after the fader goes may still fade out; this one overwrites it and must be
    // silent.
    mixer.Mix(samples);
    EXPECT_THAT(samples, Each(0.0f));
}

TEST_F(AudioTest, ManySoundsAtOnceStayWithinFullScale) {
    Mixer mixer;
    const auto fader = std::make_shared<Fader>(1.0f);
    for (int count = 0; count < 20; ++count)
        mixer.Start(std::make_unique<OggStream>(mClick->file), fader, false);
    std::vector<float> samples(SAMPLE_RATE);
    mixer.Mix(samples);
    // The lower bound rules out passing by merely making everything quiet.
    EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.9f), testing::Le(1.0f)));
}

} // namespace
