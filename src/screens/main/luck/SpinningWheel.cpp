/*
 * Takes the lucky wheel from the press of the button to the payout. A free spin starts the turn at
 * once, while otherwise a video is offered first. Two timers in OnUpdate, idle while negative,
 * then lead through the turn and the display of the result. The prize is owed from the start of
 * the turn, and whichever comes first of the result code and the player's leaving grants it.
 */
#include "screens/main/luck/SpinningWheel.h"

#include "core/hub/LmGame.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Label.h"
#include "game/content/registry/AssetsCollection.h"
#include "game/state/GameState.h"
#include "game/state/events/PlayerLeavingEvent.h"
#include "screens/common/Celebration.h"
#include "screens/common/LuckyPrize.h"
#include "screens/common/RewardReveal.h"
#include "screens/common/RewardWidgets.h"
#include "screens/common/VideoOffer.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/main/hud/GameplayPanel.h"
#include "services/ads/AdManager.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr float RESULT_SECONDS = 2;
constexpr int FLIGHT_PER_GOLD = 100;

bool IsCashByFloor(const RewardInfo& reward) {
    return reward.Type() == IDs::REWARD_TYPE_CASH_BY_FLOOR;
}

bool IsMoney(const RewardInfo& reward) {
    return IsCashByFloor(reward) || reward.Type() == IDs::REWARD_TYPE_CURRENCY;
}

// Cash by floor has its amount worked out by LuckyCash; other money shows its stored value.
std::string AmountText(const RewardInfo& money) {
    return "x" + (IsCashByFloor(money) ? LuckyCash(money) : BigNumberAlpha(money.Value())).GetKKKString();
}

} // namespace

WheelData& SpinningWheel::wheelData() {
    return GameData::Instance()->WheelData();
}

void SpinningWheel::Init() {
    PellboltBasePanel::Init();
    const auto& prizes = wheelData().WheelRewards();
    // Stops at the shorter list, so neither is read past its end. The icons need no check of their
    // own, since BuildDisc adds one along with each text.
    for (std::size_t sector = 0; sector < std::min(mListTxtValue.size(), prizes.size()); ++sector) {
        const RewardInfo reward = prizes[sector].GetReward();
        const bool isCash = IsCashByFloor(reward);
        Image& icon = *mListImgIcon[sector];
        icon.sprite = isCash ? sprCoin : reward.IsCurrency(IDs::CURRENCY_GOLD) ? sprGem : reward.GetIcon();
        icon.SetNativeSize();
        mListTxtValue[sector]->text = isCash ? AmountText(reward) : reward.GetShortDescription();
    }
    // The disc is turned back before CheckLight, which reads its angle to pick the lit sector.
    mContent->SetRotation(0);
    CheckLight();
    mAnimWheel->Play("idle", true);
    initialized = true;
}

void SpinningWheel::OnEnabled() {
    PellboltBasePanel::OnEnabled();
    TrackVideoShown(AdManager::FROM_SPIN);
    ResultDisplay().SetActive(false);
}

void SpinningWheel::OnStart() {
    mBtnSpin->onClick.Add(this, &SpinningWheel::BtnSpin_Pressed);
    Lumafen::LmGame::AddListener<PlayerLeavingEvent>(this, &SpinningWheel::OnPlayerLeaving);
}

void SpinningWheel::OnUpdate() {
    // Asked every frame, so the video icon also goes away when a free spin comes back while the
    // panel is open.
    imgAds->SetActive(!wheelData().FreeSpin());
    // The curve gets the share of the time gone by: 2.5 of 10 seconds is 0.25. The last frame goes
    // to Stop, which sets the end angle exactly.
    if (mTimer >= 0) {
        mTimer += Time::RealDelta();
        if (mTimer < TOTAL_TIME)
            Turn(mAnimWheelCurve.Evaluate(mTimer / TOTAL_TIME));
        else
            Stop();
    }
    // Started by ShowResult. It stays idle for a hero, who is shown in a separate popup.
    if (offReward >= 0) {
        offReward += Time::RealDelta();
        if (offReward > RESULT_SECONDS)
            FinishResult();
    }
}

void SpinningWheel::BtnSpin_Pressed() {
    ResultDisplay().SetActive(false);
    if (IsLock())
        return;
    if (wheelData().FreeSpin()) {
        Spin();
        MainPanel::instance()->GameplayPanel()->ShowCountWheel(0);
    } else {
        OfferTrackedVideo(*mBtnSpin, AdManager::FROM_SPIN, [this] { OnRewardedAdCompleted(); });
    }
}

void SpinningWheel::Spin() {
    StartTurn(wheelData().FreeSpin());
}

void SpinningWheel::OnRewardedAdCompleted() {
    StartTurn(false);
}

void SpinningWheel::ShowResult() {
    // Money is paid as it flies off; anything else has to be granted before it has a name.
    if (!IsMoney(rewardInfo))
        Grant();
    // Tested after Grant, which may replace the drawn reward with another; what follows has to
    // describe the prize as granted.
    if (rewardInfo.IsHero()) {
        MainPanel::instance()->ShowRewardHeroPopup(rewardInfo, false, false);
        // FinishResult does not run for a hero, so the buttons have to come back here.
        SetBusy(false);
        return;
    }
    mImgIconReward->sprite = RewardReveal::PrizeIcon(rewardInfo);
    mImgIcon->SetActive(IsMoney(rewardInfo));
    mImgIcon->sprite = AssetsCollection::instance().GetCurrencyIcon(IsCashByFloor(rewardInfo) ? IDs::CURRENCY_CASH
                                                                                              : IDs::CURRENCY_GOLD);
    txtValue->text = IsMoney(rewardInfo) ? AmountText(rewardInfo) : rewardInfo.GetName();
    ResultDisplay().SetActive(true);
    Bubble(mImgIconReward->Owner());
    offReward = 0;
}

void SpinningWheel::FinishResult() {
    ResultDisplay().SetActive(false);
    offReward = IDLE;
    SetBusy(false);
    // Pays money only, and only if the player's leaving has not done so already; other prizes were
    // granted in ShowResult. The flight below is shown in either case.
    Grant();
    const Vec3 start = WithZ(mImgIconReward->Position().XY());
    if (IsCashByFloor(rewardInfo))
        FlyCash(start, LuckyCash(rewardInfo).ToInt());
    else if (IsMoney(rewardInfo))
        FlyGold(start, rewardInfo.Value() * FLIGHT_PER_GOLD);
}

void SpinningWheel::Grant() {
    // Take succeeds once per Offer, so further calls leave both the prize and rewardInfo as they
    // are.
    if (mPrizeOwed.Take())
        rewardInfo = GrantLuckyPrize(rewardInfo);
}

// Hiding the buttons is not enough, as Spin and OnRewardedAdCompleted can be called without them;
// StartTurn tests the lock and turns such calls away.
void SpinningWheel::SetBusy(bool busy) {
    btnBack->SetActive(!busy);
    mBtnSpin->SetActive(!busy);
    Lock(busy);
}

Object& SpinningWheel::ResultDisplay() const {
    // BuildResult puts the icon directly into the result group, so its parent is the whole
    // display. With another group in between, only a part would be shown and hidden.
    return *mImgIconReward->Owner().Parent();
}

} // namespace Pellbolt::UI
