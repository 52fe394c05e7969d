#pragma once

#include <filesystem>
#include <map>
#include <string>

// A fresh folder that goes away with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    void Write(const std::filesystem::path& name, const std::string& text) const;
    // Empty for a missing file.
    std::string Read(const std::filesystem::path& name) const;
    // Every file in it, by name.
    std::map<std::string, std::string> Contents() const;

private:
    std::filesystem::path mPath;
};
