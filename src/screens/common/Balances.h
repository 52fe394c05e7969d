#pragma once

#include "game/state/wallet/CurrencyView.h"
#include "theme/Spot.h"

namespace Pellbolt::UI {

// A counter, about 52 tall, that follows the player's cash or gold (IDs::CURRENCY_) once its Init has been called.
CurrencyView& AddCurrencyView(Engine::Object& parent, int currencyId, const Theme::Spot& spot);

} // namespace Pellbolt::UI
