/*
 * Spreads a group's save over several frames: after each changed child it saves, the routine waits
 * for the next frame, and it ends with a commit if anything was saved.
 */
#include "core/data/DataGroup.h"
#include "engine/scene/Component.h"

namespace Lumafen {

using namespace Engine;

void DataGroup::saveSync(Component& host) {
    host.StartRoutine(IESaveSync());
}

Routine DataGroup::IESaveSync() {
    FunData::setDataChanged(false);
    const int count = size();
    bool commitDue = mChildCount.getValue() != count;
    if (commitDue)
        mChildCount.setValue(count).save();
    for (int i = 0; i < count; ++i) {
        // The list may shrink while the routine waits; an index past the end then gives null and
        // is passed over.
        if (FunData* child = getDataByIndex(i); child && child->isDataChanged()) {
            child->save();
            commitDue = true;
            co_await NextFrame();
        }
    }
    if (commitDue)
        commit();
}

} // namespace Lumafen
