#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Utilities {

// An image with a label. It can keep one side of the image fixed and let the other follow the sprite.
class ImageWithText : public Engine::Component {
public:
    enum class AutoResizeType { None, FixedWith, FixedHeight };

    // Unless the layout has set them, the first of their kind here or beneath.
    Engine::Image* image();
    Engine::Label* label();
    Engine::Object& rectTransform() const { return Owner(); }

    void Set(const Engine::Sprite* sprite, std::string text);
    void SetSprite(const Engine::Sprite* sprite);

    Engine::Image* mImg = nullptr;
    Engine::Label* mTxt = nullptr;
    bool mAutoReize = false;
    AutoResizeType mAutoReizeType = AutoResizeType::None;
    float mFixedSize = 0; // 0 takes the image's own at the first sprite
};

} // namespace Utilities
