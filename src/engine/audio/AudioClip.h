#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// A baked tune or sound effect.
struct AudioClip {
    std::string name;
    std::filesystem::path file;
    float seconds = 0;
};

// The clips by the name of their source. They last for the process, and looking one up decodes no sound.
namespace AudioClips {

// Null when there is none.
const AudioClip* Find(std::string_view name);
// As Find, but a missing clip is logged as an error.
const AudioClip* Get(std::string_view name);

} // namespace AudioClips
} // namespace Engine
