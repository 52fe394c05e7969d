/*
 * Wraps stb_vorbis as a stream of interleaved 16-bit stereo samples. Without a usable decoder,
 * reading and counting answer 0 and rewinding does nothing.
 */
#include "engine/audio/OggStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace Engine {

OggStream::OggStream(const std::filesystem::path& file)
    : mDecoder(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close) {
    if (mDecoder && stb_vorbis_get_info(mDecoder.get()).sample_rate != SAMPLE_RATE)
        mDecoder.reset();
}

std::size_t OggStream::Frames() const {
    return mDecoder ? stb_vorbis_stream_length_in_samples(mDecoder.get()) : 0;
}

std::size_t OggStream::Read(std::span<std::int16_t> samples) {
    if (!mDecoder)
        return 0;
    // The decoder takes the room in samples but answers in frames for each channel, so 1024 frames
    // become 2048 samples.
    const std::size_t frames = stb_vorbis_get_samples_short_interleaved(mDecoder.get(), CHANNELS, samples.data(),
                                                                        static_cast<int>(samples.size()));
    return frames * CHANNELS;
}

void OggStream::Rewind() {
    if (mDecoder)
        stb_vorbis_seek_start(mDecoder.get());
}

} // namespace Engine
