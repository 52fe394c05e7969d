#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Engine {

void Object::SetActive(bool active) {
    mActive = active;
    RefreshActivity();
}

// Every flag is settled before the first callback, so a parent that wakes can use its children at once.
void Object::RefreshActivity() {
    std::vector<Component*> touched;
    SpreadActivity(touched);
    for (Component* component : touched)
        component->Reconcile();
}

void Object::SpreadActivity(std::vector<Component*>& touched) {
    const bool active = mActive && !mAsleep && (!mParent || mParent->mActiveInHierarchy);
    if (active == mActiveInHierarchy)
        return;
    mActiveInHierarchy = active;
    if (!active)
        ++mActivation;
    for (const auto& component : mComponents)
        touched.push_back(component.get());
    for (const auto& child : mChildren)
        child->SpreadActivity(touched);
}

void Object::Destroy(float delay) {
    World& world = World::Current();
    if (delay > 0)
        world.mAgenda.CallLater(*this, delay, [this] { Destroy(); });
    else
        world.mAtFrameEnd.push_back(Guarded(this, [this] { DestroyNow(); }));
}

void Object::DestroyNow() {
    // Asleep, so that no callback can bring it back.
    mAsleep = true;
    RefreshActivity();
    for (Component* component : FindAll<Component>(true))
        component->Dispose();
    Detach();
}

void Object::RemoveNow(Component& component) {
    component.Dispose();
    std::erase_if(mComponents, [&component](const auto& each) { return each.get() == &component; });
}

} // namespace Engine
