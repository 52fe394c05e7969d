/*
 * Shows one balance in a label and rewrites it when an event names its currency. Init and enabling
 * may come in either order, since both refresh the text and try to register, and a flag keeps the
 * listener single. Disabling removes the listener.
 */
#include "game/state/wallet/CurrencyView.h"

#include "core/hub/LmGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ports/BattlePort.h"
#include "game/ports/ScreensPort.h"
#include "game/state/GameData.h"
#include "game/state/events/GameEvents.h"
#include "game/state/wallet/CurrenciesGroup.h"

using Lumafen::LmGame;

namespace Pellbolt {

void CurrencyView::OnCreated() {
    if (mBtnShortcut)
        mBtnShortcut->onClick.Add(this, &CurrencyView::OnBtnShortcut_Pressed);
}

void CurrencyView::OnEnabled() {
    RegisterEvents();
    Refresh();
}

void CurrencyView::Init(int currencyId) {
    mCurrencyId = currencyId;
    Refresh();
    RegisterEvents();
}

void CurrencyView::Refresh() {
    // Before Init the id matches no currency, so the text reads "0".
    if (const GameData* game = GameData::Instance(); game && mTxtValue)
        mTxtValue->text = game->CurrenciesGroup().GetValue(mCurrencyId);
}

void CurrencyView::RegisterEvents() {
    // The id is tested first, so the flag stays false until there is a currency to follow.
    if (mCurrencyId != NO_CURRENCY && !std::exchange(mRegisteredEvents, true))
        LmGame::AddListener<CurrencyChangedEvent>(this, &CurrencyView::OnCurrencyChanged);
}

void CurrencyView::UnregisterEvents() {
    if (std::exchange(mRegisteredEvents, false))
        LmGame::RemoveListener<CurrencyChangedEvent>(this, &CurrencyView::OnCurrencyChanged);
}

void CurrencyView::OnCurrencyChanged(const CurrencyChangedEvent& event) {
    if (event.id == mCurrencyId)
        Refresh();
}

void CurrencyView::OnBtnShortcut_Pressed() {
    // The shortcut does nothing during a world boss battle.
    if (!BattlePort::Instance().InWorldBoss())
        ScreensPort::Instance().ShowShopPanel();
}

} // namespace Pellbolt
