#pragma once

#include <cstdint>
#include <span>

namespace Engine {

// All sound is baked and mixed at this rate. A frame is a left and a right sample.
inline constexpr int SAMPLE_RATE = 44100;
inline constexpr int CHANNELS = 2;

// Sound that is read from its start to its end.
class SampleStream {
public:
    virtual ~SampleStream() = default;

    // Answers how many samples it gave, which is fewer than asked for only at the end.
    virtual std::size_t Read(std::span<std::int16_t> samples) = 0;
    virtual void Rewind() = 0;
};

} // namespace Engine
