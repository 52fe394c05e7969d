/*
 * Formats messages with rich-text tags and passes them to the engine's log. The Log overloads
 * build their text and hand it on until WriteIfEnabled writes or drops it, as the developer
 * profile says. Two functions write files instead: LogToFile obeys the same switch and the build
 * type, and WriteFile obeys neither.
 */
#include "core/debug/Debug.h"

#include "core/settings/DevSetting.h"
#include "engine/base/Log.h"
#include "engine/base/Shared.h"
#include "engine/device/Device.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

#include <fstream>
#include <set>

namespace Lumafen::Debug {

using namespace Engine;
using Engine::Log::Level;

namespace {

#ifdef NDEBUG
constexpr bool IS_DEVELOPMENT_BUILD = false;
#else
constexpr bool IS_DEVELOPMENT_BUILD = true;
#endif

// Files that go when the world does.
struct PassingFiles {
    ~PassingFiles() {
        // With an error code, a failed removal is reported here instead of thrown, which a
        // destructor must not do.
        std::error_code ignored;
        for (const std::filesystem::path& file : files)
            std::filesystem::remove(file, ignored);
    }

    // A set, since LogToFile adds the same path again with each line.
    std::set<std::filesystem::path> files;
};

void WriteIfEnabled(Level level, std::string_view message) {
    if (IsEnabled())
        Engine::Log::Write(level, message);
}

std::string Colored(std::string_view text, Color color) {
    // Clamping keeps each channel within two hex digits: 0.5 gives 127.5, rounded to 128 and
    // written 80, while an unclamped 1.5 would give 383, written 17F.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format(R"(<color="#{:02X}{:02X}{:02X}{:02X}">{}</color>)", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a), text);
}

std::string From(std::string_view sender, std::string_view text) {
    return fmt::format("<color=yellow>{}</color>{}", sender, text);
}

} // namespace

std::vector<LogCache>& Cache() {
    return Shared<std::vector<LogCache>>();
}

bool IsEnabled() {
    return DevSetting::instance().profile.enableLog;
}

void Log(std::string_view message) {
    WriteIfEnabled(Level::Info, message);
}

void Log(std::string_view message, Color color) {
    Log(Colored(message, color));
}

void Log(std::string_view title, Color color, std::string_view message) {
    Log(fmt::format("<b>{}</b> {}", Colored(title, color), message));
}

void LogWarning(std::string_view message) {
    WriteIfEnabled(Level::Warning, message);
}

void LogError(std::string_view message) {
    WriteIfEnabled(Level::Error, message);
}

void LogException(const std::exception& error) {
    // Through a reference to a polymorphic class, typeid gives the object's actual type and not
    // std::exception.
    LogError(fmt::format("{}: {}", FullTypeName(typeid(error)), error.what()));
}

void Log(const std::type_info& sender, std::string_view text) {
    Log(From(FullTypeName(sender), text));
}

void Log(const Component& sender, std::string_view text) {
    LogError(From(fmt::format("{}[{}]", sender.Owner().name, FullTypeName(typeid(sender))), text));
}

void Log(const Object& sender, std::string_view text) {
    LogError(From(fmt::format("{}[{}]", sender.name, FullTypeName(typeid(sender))), text));
}

void Log(const Component& sender, std::string_view method, std::string_view text) {
    Log(From(fmt::format("{}[{}::{}]", sender.Owner().name, FullTypeName(typeid(sender)), method), text));
}

void LogNull(std::initializer_list<const void*> objects) {
    // The size before each push serves as a zero-based position: a non-null pointer and then a
    // null one give "0 is NOT NULL, 1 is NULL".
    std::vector<std::string> entries;
    for (const void* object : objects)
        entries.push_back(fmt::format("{} is {}NULL", entries.size(), object ? "NOT " : ""));
    Log(fmt::to_string(fmt::join(entries, ", ")));
}

void LogToFile(std::string_view context, const std::filesystem::path& fileName, bool deleteAfterQuit) {
    if (!IS_DEVELOPMENT_BUILD || !IsEnabled())
        return;
    std::ofstream(fileName, std::ios::app) << fmt::format("{:.2f} \t {} \t {}\n", Time::Now(), Time::Frame(), context);
    if (deleteAfterQuit)
        Shared<PassingFiles>().files.insert(fileName);
}

void WriteFile(std::string_view text, std::string_view name) {
    const std::filesystem::path& folder = Device::DataFolder();
    // Only the last part of the path counts, so the name "a/b" ends up as b.txt directly in the
    // data folder.
    const std::filesystem::path file = std::filesystem::path(fmt::format("{}.txt", name)).filename();
    // The flush brings a failed write to light before the stream is tested. The error does not
    // pass through IsEnabled.
    if (folder.empty() || !(std::ofstream(folder / file) << text << std::flush))
        Engine::Log::Error("Could not write " + file.string());
}

} // namespace Lumafen::Debug
