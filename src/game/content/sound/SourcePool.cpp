/*
 * Picks a source for each effect and stops or mutes the sources, moving one to the back of the
 * list when it is marked as used.
 */
#include "game/content/sound/SourcePool.h"

#include "engine/audio/AudioSource.h"

#include <algorithm>

using namespace Engine;

namespace Pellbolt {

AudioSource& SourcePool::Take(const AudioClip* clip, int limit) {
    int holding = 0;
    // Goes from the latest back: with a limit of 2 and two sources playing the clip, the older one
    // is reached second and reused. Finished sources met on the way lose their clip, so Stop no
    // longer finds them.
    for (auto each = mSources.rbegin(); each != mSources.rend(); ++each) {
        AudioSource* source = *each;
        if (!source->IsPlaying())
            source->clip = nullptr;
        else if (source->clip == clip && ++holding >= limit)
            return MarkUsed(source);
    }
    // Reached when the clip is under its limit; with no source idle, the front one is taken over.
    const auto idle = std::ranges::find(mSources, false, &AudioSource::IsPlaying);
    return idle != mSources.end() ? MarkUsed(*idle) : *mSources.front();
}

AudioSource& SourcePool::MarkUsed(AudioSource* source) {
    std::erase(mSources, source);
    return *mSources.emplace_back(source);
}

void SourcePool::Stop(const AudioClip* clip, bool all) {
    for (auto each = mSources.rbegin(); each != mSources.rend(); ++each) {
        AudioSource* source = *each;
        if (source->clip != clip)
            continue;
        source->Stop();
        source->clip = nullptr;
        if (!all)
            return;
    }
}

void SourcePool::StopAll() {
    for (AudioSource* source : mSources)
        source->Stop();
}

void SourcePool::SetMuted(bool muted) {
    for (AudioSource* source : mSources)
        source->SetMuted(muted);
}

} // namespace Pellbolt
