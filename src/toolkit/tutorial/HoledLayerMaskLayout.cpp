/*
 * Builds the mask's objects and colours them, and can shape the hole after a sprite. For that,
 * InverseOf makes a sprite that is filled where the source is empty; laid over the hole in the
 * borders' colour, it leaves only the sprite's outline open. These inverses are made once for each
 * source and kept.
 */
#include "engine/base/Log.h"
#include "engine/scene/Anchor.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "toolkit/tutorial/HoledLayerMask.h"

#include <map>

using namespace Engine;

namespace Utilities {
namespace {

constexpr Color SHADE = BLACK.WithAlpha(0.6f);

Image& AddBorder(Object& container, std::string name, Vec2 side) {
    // Starts without a size; FitBorders gives it one.
    auto& border = container.AddChild(std::move(name)).Place(side, {}, {}).Add<Image>();
    border.color = SHADE;
    border.catchesPointer = true;
    return border;
}

// White where the source is empty, and empty elsewhere. Like every sprite it has to last for the process.
const Sprite& InverseOf(const Sprite* source) {
    // Images keep pointers to these entries, and a std::map does not move its entries when others
    // are added.
    static std::map<const Sprite*, Sprite> inverses;
    if (const auto made = inverses.find(source); made != inverses.end())
        return made->second;
    Bitmap bitmap = source && source->load ? source->load() : Bitmap();
    if (bitmap.pixels.empty())
        throw std::invalid_argument("A hole cannot be made from a sprite without pixels");
    // Only an alpha of exactly 0 counts as empty. Alphas of 0, 1 and 255 become filled, empty and
    // empty, so soft edges belong to the opening.
    for (Bitmap::Pixel& pixel : bitmap.pixels)
        pixel = pixel.a == 0 ? Bitmap::Pixel{255, 255, 255, 255} : Bitmap::Pixel{};
    // Copies the source first, to keep its size and other properties, and then replaces only the
    // loader. An entry is made only after the pixels have been checked, so a failed source leaves
    // none behind.
    Sprite& inverse = inverses[source] = *source;
    inverse.load = [bitmap = std::move(bitmap)] { return bitmap; };
    return inverse;
}

} // namespace

HoledLayerMask& HoledLayerMask::Build(Object& object, const SkeletonData* hand) {
    // Switched off before the component is added, since OnEnabled uses the container and the
    // borders, which are not set until further down.
    object.Stretch().SetActive(false);
    auto& mask = object.Add<HoledLayerMask>();
    Object& container = object.AddChild("rectContainer").Stretch();
    mask.rectContainer = &container;
    mask.imgHole = &container.AddChild("imgHole").Add<Image>();
    mask.imgLeft = &AddBorder(container, "imgLeft", Anchor::LEFT);
    mask.imgRight = &AddBorder(container, "imgRight", Anchor::RIGHT);
    mask.imgTop = &AddBorder(container, "imgTop", Anchor::TOP);
    mask.imgBot = &AddBorder(container, "imgBot", Anchor::BOTTOM);
    mask.mHand = &object.AddChild("mHand");
    mask.mHandModel = &mask.mHand->AddChild("mHandModel").Add<Skeleton>(hand);
    mask.ClearSpriteMask();
    mask.ShowHand(false);
    return mask;
}

void HoledLayerMask::SetColor(Color color) {
    for (Image* border : Borders())
        border->color = color;
}

void HoledLayerMask::CreateHoleFromSprite(const Sprite* spriteToClone) {
    try {
        imgHole->sprite = &InverseOf(spriteToClone);
        // Takes the borders' colour as it is now. A later SetColor does not reach the hole, so the
        // colour has to be set first.
        imgHole->color = imgLeft->color;
    } catch (const std::exception& failure) {
        // A sprite that cannot be inverted leaves a plain rectangular hole and a log entry, and
        // the tutorial goes on.
        ClearSpriteMask();
        Log::Error(failure.what());
    }
}

void HoledLayerMask::ClearSpriteMask() {
    imgHole->sprite = nullptr;
    // Removing the sprite alone would leave the borders' colour on the hole.
    imgHole->color = CLEAR;
}

} // namespace Utilities
