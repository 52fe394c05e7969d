/*
 * Loads and unloads scenes through a queue that is worked off one request at a time. Load and
 * Unload only add a request and return its progress. Advance takes the front one through its
 * stages and destroys the scenes that must go; BuildPending then removes it from the queue and
 * builds the new scene, if there is one. A request with activation held keeps all later ones
 * waiting.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {

Scenes& Scenes::Instance() {
    return Shared<Scenes>();
}

void Scenes::Register(const std::string& name, Template build) {
    mTemplates[name] = std::move(build);
}

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name, LoadMode mode) {
    const auto found = mTemplates.find(name);
    if (found == mTemplates.end()) {
        Log::Error("There is no scene " + name);
        return nullptr;
    }
    // The request copies the template, so registering the name again does not alter a load under
    // way.
    return mRequests.emplace_back(Request{name, mode, found->second, std::make_shared<SceneLoad>()}).load;
}

std::shared_ptr<SceneLoad> Scenes::Unload(const std::string& name) {
    if (!IsLoaded(name))
        return nullptr;
    // Additive mode spares the other scenes in Advance, and the empty template marks an unload.
    return mRequests.emplace_back(Request{name, LoadMode::Additive, {}, std::make_shared<SceneLoad>()}).load;
}

Object& Scenes::Active() {
    // Listed as loaded too, so that a load in single mode destroys it like the others.
    if (!mActive)
        mActive = mLoaded.emplace_back(&World::Current().Root().AddChild(""));
    return *mActive;
}

Object* Scenes::Loaded(const std::string& name) const {
    const auto found = std::ranges::find_if(mLoaded, [&](Object* scene) { return scene && scene->name == name; });
    return found == mLoaded.end() ? nullptr : found->Get();
}

// Scenes are code, so there is nothing to fetch: a load is ready after a frame. The old scenes go before the new one is
// built, which lets a singleton of the new scene take the place of the old one.
void Scenes::Advance() {
    if (mRequests.empty())
        return;
    const Request& request = mRequests.front();
    // The first call lifts the progress from 0 to 0.9 and returns; a later one finds 0.9 and goes
    // on if activation is allowed.
    if (std::exchange(request.load->progress, SceneLoad::READY) < SceneLoad::READY || !request.load->allowActivation)
        return;
    request.load->progress = 1;
    for (Object* scene : mLoaded)
        if (scene && (request.mode == LoadMode::Single || (!request.build && scene->name == request.name)))
            scene->Destroy();
}

void Scenes::BuildPending() {
    if (mRequests.empty() || mRequests.front().load->progress < 1)
        return;
    // Taken out of the queue before building, as a template may call Load and so reallocate the
    // list.
    const Request request = std::move(mRequests.front());
    mRequests.erase(mRequests.begin());
    std::erase_if(mLoaded, [](Object* scene) { return !scene; });
    if (request.build)
        World::Current().Root().Spawn(request.name, [this, request](Object& scene) {
            // Entered before the template runs, so that a call to Active() inside it gives the new
            // scene.
            mLoaded.emplace_back(&scene);
            if (request.mode == LoadMode::Single)
                mActive = &scene;
            request.build(scene);
        });
    request.load->isDone = true;
}

} // namespace Engine
