#pragma once

#include "engine/scene/Component.h"

namespace Utilities {

// Makes its object, with all beneath it, outlive scene loads. There is only one; a later one destroys itself.
class DontDestroyObject : public Engine::Component {
public:
    // Null while there is none.
    static DontDestroyObject* instance();

private:
    void OnCreated() override;
    void OnStart() override;
    Engine::Routine IE_Keep();
};

} // namespace Utilities
