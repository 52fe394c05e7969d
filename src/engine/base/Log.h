#pragma once

#include <functional>
#include <string_view>

// The engine's log. Lines go to stderr, and to whoever listens; any thread may write.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

// Hears every line, on the writer's thread, for as long as it lives.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level level, std::string_view message);
    Callback mCallback;
};

} // namespace Engine::Log
