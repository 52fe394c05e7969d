#include "screens/main/daily/DailyRewardPanel.h"

#include "core/numbers/NumberText.h"
#include "engine/skeleton/Skeleton.h"
#include "game/state/GameState.h"
#include "game/state/wallet/CurrencyView.h"
#include "screens/common/RewardReveal.h"
#include "screens/common/RewardWidgets.h"
#include "screens/main/daily/ItemInfoDailyReward.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/main/hud/GameplayPanel.h"
#include "toolkit/pools/ComponentExtension.h"
#include "toolkit/text/TimeHelper.h"
#include "toolkit/widgets/SimpleTMPButton.h"

using namespace Engine;
using namespace Utilities;

namespace Pellbolt::UI {
namespace {

constexpr float COUNTDOWN_STEP = 0.5f;

} // namespace

void DailyRewardPanel::OnStart() {
    mBtnClaim->onClick.Add(this, &DailyRewardPanel::BtnClaim_OnClick);
    mBtnContinue->onClick.Add(this, &DailyRewardPanel::BtnContinue_Pressed);
    mChestAnimation->onEvent.Add(this, &DailyRewardPanel::OnChestEvent);
    mBoosterReveal->mBtnContinue->onClick.Add(this, &DailyRewardPanel::BtnContinue_Pressed);
    mBoosterReveal->Follow(*mBoosterAnimation, [this] { OnBoxOpened(); });
}

void DailyRewardPanel::OnEnabled() {
    StartRoutine(IECountTime());
}

void DailyRewardPanel::Init(Pellbolt::DailyRewardGroup& pDailyRewardGroup) {
    if (mDailyRewardGroup)
        mDailyRewardGroup->onNewDay.Remove(this, &DailyRewardPanel::RefreshPanel);
    mDailyRewardGroup = &pDailyRewardGroup;
    mDailyRewardGroup->onNewDay.Add(this, &DailyRewardPanel::RefreshPanel);
    mGoldView->Init(IDs::CURRENCY_GOLD);
    RefreshPanel();
    HideReveal();
}

void DailyRewardPanel::RefreshPanel() {
    ComponentExtension::Free(mListItemInfoReward);
    isCanClaim = !mDailyRewardGroup->ClaimedDaily();
    mBtnClaim->SetEnable(isCanClaim);
    mTxtBtnClaim->text = isCanClaim ? "Claim" : "Claimed";

    const int today = mDailyRewardGroup->CountClaim() - (isCanClaim ? 0 : 1);
    const std::vector<DailyRewardData*> days = mDailyRewardGroup->GetListDailyRewardData();
    if (days.empty())
        return;
    mDailyRewardDataSelect = days.back();
    for (const DailyRewardData* day : days) {
        ItemInfoDailyReward& item = ComponentExtension::Obtain(mListItemInfoReward, *mRectListContainer);
        item.Owner().MoveToFront();
        item.SetActive(true);
        const bool selected = day->baseData().require == today;
        item.SetInfo(day, selected);
        if (selected)
            mDailyRewardDataSelect = day;
    }

    // Later rounds grant the same as the first, so they show the same.
    const DailyRewardDefinition& shown = mDailyRewardDataSelect->baseData();
    mTxtTitle->text = "Day " + std::to_string(shown.require + 1);
    mTxtValue->text = "x" + Lumafen::NumberText::General(shown.rewardValue);
    mImgIcon->sprite = mDailyRewardDataSelect->GetBigIcon();
}

Routine DailyRewardPanel::IECountTime() {
    while (true) {
        const auto seconds = mDailyRewardGroup && mDailyRewardGroup->ClaimedDaily() ? mDailyRewardGroup->TimeCD() : 0;
        mTxtCountTime->text = seconds > 0 ? TimeHelper::FormatHHMMss(static_cast<double>(seconds), true) : "";
        co_await RealSeconds(COUNTDOWN_STEP);
    }
}

void DailyRewardPanel::BtnClaim_OnClick() {
    if (!isCanClaim)
        return;
    reward = mDailyRewardGroup->ClaimReward().value_or(RewardInfo());
    RefreshPanel();
    MainPanel::instance()->GameplayPanel()->CheckDailyRewardPopup();
    if (reward.IsHero() || reward.Type() == IDs::REWARD_TYPE_CHEST)
        StartReveal();
    else if (reward.IsCurrency(IDs::CURRENCY_GOLD) || reward.Type() == IDs::REWARD_TYPE_CASH_BY_MINUTES)
        ShowRewardBurst(reward, mImgIcon->Position(), true);
}

void DailyRewardPanel::BtnContinue_Pressed() {
    HideReveal();
}

} // namespace Pellbolt::UI
