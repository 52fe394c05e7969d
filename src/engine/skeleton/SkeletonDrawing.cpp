#include "engine/graphics/Painter.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"

#include <ranges>

namespace Engine {

void Skeleton::Draw(Painter& painter) {
    if (!mData)
        return;
    const float scale = mData->scale * painter.PixelSize();
    const Affine figureToScreen = painter.toScreen * Affine::Of({}, 0, {scale, scale});
    const std::vector<Pose::Placed>& bones = PlaceBones();
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        const auto [sprite, area] = PartOf(bone);
        if (!sprite)
            continue;
        painter.toScreen = figureToScreen * bones[bone].placement;
        painter.material.additive = material.additive || mData->bones[bone].additive;
        painter.material.fill = std::max(material.fill, bones[bone].flash);
        painter.Draw(sprite, area, WHITE.WithAlpha(bones[bone].alpha));
    }
}

Vec3 Skeleton::BonePosition(std::string_view bone) {
    const auto index = RequireBone(bone);
    if (!index)
        return Position();
    const Vec2 joint = PlaceBones()[*index].placement.Point(mData->bones[*index].pivot);
    return WithZ(FigureToWorld().Point(joint), Position().z);
}

SkeletonData::Part Skeleton::PartOf(std::size_t bone) const {
    if (const Sprite* sprite = mSlotSprites[bone]) {
        const Rect box = mData->bones[bone].box.value_or(Rect::Around(mData->bones[bone].pivot, sprite->size));
        const float fit = std::min(box.Size().x / sprite->size.x, box.Size().y / sprite->size.y);
        return {sprite, Rect::Around(box.Center(), sprite->size * fit)};
    }
    for (const SkeletonData::Skin* skin : std::views::reverse(mSkins))
        if (skin->parts[bone].sprite)
            return skin->parts[bone];
    return {};
}

Affine Skeleton::FigureToWorld() const {
    const float scale = IsOnCanvas() ? mData->scale : mData->scale / PIXELS_PER_UNIT;
    return Owner().LocalToWorld() * Affine::Of({}, 0, {scale, scale});
}

const std::vector<Pose::Placed>& Skeleton::PlaceBones() {
    mPose.Reset(*mData);
    ApplyTo(mPose);
    std::optional<Pose::Pin> pin = mPin;
    if (pin)
        pin->point = FigureToWorld().Inverse().Point(pin->point);
    return mPose.Place(pin);
}

} // namespace Engine
