#pragma once

#include "engine/audio/SampleStream.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

// How loud some sounds are. They play for as long as somebody holds it.
using Fader = std::atomic<float>;

// Adds up the sounds that play. The game starts them and the device's thread mixes them.
class Mixer {
public:
    void Start(std::unique_ptr<SampleStream> stream, const std::shared_ptr<const Fader>& fader, bool loop);
    // Fills the buffer with the next frames, from -1 to 1.
    void Mix(std::span<float> output);

private:
    struct Voice {
        std::unique_ptr<SampleStream> stream;
        std::weak_ptr<const Fader> fader;
        float gain = 0;
        bool loop = false;
        bool ended = false;
    };

    void Add(Voice& voice, std::span<float> output);

    std::mutex mMutex;
    std::vector<Voice> mVoices;
    std::vector<std::int16_t> mSamples;
};

} // namespace Engine
