#include "engine/skeleton/Pose.h"

namespace Engine {

constexpr float FULL_TURN = 360;

void Pose::Reset(const SkeletonData& data) {
    mData = &data;
    mValues.resize(data.bones.size());
    for (std::size_t bone = 0; bone < mValues.size(); ++bone)
        mValues[bone] = Rest(bone);
}

Pose::Values Pose::Rest(std::size_t bone) const {
    return {0, 0, 0, 1, 1, 1, mData->bones[bone].alpha, 0};
}

void Pose::Blend(const SkeletonData::Clip& clip, float time, float share) {
    for (std::size_t bone = 0; bone < mValues.size(); ++bone) {
        Values target = Rest(bone);
        if (const Animation::Curves* curves = clip.curves[bone])
            for (std::size_t channel = 0; channel < CHANNEL_COUNT; ++channel)
                if (!(*curves)[channel].keys.empty())
                    target[channel] = (*curves)[channel].Evaluate(time);

        // The short way round, so that a somersault is not unwound on the way to the next animation.
        constexpr auto ROTATE = static_cast<std::size_t>(Channel::Rotate);
        Values& values = mValues[bone];
        values[ROTATE] = target[ROTATE] + std::remainder(values[ROTATE] - target[ROTATE], FULL_TURN);
        // Alpha and flash are not blended: a hit has to flash at once.
        for (std::size_t channel = 0; channel < static_cast<std::size_t>(Channel::Alpha); ++channel)
            target[channel] = Lerp(target[channel], values[channel], 1 - share);
        values = target;
    }
}

const std::vector<Pose::Placed>& Pose::Place(const std::optional<Pin>& pin) {
    mPlaced.resize(mValues.size());
    PlaceBone(0, {}, pin);
    for (const std::size_t bone : mData->parentsFirst)
        PlaceBone(bone, mPlaced[mData->bones[bone].parent], pin);
    return mPlaced;
}

void Pose::PlaceBone(std::size_t index, const Placed& parent, const std::optional<Pin>& pin) {
    const auto [x, y, rotate, scale, scaleX, scaleY, alpha, flash] = mValues[index];
    const Vec2 pivot = mData->bones[index].pivot;
    Affine placement = parent.placement * Affine::Of(pivot + Vec2{x, y}, rotate, Vec2{scaleX, scaleY} * scale);
    if (pin && pin->bone == index)
        placement.origin = pin->point;
    placement.origin = placement.Point(-pivot);
    mPlaced[index] = {placement, parent.alpha * Clamp01(alpha), std::max(parent.flash, Clamp01(flash))};
}

} // namespace Engine
