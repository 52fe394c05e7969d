/*
 * Turns loads and shows into raised events, by filling a Show with steps and handing it to the
 * script. The steps run in later frames and hold a plain pointer to this object, so it has to
 * outlive them.
 */
#include "services/standins/ads/IronSourceStandIn.h"

namespace Pellbolt::StandIns {

void IronSourceStandIn::ShowRewardedVideo(const std::string& placement) {
    // Skipped stays empty, so a card left early raises opened, closed and availabilityChanged, but
    // no rewarded.
    AdScript::Show show;
    show.rewarded = true;
    show.opened = [this] { rewardedEvents.opened.Raise(); };
    show.failed = [this] { rewardedEvents.showFailed.Raise(AdScript::SHOW_FAILED); };
    show.earned = [this, placement] { rewardedEvents.rewarded.Raise(placement); };
    show.closed = [this] {
        rewardedEvents.closed.Raise();
        rewardedEvents.availabilityChanged.Raise(IsRewardedVideoAvailable());
    };
    mScript.Play(std::move(show));
}

void IronSourceStandIn::LoadInterstitial() {
    mScript.Answer({[this] {
        mInterstitialLoaded = mScript.HasAds();
        if (mInterstitialLoaded)
            interstitialEvents.ready.Raise();
        else
            interstitialEvents.loadFailed.Raise(AdScript::NO_AD);
    }});
}

void IronSourceStandIn::ShowInterstitial(const std::string& /*placement*/) {
    // Cleared before the outcome is known, so even a failed show uses up the load, and the next
    // one needs LoadInterstitial again.
    mInterstitialLoaded = false;
    AdScript::Show show;
    show.opened = [this] {
        interstitialEvents.opened.Raise();
        interstitialEvents.showSucceeded.Raise();
    };
    show.failed = [this] { interstitialEvents.showFailed.Raise(AdScript::SHOW_FAILED); };
    show.closed = [this] { interstitialEvents.closed.Raise(); };
    mScript.Play(std::move(show));
}

} // namespace Pellbolt::StandIns
