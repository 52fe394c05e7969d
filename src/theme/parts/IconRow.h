#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutPrint.h"

namespace Pellbolt::Theme {

// Keeps an icon and the text after it centred together in its object. A hidden or empty icon takes no room.
class IconRow : public Engine::Component {
public:
    IconRow(Engine::Image& icon, Engine::Label& label) : mIcon(icon), mLabel(label) {}

    Engine::Image& Icon() const { return mIcon; }

private:
    void OnEnabled() override { Arrange(); }
    void OnLateUpdate() override;
    void Arrange();
    void Print(Engine::LayoutPrint& print) const;

    Engine::Image& mIcon;
    Engine::Label& mLabel;
    // Measuring costs a layout of the text, so it is done only when the text changes.
    std::string mMeasuredText;
    float mTextWidth = 0;
    // It lays out again only when one of these has changed.
    Engine::LayoutPrint mLaidOut;
    Engine::LayoutPrint mNow;
};

} // namespace Pellbolt::Theme
