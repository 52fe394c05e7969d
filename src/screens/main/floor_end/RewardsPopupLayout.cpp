/*
 * Assembles the rewards popup on the object it is given and returns the new component. Each widget
 * is created under a parent group and its address is stored in a member of the popup, which is why
 * the component is added before them. Header and info start empty, and no reward is set or click
 * hooked here.
 */
#include "screens/common/Celebration.h"
#include "screens/common/HeroModel.h"
#include "screens/common/RewardReveal.h"
#include "screens/common/RewardWidgets.h"
#include "screens/main/floor_end/RewardsPopup.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

RewardsPopup& RewardsPopup::Build(Object& object) {
    // The effect group and the prize container share this spot, so moving it keeps the halos
    // centred on the prize.
    constexpr Spot PRIZE = At(0, 90);
    // Both claim buttons get this same rectangle in the same group, so they cover each other when
    // both are active.
    constexpr Spot BUTTON = At(0, 0, 400, 116);
    constexpr float LID_OPENS_AFTER = 0.7f;
    auto& popup = object.Add<RewardsPopup>();
    const Frame frame = AddPopup(object, {.size = {660, 860}, .title = "", .catchTouches = true});
    Object& body = frame.body;
    popup.mTxtHeader = frame.title;

    popup.mEffectGroup = &AddGroup(body, "mEffectGroup", PRIZE);
    popup.mFxMilestoneHeroUnlocked = &AddHalo(*popup.mEffectGroup, At(0, 0, 560, 560), SKY);
    popup.mFxRewardChestIdle = &AddHalo(*popup.mEffectGroup, At(0, 0, 560, 560));
    popup.mFxRewardChestOpen = &AddStarBurst(*popup.mEffectGroup, At(0, 0), LID_OPENS_AFTER);
    popup.mModel = &AddHeroOnPedestal(body, At(0, -40), 1.3f);
    popup.mContainer = &AddGroup(body, "mContainer", PRIZE);
    popup.mRewardViews = {&AddRewardView(*popup.mContainer, At(0, 0, 220, 220))};
    popup.mTxtInfo = &AddLabel(body, "", At(0, -152, 560, 52));

    Object& offer = AddGroup(body, "Offer", At(0, -252));
    // The throb sits on the group, so it moves both claim buttons but not the "No, Thanks" link, a
    // child of the body.
    Throb(offer);
    popup.mBtnWatch = &AddVideoButton(offer, "mBtnWatch", "CLAIM", BUTTON);
    popup.mBtnClaimXnAnimation = &AddShine(*popup.mBtnWatch);
    popup.mBtnClaim = &AddButton(offer, "mBtnClaim", "CLAIM", BUTTON);
    popup.mBtnNothanks = &AddLinkButton(body, "mBtnNothanks", "No, Thanks", At(0, -354, 320, 80));
    popup.mRewardHub = &AddRewardReveal(body, Fill(34, 76, 34, 36));
    return popup;
}

} // namespace Pellbolt::UI
