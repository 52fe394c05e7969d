#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/Track.h"

namespace Engine {

// An animated figure standing on its object's position, in the world or on a canvas; `color` tints it. Everything
// here also works while it is inactive, and shows in the next drawing without a further update. A name that the figure
// lacks is logged as an error.
class Skeleton : public Drawable, public Track {
public:
    explicit Skeleton(const SkeletonData* data = nullptr) { SetData(data); }
    explicit Skeleton(std::string_view figure) : Skeleton(Skeletons::Get(figure)) {}

    const SkeletonData* Data() const { return mData; }
    // Starts afresh: first skin, set-up pose, no animation, no overrides. Listeners, speed and tint stay.
    void SetData(const SkeletonData* data);

    // ---- Animations; see also Track

    // In place of what plays and what is queued.
    TrackEntry& Play(std::string_view animation, bool loop = false);
    // Starts `delay` seconds after the animation before it has ended, or has ended a loop.
    TrackEntry& Queue(std::string_view animation, bool loop = false, float delay = 0);
    // Plays the present animation once more from its start; null when there is none.
    TrackEntry* Replay();
    // Empty when nothing plays.
    std::string AnimationName() const { return Current() ? Current()->Name() : ""; }
    bool HasAnimation(std::string_view animation) const { return mData && mData->FindAnimation(animation); }
    // In seconds; 0 for an animation that the figure lacks.
    float Duration(std::string_view animation) const { return mData ? mData->Duration(animation) : 0; }

    // ---- Looks

    // "default" is the first skin of any figure.
    void SetSkin(std::string_view skin);
    // Wears a skin over those worn already: it takes the slots in which it shows something.
    void AddSkin(std::string_view skin);
    // The skin that was put on last.
    std::string SkinName() const { return mSkins.empty() ? "" : mSkins.back()->name; }
    // Shows a picture in a slot, in any skin, fitted to the slot's box or else at its own size on the joint. Null
    // gives the slot back to the skin.
    void SetSlotSprite(std::string_view slot, const Sprite* sprite);
    const Sprite* SlotSprite(std::string_view slot) const;

    // ---- Bones

    bool HasBone(std::string_view bone) const { return mData && mData->FindBone(bone); }
    // Where the joint is now, in the world.
    Vec3 BonePosition(std::string_view bone);
    // Holds one bone's joint on a point of the world, whatever the animation says, until it is released.
    void PinBone(std::string_view bone, Vec3 worldPoint);
    void ReleaseBone() { mPin.reset(); }

    void Draw(Painter& painter) override;

    // Left unset, a skeleton runs on real time on a canvas and on game time elsewhere.
    std::optional<bool> realTime;

protected:
    void OnEnabled() override;

private:
    void OnAnimate() override;

    Entry NewEntry(std::string_view animation, bool loop) const;
    const SkeletonData::Skin* RequireSkin(std::string_view skin) const;
    std::optional<std::size_t> RequireBone(std::string_view bone) const;
    void LogMissing(std::string_view kind, std::string_view name) const;
    SkeletonData::Part PartOf(std::size_t bone) const;
    Affine FigureToWorld() const;
    const std::vector<Pose::Placed>& PlaceBones();

    const SkeletonData* mData = nullptr;
    std::vector<const SkeletonData::Skin*> mSkins;
    std::vector<const Sprite*> mSlotSprites; // by bone
    std::optional<Pose::Pin> mPin;           // with its point in the world
    Pose mPose;
    bool mOnCanvas = false;
};

} // namespace Engine
