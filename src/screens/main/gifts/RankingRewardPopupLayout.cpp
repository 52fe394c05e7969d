/*
 * Builds the cup popup and stores the parts that its methods switch, play or write to. Header and
 * info start empty until SetRewards fills them.
 */
#include "screens/common/Celebration.h"
#include "screens/common/RewardReveal.h"
#include "screens/main/gifts/RankingRewardPopup.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

RankingRewardPopup& RankingRewardPopup::Build(Object& object) {
    constexpr float LID_OPENS_AFTER = 0.7f;
    auto& popup = object.Add<RankingRewardPopup>();
    const Frame frame = AddPopup(object, {.size = {660, 880}, .title = "", .catchTouches = true});
    Object& body = frame.body;
    popup.mTxtHeader = frame.title;

    // Halo and burst share this parent, so OnUpdate can hide both with one switch while ShowOffer
    // chooses between them.
    popup.mEffectGroup = &AddGroup(body, "mEffectGroup", At(0, 130));
    popup.mEffectIdle = &AddHalo(*popup.mEffectGroup, At(0, 0, 540, 540), SKY);
    popup.mEffectOpen = &AddStarBurst(*popup.mEffectGroup, At(0, 0), LID_OPENS_AFTER);
    popup.mCupAnimation = &AddFigure(body, "cup", At(0, -50), 1.2f);
    popup.mTxtInfo = &AddLabel(body, "", At(0, -136, 560, 96), HEADING.Wrapped());

    popup.mBtnClaim = &AddVideoButton(body, "mBtnClaim", "CLAIM", At(0, -260, 400, 116));
    popup.mBtnClaimAnimation = &AddShine(*popup.mBtnClaim);
    popup.mBtnNoThanks = &AddLinkButton(body, "mBtnNoThanks", "No, Thanks", At(0, -362, 320, 80));
    // Added last and spread over the body with margins, in the same place as the offer, so
    // SetRewards has to hide it.
    popup.mRewardHub = &AddRewardReveal(body, Fill(34, 76, 34, 36));
    return popup;
}

} // namespace Pellbolt::UI
