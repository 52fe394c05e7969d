/*
 * Shows a sprite and a text on two components that are looked up on first use, kept, and resized
 * to a fixed side if asked.
 */
#include "toolkit/widgets/ImageWithText.h"

#include "engine/scene/Object.h"
#include "toolkit/widgets/ImageSizing.h"

using namespace Engine;

namespace Utilities {

Image* ImageWithText::image() {
    if (!mImg)
        mImg = Owner().Find<Image>(true);
    return mImg;
}

Label* ImageWithText::label() {
    if (!mTxt)
        mTxt = Owner().Find<Label>(true);
    return mTxt;
}

void ImageWithText::Set(const Sprite* sprite, std::string text) {
    SetSprite(sprite);
    if (label())
        label()->text = std::move(text);
}

void ImageWithText::SetSprite(const Sprite* sprite) {
    // An image must be found here, while a label is optional.
    Image& picture = *image();
    picture.sprite = sprite;
    if (!mAutoReize || !sprite || mAutoReizeType == AutoResizeType::None)
        return;
    const bool fixedWidth = mAutoReizeType == AutoResizeType::FixedWith;
    // Measured before the first resize and then reused, so one sprite's size does not carry over
    // into the next.
    if (mFixedSize == 0)
        mFixedSize = fixedWidth ? picture.Owner().Size().x : picture.Owner().Size().y;
    if (fixedWidth)
        ComponentExtension::SketchByFixedWidth(picture, mFixedSize);
    else
        ComponentExtension::SketchByFixedHeight(picture, mFixedSize);
}

} // namespace Utilities
