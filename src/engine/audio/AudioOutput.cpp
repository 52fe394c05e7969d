/*
 * Opens the default SDL sound device, whose callback pulls mixed samples from the mixer. Starting
 * a clip opens a stream for it: a long clip is decoded from its file while it plays, and a short
 * one is decoded whole once, after which its streams read the same samples from memory.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggStream.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr int BUFFER_FRAMES = 1024;
constexpr float LONGEST_EFFECT_SECONDS = 8;

AudioOutput* current = nullptr;

// Reads samples that somebody else keeps.
class DecodedStream final : public SampleStream {
public:
    explicit DecodedStream(std::span<const std::int16_t> samples) : mAll(samples), mLeft(samples) {}

    std::size_t Read(std::span<std::int16_t> samples) override {
        // With 6 samples left and 2048 asked for, this gives 6, and the next call gives 0.
        const std::size_t count = std::min(samples.size(), mLeft.size());
        std::ranges::copy(mLeft.first(count), samples.begin());
        mLeft = mLeft.subspan(count);
        return count;
    }
    void Rewind() override { mLeft = mAll; }

private:
    std::span<const std::int16_t> mAll;
    std::span<const std::int16_t> mLeft;
};

// Called on SDL's audio thread. The size comes in bytes: 8192 are 2048 floats, or 1024 stereo
// frames.
void Fill(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

} // namespace

AudioOutput::AudioOutput() {
    const SDL_AudioSpec wanted{.freq = SAMPLE_RATE,
                               .format = AUDIO_F32SYS,
                               .channels = CHANNELS,
                               .samples = BUFFER_FRAMES,
                               .callback = Fill,
                               .userdata = &mMixer};
    // The last 0 allows no changes to the wanted format, so SDL converts for the device and the
    // mixer can count on stereo floats.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        mDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (mDevice == 0) {
        Log::Warning(fmt::format("Playing without sound: {}", SDL_GetError()));
        return;
    }
    current = this;
    // SDL opens a device paused; the callback starts running only after this.
    SetPaused(false);
}

AudioOutput::~AudioOutput() {
    if (current == this)
        current = nullptr;
    // Must come before the members die: once the device is closed, the callback no longer touches
    // the mixer or the effects' samples.
    if (mDevice != 0)
        SDL_CloseAudioDevice(mDevice);
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioOutput* AudioOutput::Current() {
    return current;
}

void AudioOutput::SetPaused(bool paused) {
    if (mDevice != 0)
        SDL_PauseAudioDevice(mDevice, paused ? 1 : 0);
}

void AudioOutput::Start(const AudioClip& clip, const std::shared_ptr<const Fader>& fader, bool loop) {
    mMixer.Start(Open(clip), fader, loop);
}

std::unique_ptr<SampleStream> AudioOutput::Open(const AudioClip& clip) {
    if (clip.seconds > LONGEST_EFFECT_SECONDS)
        return std::make_unique<OggStream>(clip.file);
    // Playing streams point into these vectors. A map leaves its entries in place when others are
    // added, and a vector is not resized again after its first decoding.
    const auto [effect, isNew] = mEffects.try_emplace(&clip);
    std::vector<std::int16_t>& samples = effect->second;
    if (isNew) {
        OggStream stream(clip.file);
        samples.resize(stream.Frames() * CHANNELS);
        samples.resize(stream.Read(samples));
    }
    return std::make_unique<DecodedStream>(samples);
}

} // namespace Engine
