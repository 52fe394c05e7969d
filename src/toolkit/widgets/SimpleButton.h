#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "toolkit/widgets/JustButton.h"

namespace Utilities {

// A button with a label.
class SimpleButton : public JustButton {
public:
    // Unless the layout has set it, the first label beneath the button, which is looked for only once.
    Engine::Label* label() {
        if (!std::exchange(mFindLabel, true) && !mLabel)
            mLabel = Owner().Find<Engine::Label>(true);
        return mLabel;
    }

    Engine::Label* mLabel = nullptr;

private:
    bool mFindLabel = false;
};

} // namespace Utilities
