#pragma once

#include <vector>

namespace Engine {
class AudioSource;
struct AudioClip;
} // namespace Engine

namespace Pellbolt {

// A fixed set of sources for sound effects, kept in the order of their last use.
class SourcePool {
public:
    void Add(Engine::AudioSource& source) { mSources.push_back(&source); }
    const std::vector<Engine::AudioSource*>& Sources() const { return mSources; }

    // Once `limit` sources hold the clip, it goes to one of them rather than taking another. The pool is not empty.
    Engine::AudioSource& Take(const Engine::AudioClip* clip, int limit);
    // The latest source that holds the clip, or all of them.
    void Stop(const Engine::AudioClip* clip, bool all);
    void StopAll();
    void SetMuted(bool muted);

private:
    Engine::AudioSource& MarkUsed(Engine::AudioSource* source);

    std::vector<Engine::AudioSource*> mSources;
};

} // namespace Pellbolt
