#pragma once

#include "services/ads/framework/AdHandler.h"
#include "services/ads/framework/AdObject.h"

namespace Lumafen {

// What every kind of unit does with its handler. Without a handler or a placement id a unit stays idle for ever.
template <class Base, class Handler>
class HandledAd : public Base {
public:
    using Base::Base;

    void onDestroy() override { Tell(&Handler::onDestroy); }
    void onResume() override { Tell(&Handler::onResume); }
    void onPause(bool isPaused) override { Tell(&Handler::onPause, isPaused); }
    void onNewDay() override {
        Base::onNewDay();
        Tell(&Handler::onNewDay);
    }

    void processLoadAd() override {
        if (mHandler)
            mHandler->processLoad();
        else
            this->setLoading(false);
    }
    bool processShow() override { return mHandler && mHandler->show(); }

protected:
    // For the body of the final class's constructor: the handler calls the unit back at once, so it must be whole.
    template <class Unit>
    void Start(Unit& unit, std::string adId, std::unique_ptr<Handler> handler) {
        if (!handler || adId.empty())
            return;
        mHandler = std::move(handler);
        mHandler->create(unit, std::move(adId));
        unit.loadAd();
    }

    template <class Method, class... Args>
    void Tell(Method method, Args... args) {
        if (mHandler)
            (*mHandler.*method)(args...);
    }

    std::unique_ptr<Handler> mHandler;
};

} // namespace Lumafen
