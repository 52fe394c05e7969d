#pragma once

namespace Lumafen {

// A numbered stat whose value grows with a level.
class BaseAttribute {
public:
    BaseAttribute() = default;
    BaseAttribute(int id, float value, int unlock = 0, float increase = 0, float max = 0)
        : mId(id), mValue(value), mUnlock(unlock), mIncrease(increase), mMax(max) {}
    virtual ~BaseAttribute() = default;

    int id() const { return mId; }
    float value() const { return mValue; }
    int unlock() const { return mUnlock; }
    float increase() const { return mIncrease; }
    float max() const { return mMax; }

    // 0 below the level that unlocks it. The cap is on the increase, not on the value.
    float GetValue(int level) const;

private:
    int mId = -1;
    float mValue = 0;
    int mUnlock = 0;
    float mIncrease = 0;
    float mMax = 0;
};

} // namespace Lumafen
