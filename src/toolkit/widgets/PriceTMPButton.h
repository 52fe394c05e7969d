#pragma once

#include "toolkit/widgets/SimpleTMPButton.h"

namespace Utilities {

// A labelled button that also shows a cost and its currency.
class PriceTMPButton : public SimpleTMPButton {
public:
    Engine::Label* labelTMPCost() const { return mLabelTMPCost; }
    Engine::Image* imgCurrency() const { return mImgCurrency; }

    Engine::Label* mLabelTMPCost = nullptr;
    Engine::Image* mImgCurrency = nullptr;
};

} // namespace Utilities
