/*
 * Equips an item with its canvas group and drag handler on creation, and makes it transparent to
 * the pointer for the length of a drag.
 */
#include "toolkit/drag/UIDragableItem.h"

#include "engine/ui/CanvasGroup.h"
#include "toolkit/drag/UIDragHandler.h"
#include "toolkit/pools/ComponentExtension.h"

using namespace Engine;

namespace Utilities {

void UIDragableItem::OnCreated() {
    ComponentExtension::GetOrAdd<CanvasGroup>(Owner());
    // The camera is handed over here, so changing renderCamera later does not reach the handler.
    ComponentExtension::GetOrAdd<UIDragHandler>(Owner()).Init(*this, renderCamera);
}

void UIDragableItem::BeginDrag() {
    SetDragging(true);
}

void UIDragableItem::EndDrag() {
    SetDragging(false);
}

// The pointer must reach what the item is dragged over.
void UIDragableItem::SetDragging(bool value) {
    dragging = value;
    ComponentExtension::GetOrAdd<CanvasGroup>(Owner()).blocksPointer = !value;
}

} // namespace Utilities
