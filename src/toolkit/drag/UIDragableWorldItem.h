#pragma once

#include "toolkit/drag/UIDragableItem.h"

namespace Utilities {

// An item that is dragged out of the screen into the world: an object of the world follows the pointer in its place.
class UIDragableWorldItem : public UIDragableItem {
public:
    void BeginDrag() override;
    void EndDrag() override;
    void Drag() override;

    Engine::Object* worldObjPrefab = nullptr;

protected:
    void OnCreated() override;

private:
    Engine::Handle<Engine::Object> mWorldObj;
};

} // namespace Utilities
