#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Pellbolt::Theme {

// Keeps an icon and the text after it centred together in its object. A hidden or empty icon takes no room.
class IconRow : public Engine::Component {
public:
    IconRow(Engine::Image& icon, Engine::Label& label) : mIcon(icon), mLabel(label) {}

    Engine::Image& Icon() const { return mIcon; }

private:
    void OnEnabled() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }
    void Arrange();

    Engine::Image& mIcon;
    Engine::Label& mLabel;
    // Measuring costs a layout of the text, so it is done only when the text changes.
    std::string mMeasuredText;
    float mTextWidth = 0;
};

} // namespace Pellbolt::Theme
