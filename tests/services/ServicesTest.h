/*
 * Gives service tests a started game whose cloud, social and ad host back ends record what reaches
 * them. ServicesTest puts the recorders in place first, then installs the services and keeps
 * pointers through which tests read events or change answers. Events are stored as SentEvent
 * values, so whole lists can be compared.
 */
#pragma once

#include "services/AdHostPort.h"
#include "services/Services.h"
#include "services/standins/online/CloudStandIn.h"
#include "services/standins/online/SocialStandIn.h"
#include "support/GameTest.h"

// An analytics event as a back end got it.
struct SentEvent {
    bool operator==(const SentEvent&) const = default;

    std::string name;
    Pellbolt::EventParameters parameters;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SentEvent. It makes a failed comparison show the name and parameters.
inline void PrintTo(const SentEvent& event, std::ostream* out) {
    *out << event.name;
    for (const auto& parameter : event.parameters)
        *out << ' ' << parameter.name << '=' << testing::PrintToString(parameter.value);
}

struct RecordingCloud : Pellbolt::StandIns::CloudStandIn {
    bool IsAvailable() const override { return available; }
    void LogEvent(const std::string& name, const Pellbolt::EventParameters& parameters) override {
        CloudStandIn::LogEvent(name, parameters);
        events.push_back({name, parameters});
    }

    bool available = true;
    std::vector<SentEvent> events;
};

struct RecordingSocial : Pellbolt::StandIns::SocialStandIn {
    // The optional number is dropped here, so a test cannot check it through events.
    void LogAppEvent(const std::string& name, std::optional<float>,
                     const Pellbolt::EventParameters& parameters) override {
        events.push_back({name, parameters});
    }

    std::vector<SentEvent> events;
};

struct FakeAdHost : Pellbolt::AdHostPort {
    void SetWatchingAds(bool value) override { watching = value; }
    bool HasBattle() const override { return true; }
    void ShowAdsLoading() override { loading = true; }
    void HideAdsLoading() override { loading = false; }
    bool IsHudOnTop() const override { return hudOnTop; }
    Engine::Object* Canvas() const override { return canvas; }

    bool watching = false;
    bool loading = false;
    bool hudOnTop = true;
    Engine::Object* canvas = nullptr;
};

// A game that has just started, with its services installed and no frame run.
class ServicesTest : public GameTest {
protected:
    void BeforeGameStarts() override {
        mCloud = &Pellbolt::CloudSdk::Install<RecordingCloud>();
        mSocial = &Pellbolt::SocialSdk::Install<RecordingSocial>();
        mHost = &Pellbolt::AdHostPort::Wire<FakeAdHost>();
        // The recorders go in before this call, so that services which report while being
        // installed already reach them.
        Pellbolt::InstallServices(World().Persistent());
    }

    // Long enough for every stand-in to answer.
    void Settle() { Step(20); }

    // These do not own their objects and are null until BeforeGameStarts has run.
    RecordingCloud* mCloud = nullptr;
    RecordingSocial* mSocial = nullptr;
    FakeAdHost* mHost = nullptr;
};
