#include "engine/skeleton/Skeleton.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

namespace Engine {

void Skeleton::SetData(const SkeletonData* data) {
    mData = data;
    Clear();
    mPin.reset();
    mSlotSprites.assign(data ? data->bones.size() : 0, nullptr);
    mSkins.clear();
    if (data)
        mSkins.push_back(&data->skins.front());
}

TrackEntry& Skeleton::Play(std::string_view animation, bool loop) {
    return Replace(NewEntry(animation, loop));
}

TrackEntry& Skeleton::Queue(std::string_view animation, bool loop, float delay) {
    return Append(NewEntry(animation, loop), delay);
}

TrackEntry* Skeleton::Replay() {
    return Current() ? &Play(Current()->Name()) : nullptr;
}

void Skeleton::SetSkin(std::string_view skin) {
    if (const SkeletonData::Skin* found = RequireSkin(skin))
        mSkins = {found};
}

void Skeleton::AddSkin(std::string_view skin) {
    if (const SkeletonData::Skin* found = RequireSkin(skin)) {
        std::erase(mSkins, found);
        mSkins.push_back(found);
    }
}

void Skeleton::SetSlotSprite(std::string_view slot, const Sprite* sprite) {
    if (const auto bone = RequireBone(slot))
        mSlotSprites[*bone] = sprite;
}

const Sprite* Skeleton::SlotSprite(std::string_view slot) const {
    const auto bone = RequireBone(slot);
    return bone ? PartOf(*bone).sprite : nullptr;
}

void Skeleton::PinBone(std::string_view bone, Vec3 worldPoint) {
    if (const auto index = RequireBone(bone))
        mPin = {*index, worldPoint.XY()};
}

void Skeleton::OnEnabled() {
    mOnCanvas = IsOnCanvas();
    ForgetPose();
}

void Skeleton::OnAnimate() {
    if (const float seconds = realTime.value_or(mOnCanvas) ? Time::RealDelta() : Time::Delta(); seconds > 0)
        Advance(seconds);
}

Track::Entry Skeleton::NewEntry(std::string_view animation, bool loop) const {
    const SkeletonData::Clip* clip = mData ? mData->FindAnimation(animation) : nullptr;
    if (!clip)
        LogMissing("animation", animation);
    return std::make_shared<TrackEntry>(animation, clip, loop);
}

const SkeletonData::Skin* Skeleton::RequireSkin(std::string_view skin) const {
    if (const SkeletonData::Skin* found = mData ? mData->FindSkin(skin) : nullptr)
        return found;
    if (mData && skin == "default")
        return &mData->skins.front();
    LogMissing("skin", skin);
    return nullptr;
}

std::optional<std::size_t> Skeleton::RequireBone(std::string_view bone) const {
    const auto index = mData ? mData->FindBone(bone) : std::nullopt;
    if (!index)
        LogMissing("bone", bone);
    return index;
}

void Skeleton::LogMissing(std::string_view kind, std::string_view name) const {
    Log::Error(fmt::format("The skeleton {} has no {} {}", mData ? mData->name : "without data", kind, name));
}

} // namespace Engine
