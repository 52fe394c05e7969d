#include "toolkit/scenes/DontDestroyObject.h"

#include "engine/scene/World.h"

using namespace Engine;

namespace Utilities {

DontDestroyObject* DontDestroyObject::instance() {
    return Shared<Handle<DontDestroyObject>>();
}

void DontDestroyObject::OnCreated() {
    if (instance())
        Owner().Destroy();
    else
        Shared<Handle<DontDestroyObject>>() = this;
}

void DontDestroyObject::OnStart() {
    StartRoutine(IE_Keep());
}

// A frame later, so that those who belong beneath it have arrived.
Routine DontDestroyObject::IE_Keep() {
    co_await NextFrame();
    if (Owner().ChildCount() == 0)
        Owner().Destroy();
    else
        Owner().SetParent(World::Current().Persistent());
}

} // namespace Utilities
