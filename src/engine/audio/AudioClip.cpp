/*
 * Looks up sounds by name and keeps those it finds in a map, whose entries stay in place as more
 * are added, so the pointers given out remain valid.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/audio/OggStream.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <map>

namespace Engine::AudioClips {

const AudioClip* Find(std::string_view name) {
    static std::map<std::string, AudioClip, std::less<>> clips;
    if (const auto found = clips.find(name); found != clips.end())
        return &found->second;
    const std::filesystem::path file = Resources::Root() / fmt::format("sound/{}.ogg", name);
    // An unusable file has 0 frames. The miss is not stored, so a later lookup tries the file
    // again.
    const std::size_t frames = OggStream(file).Frames();
    if (frames == 0)
        return nullptr;
    // 88200 frames at 44100 a second make 2 seconds.
    const float seconds = static_cast<float>(frames) / SAMPLE_RATE;
    return &clips.emplace(name, AudioClip{std::string(name), file, seconds}).first->second;
}

const AudioClip* Get(std::string_view name) {
    const AudioClip* clip = Find(name);
    if (!clip)
        Log::Error(fmt::format("There is no sound {}", name));
    return clip;
}

} // namespace Engine::AudioClips
