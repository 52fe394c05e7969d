/*
 * Sizes images to their sprites. The sketches work out one factor for both sides and leave the
 * rest to Resize, so the proportions hold; SetNativeSize limits each side separately and can
 * distort them.
 */
#include "toolkit/widgets/ImageSizing.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace Utilities::ComponentExtension {
namespace {

// The image must have a sprite; callers check that first. With `preferNative` a factor of 2 is cut
// to 1, while 0.5 stays.
Vec2 Resize(Image& image, float factor, bool preferNative) {
    image.Owner().SetSizeDelta(image.sprite->size * (preferNative ? std::min(factor, 1.0f) : factor));
    return image.Owner().SizeDelta();
}

} // namespace

Vec2 NativeSize(const Sprite* sprite) {
    return sprite ? sprite->size : Vec2{};
}

Vec2 SketchByHeight(Image& image, float preferredHeight, bool preferNative) {
    if (!image.sprite)
        return {preferredHeight, preferredHeight};
    // The sprite's height must not be 0, as it is the divisor.
    return Resize(image, preferredHeight / image.sprite->size.y, preferNative);
}

Vec2 SketchByWidth(Image& image, float preferredWidth, bool preferNative) {
    if (!image.sprite)
        return {preferredWidth, preferredWidth};
    return Resize(image, preferredWidth / image.sprite->size.x, preferNative);
}

Vec2 SketchByFixedHeight(Image& image, float fixedHeight) {
    return SketchByHeight(image, fixedHeight);
}

Vec2 SketchByFixedWidth(Image& image, float fixedWidth) {
    return SketchByWidth(image, fixedWidth);
}

Vec2 Sketch(Image& image, Vec2 preferredSize, bool preferNative) {
    if (!image.sprite)
        return preferredSize;
    const Vec2 native = image.sprite->size;
    // The smaller factor makes both sides fit: a 200 by 100 sprite in 100 by 100 has 0.5 and 1,
    // and becomes 100 by 50.
    return Resize(image, std::min(preferredSize.x / native.x, preferredSize.y / native.y), preferNative);
}

Vec2 SetNativeSize(Image& image, Vec2 maxSize) {
    const Vec2 native = image.sprite ? image.sprite->size : maxSize;
    // A 200 by 100 sprite limited to 150 by 150 becomes 150 by 100.
    image.Owner().SetSizeDelta({std::min(native.x, maxSize.x), std::min(native.y, maxSize.y)});
    return image.Owner().SizeDelta();
}

} // namespace Utilities::ComponentExtension
