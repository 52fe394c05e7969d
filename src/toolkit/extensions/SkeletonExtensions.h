#pragma once

#include "engine/skeleton/Skeleton.h"

// Playing a figure's animation with its listeners in one call. An animation that the figure lacks is ignored, and
// gives null.
namespace Utilities::SkeletonExtensions {

using EventAction = std::function<void(const std::string&)>;

// Queues the animation if it is the one that is playing.
Engine::TrackEntry* Play(Engine::Skeleton& skeleton, std::string_view animation, bool isLoop,
                         Engine::Action onComplete = {}, EventAction onEvent = {});
Engine::TrackEntry* PlayFromStart(Engine::Skeleton& skeleton, std::string_view animation, bool isLoop,
                                  Engine::Action onComplete = {}, EventAction onEvent = {});
// As Play, and then waits for its duration in game time.
Engine::Routine IEPlay(Engine::Skeleton& skeleton, std::string animation, bool isLoop, Engine::Action onComplete = {},
                       EventAction onEvent = {});

inline float GetDuration(const Engine::Skeleton& skeleton, std::string_view animation) {
    return skeleton.Duration(animation);
}

inline bool ContainSkin(const Engine::SkeletonData& data, std::string_view skinName) {
    return data.FindSkin(skinName) != nullptr;
}

inline bool ContainAnim(const Engine::SkeletonData& data, std::string_view animation) {
    return data.FindAnimation(animation) != nullptr;
}

} // namespace Utilities::SkeletonExtensions
