#include "toolkit/scenes/SceneLoader.h"

#include "engine/scene/Time.h"
#include "toolkit/extensions/EventExtension.h"
#include "toolkit/scheduler/CoroutineUtil.h"

using namespace Engine;

namespace Utilities::SceneLoader {
namespace {

Routine IE_Progress(Operation operation, bool autoActive, Progress onProgress, Action onCompleted, float minTime) {
    Raise(onProgress, 0.0f);
    const double start = Time::RealNow();
    for (float progress = 0; !operation->isDone && progress < 1;) {
        progress = Clamp01(operation->progress / SceneLoad::READY);
        Raise(onProgress, progress);
        co_await NextFrame();
    }
    // Real time, since a popup that asks for the load has stopped the game's.
    co_await CoroutineUtil::WaitForRealSeconds(minTime - static_cast<float>(Time::RealNow() - start));
    if (autoActive)
        operation->allowActivation = true;
    Raise(onCompleted);
}

Operation CompleteAtOnce(const Progress& onProgress, const Action& onCompleted) {
    Raise(onProgress, 1.0f);
    Raise(onCompleted);
    return nullptr;
}

Operation StartLoad(const std::string& scene, LoadMode mode, bool autoActive, Progress onProgress, Action onCompleted,
                    float minTime) {
    Operation operation = Scenes::Instance().Load(scene, mode);
    if (operation) {
        operation->allowActivation = false;
        CoroutineUtil::StartCoroutine(
            IE_Progress(operation, autoActive, std::move(onProgress), std::move(onCompleted), minTime));
    }
    return operation;
}

} // namespace

Operation LoadScene(const std::string& scene, LoadMode mode, bool autoActive, Progress onProgress, Action onCompleted,
                    float minTime) {
    if (IsSceneLoaded(scene))
        return CompleteAtOnce(onProgress, onCompleted);
    return StartLoad(scene, mode, autoActive, std::move(onProgress), std::move(onCompleted), minTime);
}

Operation ReloadScene(const std::string& scene, LoadMode mode, bool autoActive, Progress onProgress,
                      Action onCompleted) {
    return StartLoad(scene, mode, autoActive, std::move(onProgress), std::move(onCompleted), DEFAULT_MIN_TIME);
}

Operation UnloadScene(const std::string& scene, Progress onProgress, Action onCompleted) {
    Operation operation = Scenes::Instance().Unload(scene);
    if (!operation)
        return CompleteAtOnce(onProgress, onCompleted);
    CoroutineUtil::StartCoroutine(
        IE_Progress(operation, false, std::move(onProgress), std::move(onCompleted), DEFAULT_MIN_TIME));
    return operation;
}

bool IsSceneLoaded(const std::string& scene) {
    return Scenes::Instance().IsLoaded(scene);
}

} // namespace Utilities::SceneLoader
