#pragma once

#include "engine/scene/Scenes.h"

// Loads and unloads scenes with a progress from 0 to 1, taking at least a minimum of real time. Without `autoActive`
// a loaded scene waits until the caller allows its activation. The listeners outlive the scene: guard them.
namespace Utilities::SceneLoader {

using Operation = std::shared_ptr<Engine::SceneLoad>;
using Progress = std::function<void(float)>;

inline constexpr float DEFAULT_MIN_TIME = 0.5f;

// A scene that is loaded already completes at once, without an operation.
Operation LoadScene(const std::string& scene, Engine::LoadMode mode, bool autoActive, Progress onProgress,
                    Engine::Action onCompleted, float minTime = DEFAULT_MIN_TIME);
Operation ReloadScene(const std::string& scene, Engine::LoadMode mode, bool autoActive, Progress onProgress,
                      Engine::Action onCompleted);
// So does unloading one that is not.
Operation UnloadScene(const std::string& scene, Progress onProgress, Engine::Action onCompleted);
bool IsSceneLoaded(const std::string& scene);

} // namespace Utilities::SceneLoader
