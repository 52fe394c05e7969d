#pragma once

#include "engine/base/TypeName.h"
#include "engine/json/Json.h"
#include "engine/math/Color.h"

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <initializer_list>

namespace Engine {
class Component;
class Object;
} // namespace Engine

// The game's log, which is silent unless the developer profile enables it.
namespace Lumafen::Debug {

struct LogCache {
    int callerID = 0;
    std::string log;
    int sameLogCount = 1;
};

std::vector<LogCache>& Cache();

bool IsEnabled();

void Log(std::string_view message);
void Log(std::string_view message, Engine::Color color);
void Log(std::string_view title, Engine::Color color, std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception& error);

// These name who is speaking; a plain object passes `typeid(*this)`. The second and third go to the error log.
void Log(const std::type_info& sender, std::string_view text);
void Log(const Engine::Component& sender, std::string_view text);
void Log(const Engine::Object& sender, std::string_view text);
void Log(const Engine::Component& sender, std::string_view method, std::string_view text);

void LogNull(std::initializer_list<const void*> objects);

template <class Range>
void LogArray(const Range& array, std::string_view text = {}) {
    Log(fmt::format("{}[{}]", text, fmt::join(array, ", ")));
}

template <class Map>
void LogDictionary(const Map& map, std::string text = {}) {
    for (const auto& [key, value] : map)
        text += fmt::format("[{}: {}]", key, value);
    Log(text);
}

template <class Range>
void LogList(const Range& list, std::string_view message) {
    std::string items;
    for (const auto& item : list)
        items += fmt::format("{}| ", item);
    if (!message.empty())
        Log(fmt::format("{}{{{}}}", message, items));
}

template <class T>
void LogJson(const T& record) {
    if (const std::string json = Engine::Json::Write(record); json != "{}")
        Log(typeid(T), "\n" + json);
}

// Kept silent: its dumps drown everything else.
template <class T>
void LogNewtonJson(const T& /*record*/) {}

// Appends a line with the game time and the frame to a file. Release builds never do.
void LogToFile(std::string_view context, const std::filesystem::path& fileName, bool deleteAfterQuit);

// Writes NAME.txt into the data folder, whether or not logging is enabled.
void WriteFile(std::string_view text, std::string_view name);

template <class T>
void WriteJsonObject(const T& record, std::string_view name) {
    WriteFile(Engine::Json::Write(record), name);
}

} // namespace Lumafen::Debug
