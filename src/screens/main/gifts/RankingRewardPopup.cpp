/*
 * Leads the player from an offer to a reward in a cup. SetRewards stores the reward and plays the
 * cup in, a paid video opens it, and OnCupOpened grants the reward and reveals it. The lock set at
 * the start is lifted by the two buttons that close the popup, and Back then calls up the victory
 * popup.
 */
#include "screens/main/gifts/RankingRewardPopup.h"

#include "engine/skeleton/Skeleton.h"
#include "game/content/sound/SoundManager.h"
#include "game/state/GameState.h"
#include "screens/common/RewardReveal.h"
#include "screens/common/RewardWidgets.h"
#include "screens/common/VideoOffer.h"
#include "screens/main/hub/MainPanel.h"
#include "services/ads/AdManager.h"
#include "toolkit/widgets/SimpleTMPButton.h"

using namespace Engine;

namespace Pellbolt::UI {

void RankingRewardPopup::OnStart() {
    mBtnClaim->onClick.Add(this, &RankingRewardPopup::BtnClaim_Pressed);
    mBtnNoThanks->onClick.Add(this, &RankingRewardPopup::BtnNoThanks_Pressed);
    mRewardHub->mBtnContinue->onClick.Add(this, &RankingRewardPopup::BtnContinue_Pressed);
    mRewardHub->Follow(*mCupAnimation, [this] { OnCupOpened(); });
}

void RankingRewardPopup::SetRewards(const RewardInfo& pRewards, const std::string& pHeader,
                                    const std::string& pMessage) {
    mReward = {pRewards.Type(), pRewards.Id(), pRewards.Value()};
    mVideoReward.Offer();
    mTxtHeader->text = pHeader;
    mTxtInfo->text = pMessage;
    mDelay.Restart();
    // Enables the buttons again, which an earlier claim has left disabled.
    ShowOffer(true);
    mBtnNoThanks->SetActive(false);
    mRewardHub->Hide();
    mCupAnimation->SetActive(true);
    mCupAnimation->Play("come_in");
    mCupAnimation->Queue("idle", true);
    Lock(true);
}

void RankingRewardPopup::ShowOffer(bool open) {
    mBtnClaim->SetEnable(open);
    mBtnNoThanks->SetEnable(open);
    mBtnClaimAnimation->Play(open ? "high_light" : "disable", true);
    mEffectIdle->SetActive(open);
    mEffectOpen->SetActive(!open);
}

void RankingRewardPopup::OnUpdate() {
    // The button is still shown after a claim, but ShowOffer(false) has disabled it by then.
    mBtnNoThanks->SetActive(mDelay.IsOver());
    mEffectGroup->SetActive(IsOnTop());
}

void RankingRewardPopup::BtnClaim_Pressed() {
    OfferVideo(*mBtnClaim, AdManager::FROM_RANK, [this] { OnWatched(); });
}

void RankingRewardPopup::OnWatched() {
    // Taken before anything is paid, so a second callback for the same offer ends here.
    if (!mVideoReward.Take())
        return;
    // A popup that was closed before its video paid has no cup to open.
    if (!IsOnStack()) {
        // The const view keeps ClaimReward from being handed a modifiable mReward, which
        // BtnContinue_Pressed still reads for the burst.
        LogicAPI::ClaimReward(std::as_const(mReward));
        return;
    }
    ShowOffer(false);
    mCupAnimation->Play(RewardReveal::OPEN);
    SoundManager::Instance().PlaySFX(IDs::SOUND_UI_CHEST_OPEN, false);
}

void RankingRewardPopup::OnCupOpened() {
    mCupAnimation->SetActive(false);
    // The grant waits for the cup to open, because the reveal shows what ClaimReward returns.
    mRewardHub->Show(LogicAPI::ClaimReward(std::as_const(mReward)));
}

void RankingRewardPopup::BtnNoThanks_Pressed() {
    Lock(false);
    Back();
}

void RankingRewardPopup::BtnContinue_Pressed() {
    Lock(false);
    // A refused close shows no burst, since the popup is still there.
    if (Back())
        ShowRewardBurst(mReward, mRewardHub->mRewardIconHub->Position(), true);
}

bool RankingRewardPopup::Back() {
    if (!Close())
        return false;
    MainPanel::instance()->ShowVictoryPopup();
    return true;
}

} // namespace Pellbolt::UI
