/*
 * Turns a show into Unity's start, finish, error and ready events. The closed callback stays
 * empty, so the result is the last step of a show.
 */
#include "services/standins/ads/UnityAdsStandIn.h"

#include "toolkit/extensions/EventExtension.h"

namespace Pellbolt::StandIns {

void UnityAdsStandIn::Show(const std::string& placement, std::function<void(ShowResult)> onResult) {
    const auto finishing = [&](ShowResult result) {
        // The step runs after Show has returned, so it copies the placement and the callback
        // instead of referring to them.
        return [this, placement, onResult, result] {
            if (result == ShowResult::Failed)
                onError.Raise(AdScript::SHOW_FAILED);
            onFinish.Raise(placement, result);
            Utilities::Raise(onResult, result);
            if (IsReady(placement))
                onReady.Raise(placement);
        };
    };
    AdScript::Show show;
    // The search heeds case: "rewardedVideo" counts as rewarded, "RewardedVideo" does not.
    show.rewarded = placement.find("reward") != std::string::npos;
    show.opened = [this, placement] { onStart.Raise(placement); };
    show.failed = finishing(ShowResult::Failed);
    show.earned = finishing(ShowResult::Finished);
    show.skipped = finishing(ShowResult::Skipped);
    mScript.Play(std::move(show));
}

} // namespace Pellbolt::StandIns
