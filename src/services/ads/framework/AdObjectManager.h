/*
 * Owns a provider's units of one kind and answers which of them can be shown. Searches walk the
 * list in the order of adding, and asking for a ready unit also sets idle ones loading. App events
 * such as a pause or a new day are passed on to each unit.
 */
#pragma once

#include "services/ads/framework/AdNetworkIds.h"
#include "services/ads/framework/CircleObject.h"

#include <memory>
#include <vector>

namespace Lumafen {

// A provider's units of one kind, in the order added.
template <class T>
class AdObjectManager : public CircleObject {
public:
    using Units = std::vector<std::unique_ptr<T>>;

    AdObjectManager& add(std::unique_ptr<T> ad) {
        mAdsList.push_back(std::move(ad));
        return *this;
    }

    const Units& getAll() const { return mAdsList; }
    int getTotal() const { return static_cast<int>(mAdsList.size()); }
    // Throws std::out_of_range for an index outside the list.
    T& getByIndex(int index) const { return *mAdsList.at(index); }
    // The first unit of that network, or null.
    T* getById(int networkId) const {
        const auto found = std::ranges::find(mAdsList, networkId, &T::getId);
        return found == mAdsList.end() ? nullptr : found->get();
    }

    // The first unit that is ready, or null. Those passed on the way start loading.
    T* findReady(ExcludeIds excludeIds = {}) {
        for (const auto& ad : mAdsList) {
            // An excluded unit is neither returned nor made to load.
            if (IsExcluded(ad->getId(), excludeIds))
                continue;
            if (ad->isReady())
                return ad.get();
            // If A is idle, B ready and C idle, A starts loading, B is returned and C is left
            // alone.
            ad->loadAd();
        }
        return nullptr;
    }
    // A disabled manager answers before findReady runs, so it starts no loads either.
    bool isAdReady(ExcludeIds excludeIds) { return mEnabled && findReady(excludeIds); }
    virtual bool isAdReady() { return isAdReady({}); }

    virtual void setReady() {}
    virtual void setEnable(bool enabled) { mEnabled = enabled; }
    bool isEnabled() const { return mEnabled; }

    void onDestroy() override { TellAll(&T::onDestroy); }
    void onResume() override { TellAll(&T::onResume); }
    void onPause(bool isPaused) override { TellAll(&T::onPause, isPaused); }
    void onNewDay() override { TellAll(&T::onNewDay); }

    // Arguments travel as const references, so the first unit cannot move away what the later ones
    // need.
    template <class Method, class... Args>
    void TellAll(Method method, const Args&... args) {
        for (const auto& ad : mAdsList)
            (*ad.*method)(args...);
    }

private:
    // Holds pointers, so a reference to a unit stays good while the vector grows.
    Units mAdsList;
    bool mEnabled = true;
};

} // namespace Lumafen
