/*
 * Builds, searches and reorders the tree of objects. A child is made asleep, filled, then woken,
 * so its components are created only once it is complete. Parents own their children through the
 * list of pointers, and Detach is the one way out of that list, used for reordering, for a change
 * of parent and for destruction.
 */
#include "engine/scene/Object.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Object::~Object() = default;

Object& Object::AddChild(std::string childName) {
    Object& child = AddSleepingChild(std::move(childName), {});
    child.Wake();
    return child;
}

Object& Object::AddSleepingChild(std::string childName, Template build) {
    Object& child = *mChildren.emplace_back(std::make_unique<Object>(std::move(childName)));
    child.mParent = this;
    child.mAsleep = true;
    child.mTemplate = std::move(build);
    return child;
}

void Object::Wake() {
    mAsleep = false;
    RefreshActivity();
}

Object& Object::CopyTo(Object& parent) const {
    if (!mTemplate)
        throw std::logic_error("The object " + name + " was not spawned from a template, so it cannot be copied");
    Object& copy = parent.AddSleepingChild(name, mTemplate);
    mTemplate(copy);
    // Set after the template, which may change the flag itself, and before Wake, so that nothing
    // is created until the copy is made active.
    copy.mActive = false;
    copy.Wake();
    return copy;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    // This refers to the component, not to its slot in the list, so it stays good if OnCreated
    // adds more components.
    Component& attached = *mComponents.emplace_back(std::move(component));
    attached.mOwner = this;
    attached.Reconcile();
    return attached;
}

void Object::VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const {
    for (const auto& component : mComponents)
        visit(*component);
    // Tests the child's own flag only, so a search that starts inside an inactive branch still
    // finds what is there.
    for (const auto& child : mChildren)
        if (includeInactive || child->mActive)
            child->VisitComponents(includeInactive, visit);
}

// Goes depth first: a match deep beneath the first child wins over the second child itself.
Object* Object::FindNamed(std::string_view wanted) const {
    for (const auto& child : mChildren)
        if (Object* found = child->name == wanted ? child.get() : child->FindNamed(wanted))
            return found;
    return nullptr;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(mChildren.size());
    for (const auto& child : mChildren)
        children.push_back(child.get());
    return children;
}

// An object counts as within itself, which SetParent relies on to refuse an object as its own
// parent.
bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

bool Object::IsTemplate() const {
    return IsWithin(World::Current().Templates());
}

int Object::SiblingIndex() const {
    const auto& siblings = mParent->mChildren;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    // Out of the list first, so the index counts the others only: with A, B and C, moving A to 1
    // gives B, A, C, and 3 is clamped to 2, the end.
    auto self = Detach();
    auto& siblings = mParent->mChildren;
    siblings.insert(siblings.begin() + std::clamp(index, 0, mParent->ChildCount()), std::move(self));
}

void Object::MoveToFront() {
    SetSiblingIndex(mParent->ChildCount());
}

// Needs a parent, and leaves mParent set for the caller to use or replace. Dropping the result
// destroys the object and all beneath it.
std::unique_ptr<Object> Object::Detach() {
    World::Current().NoteChange();
    const auto place = mParent->mChildren.begin() + SiblingIndex();
    auto self = std::move(*place);
    mParent->mChildren.erase(place);
    return self;
}

} // namespace Engine
