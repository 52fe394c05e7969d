#pragma once

#include "services/ads/framework/CircleObject.h"

#include <functional>
#include <memory>
#include <string>

namespace Lumafen {

// Drives one network's SDK for one unit of the kind T.
template <class T>
class AdHandler : public CircleObject {
public:
    virtual void create(T& ad, std::string adId) {
        mManager = &ad;
        mAdId = std::move(adId);
    }
    virtual bool show() = 0;
    virtual void processLoad() = 0;

    T& getManager() const { return *mManager; }

protected:
    // Wraps a callback for the SDK, which may outlive this handler. Unlike Engine::Guarded it suits any thread.
    template <class F>
    auto Callback(F callback) const {
        return [alive = std::weak_ptr(mAlive), callback](const auto&... args) {
            if (!alive.expired())
                callback(args...);
        };
    }

    // The callback that tells the unit how its load went.
    auto LoadCompleted(bool ready) const {
        return Callback([this, ready](const auto&...) { mManager->onLoadCompleted(ready); });
    }

    // Has a method of this handler hear one of the SDK's events.
    template <class Event, class Self, class... Args>
    void Listen(Event& event, void (Self::*method)(Args...)) {
        event.Add(Callback(std::bind_front(method, static_cast<Self*>(this))));
    }

    T* mManager = nullptr;
    std::string mAdId;

private:
    const std::shared_ptr<bool> mAlive = std::make_shared<bool>();
};

} // namespace Lumafen
