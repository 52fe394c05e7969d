#pragma once

#include "core/numbers/ProtectedNumber.h"

namespace Lumafen {

// A number with four decimals, held as two masked integers that both carry its sign.
class ProtectedFloat {
public:
    static ProtectedFloat create() { return {}; }

    float getValue() const;
    ProtectedFloat& setValue(float value);
    ProtectedFloat& addValue(float amount) { return setValue(getValue() + amount); }

    std::string getSaveString() const;
    // False, with nothing changed, for a text that is no save text.
    bool loadFromString(std::string_view text);

private:
    ProtectedLong mMainPart;
    ProtectedLong mSubPart;
};

} // namespace Lumafen
