/*
 * Runs one chest opening from start to end. Init stores the shop record and rewards and starts the
 * skeleton's animation; the animation's open event reaches CheckEvent, which fades in the reward
 * background, and the end of that fade calls EndActionOpen to show the prizes and offers. The flag
 * isShowText marks that last step, and until then the screen can't be left through Back. Since
 * Init may come in the middle of a run, it first ends what the last run left behind.
 */
#include "screens/meta/chest/OpenChestPanel.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/content/sound/SoundManager.h"
#include "game/state/GameState.h"
#include "game/state/wallet/CurrencyView.h"
#include "screens/common/RewardReveal.h"
#include "screens/meta/chest/PerkChest.h"
#include "toolkit/pools/ComponentExtension.h"
#include "toolkit/widgets/SimpleTMPButton.h"

using namespace Engine;
using namespace Utilities;

namespace Pellbolt::UI {
namespace {

constexpr double EFFECT_DELAY_SECONDS = 1;
constexpr float FADE_SECONDS = 1;

} // namespace

void OpenChestPanel::OnStart() {
    mBtnBack->onClick.Add(this, &OpenChestPanel::TapScreen_OnClick);
    mBtnBuy.button->onClick.Add(this, &OpenChestPanel::BuyOne_OnClick);
    mBtnBuyOneX10.button->onClick.Add(this, &OpenChestPanel::BuyOne_OnClick);
    mBtnFree.button->onClick.Add(this, &OpenChestPanel::BuyFree_OnClick);
    mBtnBuyX10.button->onClick.Add(this, &OpenChestPanel::Buy10Box_OnClick);
    mBtnKeyChest1.button->onClick.Add(this, &OpenChestPanel::ClaimByKey_OnClick);
    mBtnKeyChest2.button->onClick.Add(this, &OpenChestPanel::ClaimByKey_OnClick);
    mRewardHub->mBtnContinue->onClick.Add(this, &OpenChestPanel::BtnContinue_Pressed);
    skeltonGraphic->onEvent.Add(this, &OpenChestPanel::HandleAnimationStateEvent);
}

// The panel keeps the record's pointer and a pointer to its definition, so the record must outlive
// their use here. A null record returns before any of the stored fields change.
void OpenChestPanel::Init(int pIdChest, const std::vector<RewardInfo>& pRewardInfos,
                          InfoItemShopData* pInfoItemShopData) {
    mFxPopupdOpen->SetActive(false);
    if (!pInfoItemShopData) {
        Close();
        return;
    }
    SetActive(true);
    mInfoItemShopData = pInfoItemShopData;
    mItemDefinition = &pInfoItemShopData->baseData();
    mItemDefinitionLink = GameData::Instance()->ShopGroup().GetShopItem(mItemDefinition->linkId);
    mRewardInfos = pRewardInfos;
    mIdChest = pIdChest;
    isShowText = false;

    // A fade left from an earlier opening would otherwise finish during this one and reveal its
    // prizes too soon.
    mFade.Kill();
    mRewardHub->Hide();
    mObjImgX10->SetActive(false);
    mBtns->SetActive(false);
    mGoldView->Init(IDs::CURRENCY_GOLD);
    // Comes after the definitions are stored, which it reads to find the video item, and before
    // RefreshBtnFree, which needs the item it finds.
    FollowVideoItem();
    RefreshBtnFree();
    RefreshPanel();
}

void OpenChestPanel::RefreshPanel() {
    skeltonGraphic->SetActive(true);
    skeltonGraphic->SetSkin(mIdChest == IDs::CHEST_TYPE_1 ? mStrSkin1 : mStrSkin2);
    SetInfoSlot(static_cast<int>(mRewardInfos.size()));
    // Two or more rewards play the animation for ten; one, or an empty list, plays the single one.
    skeltonGraphic->Play(mRewardInfos.size() > 1 ? "open_x10" : "open_x1");
    // Without the stop, the delay of an earlier opening could switch the effect on too early in
    // this one.
    mEffectDelay.Stop();
    mEffectDelay = StartRoutine(IEShowEffect());
    SoundManager::Instance().PlaySFX(SoundIDs::SOUND_UI_CHEST_OPEN, true);
}

Routine OpenChestPanel::IEShowEffect() {
    co_await RealSeconds(EFFECT_DELAY_SECONDS);
    mFxPopupdOpen->SetActive(true);
}

// A lone reward takes anchor 0. Ten rewards take anchors 1 to 10, since first is 1 and i runs from
// 0 to 9. The loop also ends at the last anchor, so surplus rewards get no view.
void OpenChestPanel::SetInfoSlot(int length) {
    ComponentExtension::Free(mListPerkChest);
    // The first anchor is for a reward that comes alone.
    const int first = length == 1 ? 0 : 1;
    for (int i = 0; i < length && first + i < std::ssize(mListBone); ++i) {
        PerkChest& view = ComponentExtension::Obtain(mListPerkChest, *mListBone[first + i]);
        view.SetInfo(GameData::Instance()->HeroesGroup().GetInfoPerk(mRewardInfos[i].Id()));
        view.SetActive(true);
    }
    for (Object* anchor : mListBone)
        anchor->SetActive(false);
}

// Other animation events are ignored. The fade is slow at first: with the cubic ease, the alpha is
// about 0.125 after half of its second.
void OpenChestPanel::CheckEvent(const std::string& event) {
    if (event != mEventOpen)
        return;
    mRewardHub->SetActive(true);
    Image& ground = *mRewardHub->mRewardBackground;
    ground.color.a = 0;
    mFade =
        Tweens::Fade(ground, 1, FADE_SECONDS).SetEase(Ease::InCubic).RealTime().OnComplete([this] { EndActionOpen(); });
}

void OpenChestPanel::EndActionOpen() {
    isShowText = true;
    mBtns->SetActive(true);
    skeltonGraphic->SetActive(false);
    if (mRewardInfos.size() == 1) {
        mRewardHub->Show(mRewardInfos.front());
        mRewardHub->mBtnContinue->SetActive(false);
        return;
    }
    // Cards are switched both ways because they are reused. With three rewards, cards 0 to 2 are
    // filled and 3 to 9 are hidden, whatever the last opening showed.
    for (std::size_t i = 0; i < mRewardIconx10.size(); ++i) {
        const Cell& cell = mRewardIconx10[i];
        cell.icon->Owner().Parent()->SetActive(i < mRewardInfos.size());
        if (i < mRewardInfos.size()) {
            cell.icon->sprite = RewardReveal::PrizeIcon(mRewardInfos[i]);
            cell.quantity->text = LogicAPI::GetContentValueRewardShort(mRewardInfos[i]);
        }
    }
    mObjImgX10->SetActive(true);
}

// Claims a fresh reward built from the type, id and value, and shows what ClaimReward returns
// rather than the argument. Unlike the reveal of a lone reward, this one brings up the continue
// button.
void OpenChestPanel::CompleteOpenChest(const RewardInfo& reward) {
    mObjImgX10->SetActive(false);
    mRewardHub->SetActive(true);
    mRewardHub->Show(LogicAPI::ClaimReward(RewardInfo(reward.Type(), reward.Id(), reward.Value())));
    mRewardHub->mBtnContinue->SetActive(true);
}

void OpenChestPanel::BtnContinue_Pressed() {
    mRewardHub->Hide();
    mFxPopupdOpen->SetActive(false);
}

// The flag is tested first, so the base class isn't asked to close during the animation. The
// effect is switched off only once the base has agreed.
bool OpenChestPanel::Back() {
    if (!isShowText || !PellboltBasePanel::Back())
        return false;
    mFxPopupdOpen->SetActive(false);
    return true;
}

} // namespace Pellbolt::UI
