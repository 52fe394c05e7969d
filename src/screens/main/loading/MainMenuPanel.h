#pragma once

#include "screens/main/hub/PellboltBasePanel.h"

namespace Pellbolt {
class CurrencyView;
}

namespace Pellbolt::UI {

// A strip with the two balances.
class MainMenuPanel : public PellboltBasePanel {
public:
    static MainMenuPanel& Build(Engine::Object& object);

    void Init() override;
    CurrencyView& GoldView() const { return *mGoldView; }
    CurrencyView& GemView() const { return *mGemView; }

private:
    CurrencyView* mGoldView = nullptr; // cash
    CurrencyView* mGemView = nullptr;  // gold
};

} // namespace Pellbolt::UI
