#pragma once

#include "services/ads/framework/AdObject.h"

#include <algorithm>

namespace Lumafen {

// A unit with a daily budget of offers, which decides its turn among the others of its provider.
class RatioAdObject : public AdObject {
public:
    using AdObject::AdObject;

    int getOfferChance() const { return mOfferChance; }
    void onOffered() { mOfferChance = std::max(mOfferChance, 1) - 1; }
    RatioAdObject& setOfferChance(int chance) {
        mOfferChance = mSpecifyChance = chance;
        return *this;
    }
    RatioAdObject& resetOfferChance(int chance) { return setOfferChance(chance); }

    void onNewDay() override { mOfferChance = mSpecifyChance; }

private:
    int mOfferChance = 0;
    int mSpecifyChance = 0;
};

} // namespace Lumafen
