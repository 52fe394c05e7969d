#pragma once

#include "engine/device/StoredSettings.h"

namespace Engine {

// Stored settings that last only as long as this object.
class MemorySettings : public StoredSettings {
public:
    // Loses what was not flushed, as the end of the program would.
    void Reopen() { Adopt(mStored); }
    int WriteCount() const { return mWriteCount; }

private:
    bool Store(const Entries& entries) override {
        mStored = entries;
        ++mWriteCount;
        return true;
    }

    Entries mStored;
    int mWriteCount = 0;
};

} // namespace Engine
