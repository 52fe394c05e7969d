#pragma once

#include "engine/graphics/Camera.h"
#include "engine/input/Pointer.h"

namespace Utilities {

class UIDragableItem;
class UIDragController;

// Carries an item, or its copy, along with the pointer, and puts it back afterwards.
class UIDragHandler : public Engine::Component, public Engine::DragTarget {
public:
    // It stays idle unless there is a drag controller above it.
    void Init(UIDragableItem& item, Engine::Camera* camera);

    void OnDragBegin(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnDragEnd(const Engine::PointerEvent& event) override;

    bool dontShowItem = false;

private:
    UIDragableItem& ItemToDrag();

    UIDragableItem* mItem = nullptr;
    Engine::Handle<UIDragController> mController;
    Engine::Handle<Engine::Camera> mCamera;
    Engine::Handle<UIDragableItem> mCopy;
    Engine::Handle<UIDragableItem> mDragged;
    Engine::Handle<Engine::Object> mHomeParent;
    Engine::Vec3 mHomePosition;
};

} // namespace Utilities
