/*
 * Gives a test a uniquely named folder under the system's temporary directory and deletes the
 * whole tree with the object. Names passed to Write and Read are taken relative to it.
 */
#include "support/TempFolder.h"

#include "engine/assets/Resources.h"

#include <cstdlib>
#include <fstream>

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pellbolt-test-XXXXXX";
    // mkdtemp fills in the X's within the string itself, so the pattern names the real folder once
    // this has succeeded.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    mPath = pattern;
}

TempFolder::~TempFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

void TempFolder::Write(const std::filesystem::path& name, const std::string& text) const {
    std::filesystem::create_directories((Path() / name).parent_path());
    std::ofstream(Path() / name, std::ios::binary) << text;
}

std::string TempFolder::Read(const std::filesystem::path& name) const {
    return Engine::Resources::ReadFile(Path() / name).value_or("");
}

std::map<std::string, std::string> TempFolder::Contents() const {
    std::map<std::string, std::string> contents;
    for (const auto& file : std::filesystem::directory_iterator(mPath))
        contents[file.path().filename().string()] = Read(file.path().filename());
    return contents;
}
