#pragma once

#include "engine/scene/Component.h"

namespace Utilities {

enum class HorizontalType { LEFT, RIGHT, CENTER };
enum class VerticalType { TOP, BOTTOM, CENTER };
enum class TableLayoutType { HORIZONTAL, VERTICAL };

// The base of the components that arrange their object's children when told to.
class MyAlignment : public Engine::Component {
public:
    virtual void Initialize() {}
    virtual void Align() {}
    // With a short move, on game time.
    virtual void AlignByTweener(Engine::Action /*onFinish*/) {}
};

} // namespace Utilities
