#pragma once

#include "engine/audio/SampleStream.h"

#include <filesystem>
#include <memory>

struct stb_vorbis;

namespace Engine {

// Decodes an Ogg file as it is read. One that is missing, broken or at another rate is empty.
class OggStream final : public SampleStream {
public:
    explicit OggStream(const std::filesystem::path& file);

    std::size_t Frames() const;
    std::size_t Read(std::span<std::int16_t> samples) override;
    void Rewind() override;

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> mDecoder;
};

} // namespace Engine
