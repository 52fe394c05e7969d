#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Pellbolt {

struct CurrencyChangedEvent;

// Keeps one balance up to date on a screen, and may lead to the shop.
class CurrencyView : public Engine::Component {
public:
    void Init(int currencyId);
    void Refresh();
    Engine::Image* ImgIcon() const { return mImgIcon; }

    Engine::Image* mImgIcon = nullptr;
    Engine::Label* mTxtValue = nullptr;
    Engine::Button* mBtnShortcut = nullptr; // optional

private:
    static constexpr int NO_CURRENCY = -1;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { UnregisterEvents(); }
    void RegisterEvents();
    void UnregisterEvents();
    void OnCurrencyChanged(const CurrencyChangedEvent& event);
    void OnBtnShortcut_Pressed();

    int mCurrencyId = NO_CURRENCY;
    bool mRegisteredEvents = false;
};

} // namespace Pellbolt
