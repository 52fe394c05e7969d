#pragma once

#include "engine/base/Handle.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Lumafen {

class DataSaver;

// A piece of state that survives a restart. It knows its key, its saver and whether it has changed, and turns itself
// into a short text and back. Without a key and a saver it neither loads nor saves.
class FunData : public Engine::Tracked {
public:
    explicit FunData(int id) : mId(id) {}
    FunData(const FunData&) = delete;
    FunData& operator=(const FunData&) = delete;

    int getId() const { return mId; }
    const std::string& getKey() const { return mKey; }
    bool hasKey() const { return !mKey.empty(); }
    DataSaver* getDataSaver() const { return mDataSaver; }
    FunData* getParent() const { return mParent; }
    bool isDataChanged() const { return mDataChanged; }
    bool isInternalSaveEnable() const { return mInternalSaveEnable; }

    FunData& setParent(FunData* parent);
    virtual FunData& setKey(std::string key);
    // The saver must outlast the value's use.
    virtual FunData& setDataSaver(DataSaver* saver);
    virtual FunData& setDataChanged(bool changed);
    virtual void setInternalSaveEnable(bool enable);

    // One switch for all values: while it is on, as it is at first, whatever saves itself also commits.
    static void setCommitEnable(bool enable);
    static bool isEnableCommit();

    // Runs once the whole tree is loaded.
    virtual void postLoad() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // An empty or missing stored text leaves the value as it is.
    virtual void load();
    // Hands the text to the saver, if the value has changed.
    virtual void save();
    virtual void deleteData();
    void commit();

    // A text that cannot be read is logged and leaves the value as it is.
    virtual void loadFromString(std::string_view text) = 0;
    virtual std::optional<std::string> getSaveString() const = 0;
    virtual void resetData() = 0;

protected:
    void reportUnreadable() const;

private:
    bool canStore() const { return mDataSaver && hasKey(); }

    int mId;
    std::string mKey;
    DataSaver* mDataSaver = nullptr;
    FunData* mParent = nullptr;
    bool mDataChanged = false;
    bool mInternalSaveEnable = true;
};

} // namespace Lumafen
