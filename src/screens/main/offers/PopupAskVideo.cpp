/*
 * Runs the offer popup from the moment it is up until the reward has been paid and shown. The
 * buttons lead to a video, a gold payment or a free claim, and these go through Grant, which takes
 * the offer and runs the opener's callback. Online cash for a video is the exception, since the
 * shop item pays it out. A random booster then plays the chest animation, whose end brings up the
 * reward and the button that closes the popup. Updates drive the delayed refusal button, the
 * waiting time and the roulette's countdown.
 */
#include "screens/main/offers/PopupAskVideo.h"

#include "battle/controller/GameplayController.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "game/state/GameState.h"
#include "screens/common/RewardReveal.h"
#include "screens/common/RewardWidgets.h"
#include "screens/common/Toast.h"
#include "screens/common/VideoOffer.h"
#include "screens/main/effects/UIFXManager.h"
#include "services/ads/AdManager.h"
#include "toolkit/extensions/EventExtension.h"
#include "toolkit/widgets/SimpleTMPButton.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

// On top of the one that the opener grants.
constexpr int EXTRA_SHARES = 4;
constexpr Vec3 BELOW_THE_SCREEN{0, -20, 0};

// Online cash has no placement here, because its videos go through the shop item in BuyShopItem
// and not through OfferVideo.
std::string PlacementOf(int tracking) {
    switch (tracking) {
    case PopupAskVideo::CHICKEN:
        return AdManager::FROM_CHICKEN;
    case PopupAskVideo::BOSS_TIME:
        return AdManager::FROM_BOSS_TIME;
    case PopupAskVideo::RANDOM_BOOSTER:
        return AdManager::FROM_RANDOM_BOOSTER;
    case PopupAskVideo::BOOSTER_DURATION:
        return AdManager::FROM_BOOSTER_DURATION;
    default:
        return {};
    }
}

} // namespace

void PopupAskVideo::OnStart() {
    mBtnNoThanks->onClick.Add(this, &PopupAskVideo::BtnBack_Pressed);
    mBtnWatch->onClick.Add(this, &PopupAskVideo::BtnWatch_Pressed);
    // Both watch buttons share one handler, which finds out from mBtnWatch's active state which of
    // them is on show.
    mBtnWatchNormal->onClick.Add(this, &PopupAskVideo::BtnWatch_Pressed);
    mBtnGold->onClick.Add(this, &PopupAskVideo::BtnGold_Click);
    mBtnClaim->onClick.Add(this, &PopupAskVideo::BtnClaim_Pressed);
    mRewardHub->mBtnContinue->onClick.Add(this, &PopupAskVideo::BtnContinue_Pressed);
    mRewardHub->Follow(*mBoosterAnimation, [this] { OnBoxOpened(); });
}

void PopupAskVideo::OnUpdate() {
    mEffectGroup->SetActive(IsOnTop());
    // The refusal button comes up once mTimeHide has passed in real time. The flag makes this
    // happen once for each Init.
    if (type == VIDEO && !isShowBtn) {
        mCountTimeHide += Time::RealDelta();
        isShowBtn = mCountTimeHide >= mTimeHide;
        if (isShowBtn)
            mBtnNoThanks->SetActive(true);
    }
    // Repeated on each update, since the remaining wait on the button runs down.
    if (mIndexTracking == ONLINE_CASH)
        ShowVideoWait();
    if (isCountimeEnd) {
        // Held at zero so that the ring's fill cannot turn negative. With 3 of 7.5 seconds left
        // the ring is 0.4 full.
        countTimeEnd = std::max(countTimeEnd - Time::RealDelta(), 0.0f);
        mSpriteIconQuayTime->fillAmount = countTimeEnd / timeEnd;
        // Cleared before Back is called, so the countdown closes the popup only once.
        isCountimeEnd = countTimeEnd > 0;
        if (!isCountimeEnd)
            Back();
    }
}

bool PopupAskVideo::Back() {
    const bool closed = Close();
    if (IsChickenCash()) {
        // The chicken's cash is the player's however they leave; a video only multiplies it.
        if (Grant())
            ShowEffectAfter(false);
        return closed;
    }
    mOffer.Withdraw();
    // A copy, since it may open this popup anew.
    Utilities::Raise(Action(mCallBackExitBox));
    return closed;
}

// The single gate to mCallBack. Returns false if the offer can no longer be taken, and callers
// then skip what would follow a payout.
bool PopupAskVideo::Grant() {
    if (!mOffer.Take())
        return false;
    isCountimeEnd = false;
    // The callback is moved out of the member before it runs, so if it opens this popup anew, the
    // callback stored by that Init is kept.
    Utilities::Raise(std::exchange(mCallBack, {}));
    return true;
}

