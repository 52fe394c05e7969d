/*
 * Holds one saved balance with an optional cap and an optional season. The season changes only
 * what GetValue reports, while the stored amount stays as it is.
 */
#include "game/state/wallet/CurrencyData.h"

#include "core/hub/LmGame.h"
#include "game/state/events/GameEvents.h"

#include <limits>

namespace Pellbolt {

CurrencyData::CurrencyData(int id, int defaultValue, int max, bool onlineOnly)
    : DataGroup(id), mValue(addData(IntegerData::create(0, defaultValue))), mMax(max), mOnlineOnly(onlineOnly) {}

int CurrencyData::GetValue() const {
    const Engine::DateTime now = StudioTime();
    // Both ends are exclusive, and a missing date leaves its side open.
    const bool outOfSeason = (mStartDate && now <= *mStartDate) || (mExpiredDate && now >= *mExpiredDate);
    return mOnlineOnly && outOfSeason ? 0 : mValue->getValue();
}

void CurrencyData::Add(int value, bool limit) {
    if (value == 0)
        return;
    // With a cap of 100, a limited gain of 10 on 95 stores 100.
    const int cap = limit && mMax > 0 ? mMax : std::numeric_limits<int>::max();
    mValue->setValue(static_cast<int>(std::min<std::int64_t>(std::int64_t{mValue->getValue()} + value, cap)));
    Lumafen::LmGame::RaiseEvent(CurrencyChangedEvent(getId(), value));
}

bool CurrencyData::Pay(int value) {
    if (!CanPay(value))
        return false;
    // Unlimited, because a balance of 150 over a cap of 100 must fall to 140, not 100.
    Add(-value, false);
    return true;
}

void CurrencyData::SetDate(std::optional<Engine::DateTime> start, std::optional<Engine::DateTime> end) {
    mStartDate = start;
    mExpiredDate = end;
}

} // namespace Pellbolt
