#pragma once

#include "engine/device/StoredSettings.h"

#include <utility>

namespace Engine {

// Stored settings that last only as long as this object.
class MemorySettings : public StoredSettings {
public:
    // Loses what was not flushed, as the end of the program would.
    void Reopen() { Adopt(mStored, mPreviouslyStored); }
    // As if the key had never been stored: gone from both copies, with its check. Reopens, as a new start would.
    void Forget(std::string_view key) {
        for (Entries* copy : {&mStored, &mPreviouslyStored}) {
            copy->erase(std::string(key));
            copy->erase(CheckKey(key));
        }
        Reopen();
    }
    int WriteCount() const { return mWriteCount; }
    // The copies set aside, in order.
    const std::vector<Entries>& Aside() const { return mAside; }

private:
    bool Store(const Entries& entries) override {
        if (!std::exchange(mCurrentSetAside, false))
            mPreviouslyStored = mStored;
        mStored = entries;
        ++mWriteCount;
        return true;
    }

    std::string SetAside(Copy copy) override {
        Entries& stored = copy == Copy::Current ? mStored : mPreviouslyStored;
        if (stored.empty())
            return {};
        mAside.push_back(std::exchange(stored, {}));
        mCurrentSetAside |= copy == Copy::Current;
        return "aside " + std::to_string(mAside.size());
    }

    Entries mStored;
    Entries mPreviouslyStored;
    std::vector<Entries> mAside;
    int mWriteCount = 0;
    bool mCurrentSetAside = false;
};

} // namespace Engine
