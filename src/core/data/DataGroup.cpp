/*
 * Keeps a tree of stored values in step: a key, saver or flag set on a group is passed on to its
 * child count and its children, which pass it on in turn if they are groups. A child gets its key,
 * parent and saver as it is inserted, or its key later if the group has none yet. Loading and
 * saving walk the same tree, with the count handled before the children.
 */
#include "core/data/DataGroup.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/math/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Lumafen {

using namespace Engine;

void DataGroup::insertChild(int index, std::unique_ptr<FunData> value) {
    FunData& child = *value;
    // The id is checked before anything changes, so a refused child leaves the group as it was.
    if (containsId(child.getId()))
        throw std::logic_error(fmt::format("{}.insertData({}): id {} is already used.", TypeName(typeid(*this)),
                                           TypeName(typeid(child)), child.getId()));
    // An index past the end is cut to the size: 5 in a group of three appends.
    mChildList.insert(mChildList.begin() + (index < 0 ? size() : std::min(index, size())), std::move(value));
    mChildCount.setValue(size());
    setChildKey(child);
    child.setParent(this).setDataSaver(getDataSaver());
}

int DataGroup::indexOf(int id) const {
    const auto found = std::ranges::find(mChildList, id, &FunData::getId);
    return found == mChildList.end() ? -1 : static_cast<int>(found - mChildList.begin());
}

int DataGroup::randomIndex() const {
    return Random::Default().Range(0, size());
}

void DataGroup::deleteDataByIndex(int index) {
    if (FunData* child = getDataByIndex(index)) {
        // The child's stored entry has to go first, since erase destroys the child that knows its
        // key.
        child->deleteData();
        mChildList.erase(mChildList.begin() + index);
    }
}

void DataGroup::setChildKey(FunData& child) const {
    if (hasKey())
        child.setKey(formatChildKey(child.getId()));
}

std::string DataGroup::formatChildKey(std::string_view parentKey, int id) {
    return fmt::format("{}.{}", parentKey, id);
}

DataGroup& DataGroup::setKey(std::string key) {
    // The count is stored under the group's own key. It takes a copy here, before the next line
    // moves the string away.
    mChildCount.setKey(key);
    FunData::setKey(std::move(key));
    for (const auto& child : mChildList)
        setChildKey(*child);
    return *this;
}

DataGroup& DataGroup::setDataSaver(DataSaver* saver) {
    FunData::setDataSaver(saver);
    mChildCount.setDataSaver(saver);
    for (const auto& child : mChildList)
        child->setDataSaver(saver);
    return *this;
}

DataGroup& DataGroup::setDataChanged(bool changed) {
    FunData::setDataChanged(changed);
    mChildCount.setDataChanged(changed);
    for (const auto& child : mChildList)
        child->setDataChanged(changed);
    return *this;
}

void DataGroup::setInternalSaveEnable(bool enable) {
    FunData::setInternalSaveEnable(enable);
    mChildCount.setInternalSaveEnable(enable);
    for (const auto& child : mChildList)
        child->setInternalSaveEnable(enable);
}

// This and the next go by index, since a child's step may add a sibling.
void DataGroup::postLoad() {
    for (int i = 0; i < size(); ++i)
        mChildList[i]->postLoad();
}

void DataGroup::load() {
    mChildCount.load();
    for (int i = 0; i < size(); ++i)
        mChildList[i]->load();
}

void DataGroup::save() {
    // The switch is shared by all values. While it is off, children and nested groups hand over
    // their texts without committing, which leaves one commit for the outermost group.
    const bool commits = isEnableCommit();
    setCommitEnable(false);
    // This clears the group's own flag through the base class. The group's override would clear
    // the children's flags too, and they would then skip their saves.
    FunData::setDataChanged(false);
    mChildCount.setValue(size()).save();
    for (const auto& child : mChildList)
        child->save();
    if (commits) {
        commit();
        Log::Info("Commit Saves!");
    }
    setCommitEnable(commits);
}

void DataGroup::deleteData() {
    FunData::deleteData();
    // Going from the back means that no remaining child has to move and the indexes stay valid.
    while (size() > 0)
        deleteDataByIndex(size() - 1);
}

void DataGroup::resetData() {
    for (const auto& child : mChildList)
        child->resetData();
}

} // namespace Lumafen
