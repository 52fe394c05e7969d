/*
 * Switches a tab's contents and look with its value. Refresh is run by the value's listener, which
 * is attached only while the tab is enabled.
 */
#include "toolkit/widgets/CustomToggleTab.h"

#include "engine/scene/Object.h"
#include "toolkit/Hooks.h"
#include "toolkit/extensions/EventExtension.h"

using namespace Engine;

namespace Utilities {

void CustomToggleTab::Refresh() {
    for (Object* content : contentsInActive)
        content->SetActive(IsOn());
    // Runs second, so an object in both lists follows this one.
    for (Object* content : contentsInDeactive)
        content->SetActive(!IsOn());
    Image* background = ImgBackground();
    if (background && sptActiveBackground && sptInactiveBackground)
        background->sprite = IsOn() ? sptActiveBackground : sptInactiveBackground;
    // A zero size stands for one that is not set.
    if (sizeActive != Vec2{} && sizeDeactive != Vec2{})
        Owner().SetSizeDelta(IsOn() ? sizeActive : sizeDeactive);
    if (background && colorActiveBackground != CLEAR && colorInactiveBackground != CLEAR)
        background->color = IsOn() ? colorActiveBackground : colorInactiveBackground;
}

void CustomToggleTab::OnPointerClick(const PointerEvent& event) {
    // Returns before the base class sees the click, so a locked tab keeps its value and makes no
    // click sound.
    if (isLocked) {
        Raise(OnClickOnLock);
        return;
    }
    Toggle::OnPointerClick(event);
    Hooks::Instance().playSound(Hooks::SOUND_UI_BUTTON_CLICK);
}

} // namespace Utilities
