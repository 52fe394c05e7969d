#pragma once

#include "engine/audio/Mixer.h"

#include <map>

namespace Engine {

struct AudioClip;

// The sound device, open for as long as this lives. Without one, or without a device, the game is silent.
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Null while no device is open.
    static AudioOutput* Current();

    // Holds every sound where it is.
    void SetPaused(bool paused);
    // Music is decoded as it plays; an effect on first use, and kept.
    void Start(const AudioClip& clip, const std::shared_ptr<const Fader>& fader, bool loop);

private:
    std::unique_ptr<SampleStream> Open(const AudioClip& clip);

    std::map<const AudioClip*, std::vector<std::int16_t>> mEffects;
    Mixer mMixer;
    std::uint32_t mDevice = 0;
};

} // namespace Engine
