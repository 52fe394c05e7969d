/*
 * Shows a world object at the pointer while the item is dragged, copying it from the prefab when
 * needed and hiding it between drags.
 */
#include "toolkit/drag/UIDragableWorldItem.h"

#include "engine/scene/World.h"
#include "toolkit/drag/UIDragHandler.h"
#include "toolkit/extensions/CameraExtension.h"

using namespace Engine;

namespace Utilities {

void UIDragableWorldItem::OnCreated() {
    UIDragableItem::OnCreated();
    // Relies on the base call above, which adds the handler.
    Owner().Get<UIDragHandler>()->dontShowItem = true;
}

void UIDragableWorldItem::BeginDrag() {
    UIDragableItem::BeginDrag();
    if (!mWorldObj)
        mWorldObj = &worldObjPrefab->CopyTo(World::Current().Scene());
    // Placed before it is shown, so it does not appear where the last drag left it.
    Drag();
    mWorldObj->SetActive(true);
}

void UIDragableWorldItem::Drag() {
    if (mWorldObj)
        mWorldObj->SetPosition(CameraHelper::MouseScreenToWorldPoint());
}

void UIDragableWorldItem::EndDrag() {
    UIDragableItem::EndDrag();
    if (mWorldObj)
        mWorldObj->SetActive(false);
}

} // namespace Utilities
