/*
 * Builds a reward's icon, count and covering button, and fills the icon and count from a
 * RewardInfo that it keeps a copy of. Build sets the button that OnStart connects.
 */
#include "screens/common/RewardInfoView.h"

#include "game/state/constants/IDs.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

RewardInfoView& RewardInfoView::Build(Object& object) {
    auto& view = object.Add<RewardInfoView>();
    object.SetSize({132, 132});
    view.mImg = &AddIcon(object, {}, Fill());
    view.mTxt = &AddLabel(object, "", Across(Anchor::BOTTOM, 14, 40, -16), HEADING.Sized(32));
    view.mBtnInfo = &AddLinkButton(object, "mBtnInfo", "", Fill());
    return view;
}

void RewardInfoView::OnStart() {
    mBtnInfo->onClick.Add([this] { BtnInfo_Pressed(mBtnInfo->Owner()); });
}

void RewardInfoView::Init(const RewardInfo& pRewardInfo) {
    mRewardInfo = pRewardInfo;
    SetSprite(mRewardInfo.GetIcon());
    if (!label())
        return;
    label()->text = "x" + std::to_string(mRewardInfo.Value());
    // Boosters never show a count and ads always do. Other types hide a count of 1, so a currency
    // reward of 5 reads x5 and one of 1 shows the icon alone.
    label()->SetActive((mRewardInfo.Value() != 1 && mRewardInfo.Type() != IDs::REWARD_TYPE_BOOSTERS) ||
                       mRewardInfo.Type() == IDs::REWARD_TYPE_ADS);
}

} // namespace Pellbolt::UI
