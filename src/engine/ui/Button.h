#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

namespace Engine {

// A widget that tells when it is clicked.
class Button : public Control {
public:
    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (IsInteractable())
            onClick.Raise();
    }

    Signal<> onClick;
};

} // namespace Engine
