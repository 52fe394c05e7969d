/*
 * Keeps gold as a saved int and cash as a big number with a saved text beside it. Calls by
 * currency id are routed to the gold or cash methods, and gold amounts are checked against the int
 * range on the way. Cash is read from mCashValue, so postLoad has to fill that from the text
 * before the balance means anything.
 */
#include "game/state/wallet/CurrenciesGroup.h"

#include "core/hub/LmGame.h"
#include "game/state/constants/IDs.h"
#include "game/state/events/GameEvents.h"

#include <limits>

using Lumafen::LmGame;

namespace Pellbolt {
namespace {

using GoldLimits = std::numeric_limits<int>;

bool ExceedsGold(const BigNumberAlpha& amount) {
    return amount.CompareTo(BigNumberAlpha(GoldLimits::max())) >= 0;
}

bool IsNothing(const BigNumberAlpha& cash) {
    return cash.CompareTo(0.0f) == 0;
}

} // namespace

void CurrenciesGroup::postLoad() {
    DataGroup::postLoad();
    UpdateValue();
}

void CurrenciesGroup::Add(int type, const BigNumberAlpha& value, bool /*limit*/) {
    // A gold amount too large for an int is replaced by the int maximum before ToInt is called.
    if (type == IDs::CURRENCY_GOLD)
        AddGold(ExceedsGold(value) ? GoldLimits::max() : value.ToInt());
    else if (type == IDs::CURRENCY_CASH)
        AddCash(value);
}

bool CurrenciesGroup::CanPay(int type, const BigNumberAlpha& value) const {
    if (type == IDs::CURRENCY_GOLD)
        return !ExceedsGold(value) && CanPayGold(value.ToInt());
    return type == IDs::CURRENCY_CASH && CanPayCash(value);
}

bool CurrenciesGroup::Pay(int type, const BigNumberAlpha& value) {
    if (type == IDs::CURRENCY_GOLD)
        return !ExceedsGold(value) && PayGold(value.ToInt());
    return type == IDs::CURRENCY_CASH && PayCash(value);
}

std::string CurrenciesGroup::GetValue(int type) const {
    if (type == IDs::CURRENCY_GOLD)
        return std::to_string(Gold());
    return type == IDs::CURRENCY_CASH ? cashDisplay() : "0";
}

void CurrenciesGroup::AddGold(int gold) {
    // Added in 64 bits, so the sum cannot overflow before it is clamped: 2,000,000,000 plus
    // 500,000,000 is stored as 2,147,483,647.
    const std::int64_t sum = std::int64_t{Gold()} + gold;
    mGold->setValue(static_cast<int>(std::clamp<std::int64_t>(sum, GoldLimits::min(), GoldLimits::max())));
    LmGame::RaiseEvent(CurrencyChangedEvent(IDs::CURRENCY_GOLD, 0));
}

bool CurrenciesGroup::PayGold(int gold) {
    if (!CanPayGold(gold))
        return false;
    AddGold(-gold);
    return true;
}

std::string CurrenciesGroup::cashStr() const {
    // Empty text counts as "0", so UpdateValue has a number to parse.
    return mCash->getValue().empty() ? "0" : mCash->getValue();
}

void CurrenciesGroup::AddCash(const BigNumberAlpha& cash) {
    if (IsNothing(cash))
        return;
    mCashValue.Add(cash);
    onCashChange();
}

bool CurrenciesGroup::PayCash(const BigNumberAlpha& cash) {
    // A price of zero succeeds without a save or an event.
    if (IsNothing(cash))
        return true;
    if (!CanPayCash(cash))
        return false;
    mCashValue.Subtract(cash);
    onCashChange();
    return true;
}

void CurrenciesGroup::UpdateValue() {
    mCashValue = BigNumberAlpha::Create(cashStr());
}

void CurrenciesGroup::onCashChange() {
    // The text is stored before the event goes out, so listeners see number and text agree.
    mCash->setValue(mCashValue.GetString(true)).save();
    LmGame::RaiseEvent(CurrencyChangedEvent(IDs::CURRENCY_CASH, 0));
}

} // namespace Pellbolt
