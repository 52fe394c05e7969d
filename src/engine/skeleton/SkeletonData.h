#pragma once

#include "engine/math/Rect.h"
#include "engine/skeleton/Animation.h"

#include <optional>
#include <string_view>

namespace Engine {

struct Sprite;

// A figure: its bones, what they show in each skin, and its animations. Measures are reference pixels from the
// figure's origin at rest.
struct SkeletonData {
    // A bone is also the slot of the same name.
    struct Bone {
        std::string name;
        std::size_t parent = 0;
        Vec2 pivot;
        float alpha = 1;
        bool additive = false;
        std::optional<Rect> box; // what a picture put into the slot is fitted to
    };

    struct Part {
        const Sprite* sprite = nullptr;
        Rect area;
    };

    struct Skin {
        std::string name;
        std::vector<Part> parts; // by bone
    };

    // An animation under the name that this figure knows it by, matched to its bones.
    struct Clip {
        std::string name;
        const Animation* animation = nullptr;
        std::vector<const Animation::Curves*> curves; // by bone; null for one that stays at rest
    };

    std::optional<std::size_t> FindBone(std::string_view boneName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Clip* FindAnimation(std::string_view animationName) const;
    // In seconds; 0 for an animation that the figure lacks.
    float Duration(std::string_view animationName) const;
    // Makes the animation playable under that name, in place of any other. It has to outlive the figure.
    void AddAnimation(const std::string& animationName, const Animation& animation);

    std::string name;
    float scale = 1;
    std::vector<Bone> bones;               // the root, then the others in drawing order
    std::vector<std::size_t> parentsFirst; // every bone but the root
    std::vector<Skin> skins;               // at least one
    std::map<std::string, Clip, std::less<>> clips;
};

// The baked figures by name. They last for the process, and looking one up loads no pixels.
namespace Skeletons {

// Null when there is none.
const SkeletonData* Find(std::string_view name);
// As Find, but a missing figure is logged as an error.
const SkeletonData* Get(std::string_view name);

std::vector<std::string> Names();

} // namespace Skeletons
} // namespace Engine
