#pragma once

#include "engine/math/Affine.h"
#include "engine/skeleton/SkeletonData.h"

namespace Engine {

// How a figure's bones stand at one moment, in the figure's own pixels.
class Pose {
public:
    // A bone with all that it inherits. The placement takes a point at rest to where it is now.
    struct Placed {
        Affine placement;
        float alpha = 1;
        float flash = 0;
    };

    // A bone that is held with its joint on a point, whatever the animation says.
    struct Pin {
        std::size_t bone = 0;
        Vec2 point;
    };

    // Starts from rest.
    void Reset(const SkeletonData& data);
    // Moves that share of the way to the animation's pose at that time.
    void Blend(const SkeletonData::Clip& clip, float time, float share = 1);
    // Works out every bone from its parents.
    const std::vector<Placed>& Place(const std::optional<Pin>& pin = {});

private:
    using Values = std::array<float, CHANNEL_COUNT>;

    Values Rest(std::size_t bone) const;
    void PlaceBone(std::size_t index, const Placed& parent, const std::optional<Pin>& pin);

    const SkeletonData* mData = nullptr;
    std::vector<Values> mValues;
    std::vector<Placed> mPlaced;
};

} // namespace Engine
