#pragma once

#include "toolkit/widgets/SimpleButton.h"

namespace Utilities {

// A button with a rich-text label. Every label of ours reads rich text, so only the name differs.
class SimpleTMPButton : public SimpleButton {
public:
    Engine::Label* labelTMP() { return label(); }
};

} // namespace Utilities
