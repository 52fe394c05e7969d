/*
 * Adds all voices into one float buffer and then limits the sum. A voice watches its fader through
 * a weak pointer: once the owner lets go, the voice glides to silence within the next buffer and
 * is removed. Start and Mix may run on different threads and share the voices under the mutex.
 */
#include "engine/audio/Mixer.h"

#include "engine/math/Vec.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float FULL_SCALE = 32768;
constexpr float KNEE = 0.75f;

// Many sounds at once are squeezed into what is left above the knee rather than clipped.
float Limit(float sample) {
    // A sample of 1.25 is 0.5 above the knee and comes out at about 0.99; up to 0.75 it passes
    // unchanged.
    const float excess = std::abs(sample) - KNEE;
    return excess <= 0 ? sample : std::copysign(KNEE + (1 - KNEE) * std::tanh(excess / (1 - KNEE)), sample);
}

std::size_t ReadLooping(SampleStream& stream, std::span<std::int16_t> samples) {
    std::size_t count = stream.Read(samples);
    while (count < samples.size()) {
        stream.Rewind();
        const std::size_t more = stream.Read(samples.subspan(count));
        // A stream that is empty even after rewinding would otherwise keep this loop going
        // forever.
        if (more == 0)
            break;
        count += more;
    }
    return count;
}

} // namespace

void Mixer::Start(std::unique_ptr<SampleStream> stream, const std::shared_ptr<const Fader>& fader, bool loop) {
    const std::scoped_lock lock(mMutex);
    mVoices.push_back({std::move(stream), fader, *fader, loop});
}

void Mixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(mMutex);
    mSamples.resize(output.size());
    for (Voice& voice : mVoices)
        Add(voice, output);
    std::erase_if(mVoices, [](const Voice& voice) { return voice.ended; });
    std::ranges::transform(output, output.begin(), Limit);
}

// A change of volume, and a stop, glide over one buffer, since a jump would click.
void Mixer::Add(Voice& voice, std::span<float> output) {
    const auto fader = voice.fader.lock();
    const float target = fader ? fader->load() : 0;
    const std::size_t count = voice.loop ? ReadLooping(*voice.stream, mSamples) : voice.stream->Read(mSamples);
    for (std::size_t index = 0; index < count; ++index) {
        // Going from 1 to 0 over 2048 samples, the gain at index 1024 is 0.5. The next buffer
        // starts at the target.
        const float gain = Lerp(voice.gain, target, static_cast<float>(index) / static_cast<float>(output.size()));
        output[index] += static_cast<float>(mSamples[index]) / FULL_SCALE * gain;
    }
    voice.gain = target;
    voice.ended = !fader || count < output.size();
}

} // namespace Engine
