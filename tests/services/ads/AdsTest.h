#pragma once

#include "engine/input/Input.h"
#include "services/ServicesTest.h"
#include "services/ads/AdManager.h"
#include "services/ads/framework/AdProvider.h"
#include "services/standins/ads/AdScript.h"

// A game on the shipped ad settings whose units have loaded, and whose cards play by themselves.
class AdsTest : public ServicesTest {
protected:
    using AdFace = Pellbolt::StandIns::AdFace;
    using AdMode = Pellbolt::StandIns::AdMode;
    using AdScript = Pellbolt::StandIns::AdScript;

    void OnWorldStarted() override {
        ServicesTest::OnWorldStarted();
        SetMode(AdMode::Ready);
        Settle();
        mCloud->events.clear();
    }

    static Pellbolt::AdManager& Ads() { return *Pellbolt::AdManager::instance(); }
    static void SetMode(AdMode mode) { Pellbolt::StandIns::SetAdMode(mode); }
    static bool IsInputBlocked() { return Engine::Input::Instance().IsBlocked(); }
    bool IsCardUp() { return World().Overlay() != nullptr; }

    // From now on only these networks have ads.
    void KeepOnly(std::initializer_list<AdFace> kept) {
        for (const AdFace face : {AdFace::Admob, AdFace::Audience, AdFace::IronSource, AdFace::Unity})
            AdScript::Of(face).failLoads = std::ranges::count(kept, face) == 0;
        SetMode(AdMode::None);
        SetMode(AdMode::Ready);
        Settle();
    }

    void Offer() {
        Ads().offerRewardVideo(
            &Scene(), [this] { ++mPaid; }, "spin");
    }

    // Until well after any card has closed.
    void PlayOut() { Run(3); }

    // The network that the latest event of that name reports.
    std::string NetworkOf(std::string_view eventName) const {
        std::string network = "no such event";
        for (const SentEvent& event : mCloud->events)
            if (event.name == eventName)
                network = std::get<std::string>(event.parameters.back().value);
        return network;
    }

    int mPaid = 0;
};
