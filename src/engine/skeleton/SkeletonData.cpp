#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace Engine {

std::optional<std::size_t> SkeletonData::FindBone(std::string_view boneName) const {
    const auto found = std::ranges::find(bones, boneName, &Bone::name);
    if (found == bones.end())
        return std::nullopt;
    return found - bones.begin();
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    const auto found = std::ranges::find(skins, skinName, &Skin::name);
    return found != skins.end() ? &*found : nullptr;
}

const SkeletonData::Clip* SkeletonData::FindAnimation(std::string_view animationName) const {
    const auto found = clips.find(animationName);
    return found != clips.end() ? &found->second : nullptr;
}

float SkeletonData::Duration(std::string_view animationName) const {
    const Clip* clip = FindAnimation(animationName);
    return clip ? clip->animation->duration : 0;
}

void SkeletonData::AddAnimation(const std::string& animationName, const Animation& animation) {
    Clip clip{animationName, &animation};
    for (const Bone& bone : bones) {
        const auto keyed = animation.bones.find(bone.name);
        clip.curves.push_back(keyed != animation.bones.end() ? &keyed->second : nullptr);
    }
    clips[animationName] = std::move(clip);
}

} // namespace Engine
