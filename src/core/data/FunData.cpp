/*
 * Holds the common part of a stored value: its key, saver and flags, and the steps of loading and
 * saving. The text itself comes from getSaveString and goes to loadFromString, which derived
 * classes supply. The commit switch is shared, so turning it off affects every value.
 */
#include "core/data/FunData.h"

#include "core/save/DataSaver.h"
#include "engine/base/Log.h"
#include "engine/base/Shared.h"

namespace Lumafen {
namespace {

struct CommitSwitch {
    bool mEnableCommit = true;
};

} // namespace

FunData& FunData::setParent(FunData* parent) {
    mParent = parent;
    return *this;
}

FunData& FunData::setKey(std::string key) {
    mKey = std::move(key);
    return *this;
}

FunData& FunData::setDataSaver(DataSaver* saver) {
    mDataSaver = saver;
    return *this;
}

FunData& FunData::setDataChanged(bool changed) {
    mDataChanged = changed;
    return *this;
}

void FunData::setInternalSaveEnable(bool enable) {
    mInternalSaveEnable = enable;
}

void FunData::setCommitEnable(bool enable) {
    Engine::Shared<CommitSwitch>().mEnableCommit = enable;
}

bool FunData::isEnableCommit() {
    return Engine::Shared<CommitSwitch>().mEnableCommit;
}

void FunData::load() {
    if (!canStore())
        return;
    if (const std::string text = mDataSaver->getString(mKey, ""); !text.empty())
        loadFromString(text);
}

void FunData::save() {
    // A value that cannot be stored yet keeps its changed flag, so a later save still writes it
    // once it has a key and a saver.
    if (!mInternalSaveEnable || !mDataChanged || !canStore())
        return;
    // A value without a text of its own, such as a group, writes nothing here but still has its
    // flag cleared below.
    if (const std::optional<std::string> text = getSaveString()) {
        mDataSaver->setString(mKey, *text);
        if (isEnableCommit())
            commit();
    }
    setDataChanged(false);
}

void FunData::deleteData() {
    if (canStore())
        mDataSaver->setString(mKey, "");
}

void FunData::commit() {
    if (mDataSaver)
        mDataSaver->commit();
}

void FunData::reportUnreadable() const {
    Engine::Log::Error("Could not read the stored value " + mKey);
}

} // namespace Lumafen
