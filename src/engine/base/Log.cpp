/*
 * Writes each line to stderr and passes it to the registered listeners, all under one mutex.
 * Listeners enter and leave the list under the same mutex, so destroying one waits for a line that
 * another thread is still writing.
 */
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine::Log {
namespace {

struct Audience {
    // Recursive, since a listener may log in its turn.
    std::recursive_mutex mutex;
    std::vector<Listener*> listeners;
};

Audience& TheAudience() {
    // Built at the latest while the first listener is constructed, so it outlives even a static
    // listener.
    static Audience audience;
    return audience;
}

std::string_view Prefix(Level level) {
    return level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
}

} // namespace

void Write(Level level, std::string_view message) {
    Audience& audience = TheAudience();
    const std::scoped_lock lock(audience.mutex);
    // Not fmt::print, which throws when stderr is closed or its disk is full.
    std::fputs(fmt::format("{}{}\n", Prefix(level), message).c_str(), stderr);
    // A callback may create or destroy listeners, which would upset a walk over the live list. The
    // check below skips those already gone; new ones hear only later lines.
    const std::vector<Listener*> snapshot = audience.listeners;
    for (Listener* listener : snapshot)
        if (std::ranges::count(audience.listeners, listener) > 0)
            listener->mCallback(level, message);
}

void Info(std::string_view message) {
    Write(Level::Info, message);
}

void Warning(std::string_view message) {
    Write(Level::Warning, message);
}

void Error(std::string_view message) {
    Write(Level::Error, message);
}

Listener::Listener(Callback callback) : mCallback(std::move(callback)) {
    const std::scoped_lock lock(TheAudience().mutex);
    TheAudience().listeners.push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock lock(TheAudience().mutex);
    std::erase(TheAudience().listeners, this);
}

} // namespace Engine::Log
