#pragma once

#include "engine/scene/Object.h"

#include <map>

namespace Engine {

// Single replaces every loaded scene; additive keeps them.
enum class LoadMode { Single, Additive };

// A load or unload under way.
struct SceneLoad {
    // Where the progress waits while activation is held.
    static constexpr float READY = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

// The scenes that the game has, and those that are loaded. They come and go between frames.
class Scenes {
public:
    static Scenes& Instance();

    void Register(const std::string& name, Template build);

    // Null, with an error line, for a name that was not registered.
    std::shared_ptr<SceneLoad> Load(const std::string& name, LoadMode mode = LoadMode::Single);
    // Null for a scene that is not loaded.
    std::shared_ptr<SceneLoad> Unload(const std::string& name);
    bool IsLoaded(const std::string& name) const { return Loaded(name) != nullptr; }

    // The root of the scene last loaded in single mode, named after it; an empty one before that.
    Object& Active();

private:
    friend class World;

    struct Request {
        std::string name;
        LoadMode mode;
        Template build; // empty for an unload
        std::shared_ptr<SceneLoad> load;
    };

    Object* Loaded(const std::string& name) const;
    void Advance();
    void BuildPending();

    std::map<std::string, Template> mTemplates;
    std::vector<Request> mRequests;
    std::vector<Handle<Object>> mLoaded;
    Handle<Object> mActive;
};

} // namespace Engine