void PopupAskVideo::BtnWatch_Pressed() {
    if (!mOffer.IsOwed())
        return;
    if (mIndexTracking == ONLINE_CASH)
        BuyShopItem();
    else if (OfferVideo(*(mBtnWatch->IsActive() ? mBtnWatch : mBtnWatchNormal), PlacementOf(mIndexTracking),
                        [this] { OnWatched(); }))
        isCountimeEnd = false;
}

// Pays through the shop item and leaves mCallBack alone.
void PopupAskVideo::BuyShopItem() {
    InfoItemShopData& item = *mInfoItemShopData;
    const bool pricedInVideos = item.baseData().IsPricedInVideos();
    if (!item.CheckPayItemShop()) {
        // An item priced in gold can only lack gold. One priced in videos either has some left but
        // none ready, or has used them up.
        ShowToast(*mBtnWatch, !pricedInVideos ? NOT_ENOUGH_GOLD : VideosLeft() > 0 ? NO_ADS : "Wait tomorrow");
        return;
    }
    // A video grants the item by itself, once it has been watched.
    const bool paidAtOnce = !pricedInVideos || item.CountFreeClaim() > 0;
    if (item.PayItemShop() && paidAtOnce)
        item.ClaimReward(0);
    Back();
}

void PopupAskVideo::OnWatched() {
    if (!Grant())
        return;
    if (mIndexTracking == RANDOM_BOOSTER) {
        OpenBox();
        Lock(true);
        return;
    }
    // With a reward value of 30 the opener's callback stands for 30 and this adds 120, which makes
    // the x5 that the button promises.
    if (IsChickenCash())
        LogicAPI::ClaimReward(RewardInfo(mReward.Type(), mReward.Id(), mReward.Value() * EXTRA_SHARES));
    // For the chicken's cash Back calls Grant again, but the offer is taken by now, so there is
    // neither a second payout nor a small burst.
    Back();
    ShowEffectAfter(true);
}

void PopupAskVideo::BtnGold_Click() {
    if (!mOffer.IsOwed())
        return;
    // Payment comes before Grant, so a player who is short of gold keeps the offer and can still
    // choose another button.
    if (!GameData::Instance()->CurrenciesGroup().PayGold(goldBuy)) {
        ShowToast(*mBtnGold, NOT_ENOUGH_GOLD);
        return;
    }
    UIFXManager::instance()->PlayPayByGoldFX(mBtnGold->Owner());
    Grant();
    if (mIndexTracking == RANDOM_BOOSTER) {
        OpenBox();
        return;
    }
    Back();
    if (mIndexTracking == ONLINE_CASH)
        GameplayController::Instance()->SpawnCash();
    else
        ShowEffectAfter(true);
}

void PopupAskVideo::BtnClaim_Pressed() {
    if (!Grant())
        return;
    if (mIndexTracking == RANDOM_BOOSTER) {
        OpenBox();
        Lock(true);
    } else {
        ShowEffectAfter(false);
    }
    Back();
}

void PopupAskVideo::OpenBox() {
    mFxPopupIdle->SetActive(false);
    mFxPopupdOpen->SetActive(true);
    mSpriteIconQuayTime->SetActive(false);
    // In any layout: the button that unlocks the popup only comes with the end of this animation.
    mBoosterAnimation->SetActive(true);
    mBoosterAnimation->Play(RewardReveal::OPEN);
}

void PopupAskVideo::OnBoxOpened() {
    mSpriteIconRdBooster->SetActive(false);
    mBoosterAnimation->SetActive(false);
    mFxPopupdOpen->SetActive(false);
    mRewardHub->Show(mReward);
}

void PopupAskVideo::BtnContinue_Pressed() {
    // The lock set while the chest opened has to go before Back can close the popup.
    Lock(false);
    Back();
    ShowEffectAfter(true);
    if (mIndexTracking != RANDOM_BOOSTER || mReward.Type() != IDs::REWARD_TYPE_BOOSTERS)
        return;
    // The view may be null when the booster has none on the battle screen, and the icon then flies
    // off below the screen.
    const Component* view = GameplayController::Instance()->GetBoosterView(mReward.Id());
    UIFXManager::instance()->PlayFlyingIcon(*mRewardHub->mRewardIconHub, mReward.GetIcon(),
                                            view ? view->Position() : BELOW_THE_SCREEN);
}

void PopupAskVideo::ShowEffectAfter(bool big) {
    ShowRewardBurst(mReward, mRewardHub->mRewardIconHub->Position(), big);
}

} // namespace Pellbolt::UI
