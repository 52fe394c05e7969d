/*
 * Works out whether a control may respond, and makes its graphic catch the pointer.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Control::IsInteractable() const {
    // Starts at the control's own object, so a canvas group beside it counts as well. A disabled
    // group is passed over.
    for (const Object* object = &Owner(); object; object = object->Parent())
        if (const auto* group = object->Get<CanvasGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return interactable && IsRunning();
}

Drawable* Control::Graphic() const {
    return targetGraphic ? targetGraphic : Owner().Get<Drawable>();
}

void Control::OnCreated() {
    if (Drawable* graphic = Graphic())
        graphic->catchesPointer = true;
}

} // namespace Engine
