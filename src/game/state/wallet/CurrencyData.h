#pragma once

#include "engine/device/Clock.h"
#include "game/state/base/Saved.h"

namespace Pellbolt {

// A whole-number currency that may have a cap, and may count only for the length of an online event.
class CurrencyData : public DataGroup {
public:
    static constexpr int UNCAPPED = -1;

    CurrencyData(int id, int defaultValue, int max = UNCAPPED, bool onlineOnly = false);

    int GetValue() const;
    void Add(int value, bool limit);
    bool CanPay(int value) const { return mValue->getValue() >= value; }
    bool Pay(int value);
    // In the studio's time zone.
    void SetDate(std::optional<Engine::DateTime> start, std::optional<Engine::DateTime> end);

private:
    IntegerData* mValue;
    int mMax;
    bool mOnlineOnly;
    std::optional<Engine::DateTime> mStartDate;
    std::optional<Engine::DateTime> mExpiredDate;
};

} // namespace Pellbolt
