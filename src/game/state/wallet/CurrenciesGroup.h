#pragma once

#include "game/state/base/Saved.h"

namespace Pellbolt {

// The wallet: cash, which has no bound, and gold. Every change raises CurrencyChangedEvent.
class CurrenciesGroup : public DataGroup {
public:
    static constexpr int DEFAULT_FUEL = 20;

    using DataGroup::DataGroup;
    void postLoad() override;

    // By currency id; other ids hold nothing and pay for nothing.
    void Add(int type, const BigNumberAlpha& value, bool limit = false);
    bool CanPay(int type, const BigNumberAlpha& value) const;
    bool Pay(int type, const BigNumberAlpha& value);
    std::string GetValue(int type) const;
    void CheckFuelCountDown(int /*type*/) {}

    int Gold() const { return mGold->getValue(); }
    void AddGold(int gold);
    bool CanPayGold(int gold) const { return Gold() >= gold; }
    bool PayGold(int gold);

    const BigNumberAlpha& Cash() const { return mCashValue; }
    std::string cashStr() const;
    std::string cashDisplay() const { return mCashValue.GetKKKString(); }
    void AddCash(const BigNumberAlpha& cash);
    bool CanPayCash(const BigNumberAlpha& cash) const { return mCashValue.CompareTo(cash) >= 0; }
    bool PayCash(const BigNumberAlpha& cash);
    // Reads the balance from its stored text.
    void UpdateValue();

private:
    void onCashChange();

    IntegerData* mGold = addData(IntegerData::create(2));
    StringData* mCash = addData(StringData::create(1, "0"));
    BigNumberAlpha mCashValue;
};

} // namespace Pellbolt
