#pragma once

#include <filesystem>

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

private:
    std::filesystem::path mPath;
};
