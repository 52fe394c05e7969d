/*
 * Carries an item, or a copy made for it, under the controller's container while the pointer drags
 * it. The three pointer callbacks share mDragged, which is filled only by a begin that was
 * accepted, so a refused drag is ignored by the other two.
 */
#include "toolkit/drag/UIDragHandler.h"

#include "engine/scene/Object.h"
#include "toolkit/drag/UIDragController.h"
#include "toolkit/drag/UIDragableItem.h"
#include "toolkit/extensions/CameraExtension.h"

using namespace Engine;

namespace Utilities {

void UIDragHandler::Init(UIDragableItem& item, Camera* camera) {
    mItem = &item;
    mCamera = camera;
    mController = Owner().FindAbove<UIDragController>();
}

UIDragableItem& UIDragHandler::ItemToDrag() {
    if (mItem->dragOriginal)
        return *mItem;
    if (!mCopy) {
        // Made on the first drag and used again by later ones.
        mCopy = &CopyOf(*mItem, *mController->dragContainer);
        mCopy->Owner().SetSize(Owner().Size());
        mCopy->Cloned();
    }
    return *mCopy;
}

void UIDragHandler::OnDragBegin(const PointerEvent& /*event*/) {
    if (!mController || !mItem->enableDrag)
        return;
    mDragged = &ItemToDrag();
    Object& object = mDragged->Owner();
    // Read before SetParent, since a local position is relative to the parent being left.
    mHomePosition = object.LocalPosition();
    mHomeParent = object.Parent();
    object.SetParent(*mController->dragContainer);
    mDragged->BeginDrag();
    if (!dontShowItem)
        object.SetActive(true);
}

void UIDragHandler::OnDrag(const PointerEvent& /*event*/) {
    if (!mDragged || !mItem->enableDrag)
        return;
    mDragged->SetPosition(CameraHelper::MouseScreenToWorldPoint(mCamera));
    mDragged->Drag();
}

void UIDragHandler::OnDragEnd(const PointerEvent& /*event*/) {
    // Emptied at once, so a second end finds nothing to put back.
    UIDragableItem* dragged = std::exchange(mDragged, nullptr);
    if (!dragged)
        return;
    dragged->EndDrag();
    if (mHomeParent) {
        // The parent comes first, because the saved position is measured in it.
        dragged->Owner().SetParent(*mHomeParent);
        dragged->Owner().SetLocalPosition(mHomePosition);
    }
    if (dragged != mItem)
        dragged->SetActive(false);
}

} // namespace Utilities
