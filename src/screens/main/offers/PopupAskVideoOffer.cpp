/*
 * Fills the offer popup for one opening: which reward it shows, which words it uses and which
 * buttons it has. Init stores the offer and resets the timers, then ShowOffer sets up the picture
 * and text and ShowButtons the buttons. Both read the stored fields, so these must be set first.
 * ShowButtons works from the general case to the special ones, and a later ShowOnly replaces the
 * choice of an earlier one. ShowVideoWait is also called on each update to keep the online cash
 * button current.
 */
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/state/GameState.h"
#include "screens/common/RewardReveal.h"
#include "screens/common/RewardWidgets.h"
#include "screens/main/offers/PopupAskVideo.h"
#include "toolkit/text/TimeHelper.h"
#include "toolkit/widgets/SimpleTMPButton.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;
using namespace Utilities;

namespace Pellbolt::UI {
namespace {

constexpr int ONLINE_CASH_ITEM = 10;
constexpr int ONLINE_CASH_MINUTES = 10;
constexpr float GOLD_BUTTON_WIDTH = 232;
constexpr float LONG_GOLD_BUTTON_WIDTH = 292;

// Where the offer's ground and its main line lie.
struct Ground {
    // Height of the ground's centre in the frame. The line's height below is measured within the
    // ground instead.
    float y;
    Vec2 size;
    float lineY;
};
constexpr Ground OFFER_GROUND{57.87f, {537, 440.36f}, -156.03f};
constexpr Ground ROULETTE_GROUND{40.3f, {537, 483.3f}, -170};

// The minutes are only printed. The amount of cash comes from the reward's id and value, so the
// caller has to pass minutes that suit the reward.
std::string OnlineCashLine(int minutes, const RewardInfo& reward) {
    return fmt::format("{} Minutes Online Cash: <#00FF30>${}", minutes,
                       LogicAPI::GetCashFromFloor(reward.Id(), static_cast<float>(reward.Value())).GetKKKString());
}

// The type of a booster that is bought for good; 0 for any other reward.
int PermanentBoosterType(const RewardInfo& reward) {
    // A booster counts as bought for good only with a value of exactly 1 and an id that is not
    // negative. An id that the shop does not know gives 0 as well.
    if (reward.Type() != IDs::REWARD_TYPE_BOOSTERS || reward.Value() != 1 || reward.Id() < 0)
        return 0;
    const BoosterDefinition* booster = GameData::Instance()->ShopGroup().GetBooster(reward.Id());
    return booster ? booster->type : 0;
}

} // namespace

void PopupAskVideo::Init(int layout, const RewardInfo& reward, Action callBack, Action callBackExitBox, int gold,
                         const std::string& title, int indexTracking, const std::string& nameTracking) {
    type = layout;
    mReward = reward;
    mCallBack = std::move(callBack);
    mCallBackExitBox = std::move(callBackExitBox);
    goldBuy = gold;
    mTXTitle->text = title;
    mIndexTracking = indexTracking;
    mNameTracking = nameTracking;
    // Fetched whatever is on offer, and before ShowButtons, since VideosLeft reads through this
    // pointer.
    mInfoItemShopData = GameData::Instance()->ShopGroup().GetItemShopData(ONLINE_CASH_ITEM);

    // Makes the offer open again, so that Grant can succeed once for this opening.
    mOffer.Offer();
    isShowBtn = false;
    mCountTimeHide = 0;
    // Only the roulette counts down. The flag says that the countdown is running, not that it has
    // ended.
    isCountimeEnd = type == ROULETTE;
    countTimeEnd = timeEnd;
    // The popup is reused, so a lock from an earlier chest must not carry over.
    Lock(false);
    ShowOffer();
    ShowButtons();
}

void PopupAskVideo::ShowOffer() {
    const bool roulette = type == ROULETTE;
    mRewardHub->Hide();
    mFxPopupIdle->SetActive(true);
    mFxPopupdOpen->SetActive(false);
    mRewardView->SetActive(!roulette);
    mRewardView->Init(mReward);
    // A quantity of one goes without saying, so its label is hidden.
    mRewardView->TxtQuantity()->SetActive(mReward.Value() != 1);
    mSpriteIconRdBooster->SetActive(roulette);
    mSpriteIconQuayTime->SetActive(roulette);
    mSpriteIconQuayTime->fillAmount = 1;
    mBoosterAnimation->SetActive(roulette);
    mBoosterAnimation->Play("come_in");
    // Follows the entrance and then loops until OpenBox plays the opening.
    mBoosterAnimation->Queue("idle", true);

    const Ground& ground = roulette ? ROULETTE_GROUND : OFFER_GROUND;
    mRectBgClaimCash->Place(Anchor::CENTER, {0, ground.y}, ground.size);
    // Only the height changes, so the sideways place set at layout time stays.
    mTxtClaimCash->Owner().SetOffset(WithY(mTxtClaimCash->Owner().Offset(), ground.lineY));
    ShowOfferLines();
}

// The first match wins. Permanent boosters are tested before the general case at the end, which
// would otherwise describe them by their plain name and description.
void PopupAskVideo::ShowOfferLines() {
    const auto say = [this](std::string line, std::string name = {}) {
        mTxtClaimCash->text = std::move(line);
        mTxtNameClaimCash->text = std::move(name);
    };
    if (type == ROULETTE)
        say("Big Boss Incoming! Would You Like a Random Booster?");
    else if (mIndexTracking == ONLINE_CASH)
        say(OnlineCashLine(ONLINE_CASH_MINUTES, mReward), "Pile of Cash");
    else if (PermanentBoosterType(mReward) == IDs::BOOSTER_TYPE_BOSS_TIME)
        say("Wanna Make Boss Lifetime x2 Longer ?");
    else if (PermanentBoosterType(mReward) == IDs::BOOSTER_TYPE_BOOSTER_DURATION)
        say("Wanna Make Booster Duration x2 Longer ?");
    else if (mReward.Type() == IDs::REWARD_TYPE_CASH_BY_MINUTES)
        say(OnlineCashLine(mReward.Value(), mReward), "Pile of Cash");
    else if (mReward.IsCurrency(IDs::CURRENCY_GOLD))
        say(fmt::format("You'll Receive: <#E8CC00>x{}", mReward.Value()), "Pile of Gold");
    else
        say(mReward.GetDescription(), mReward.GetName());
}

// The labels get their usual words first, because ShowRouletteButtons and ShowVideoWait replace
// some of them afterwards.
void PopupAskVideo::ShowButtons() {
    const bool isLong = mIndexTracking == BOSS_TIME || mIndexTracking == BOOSTER_DURATION;
    mBtnGold->Owner().SetSizeDelta(
        WithX(mBtnGold->Owner().SizeDelta(), isLong ? LONG_GOLD_BUTTON_WIDTH : GOLD_BUTTON_WIDTH));
    mBtnGold->labelTMP()->text = std::to_string(goldBuy);
    mBtnWatch->labelTMP()->text = IsChickenCash() ? "Collect x5" : "Claim";
    mBtnNoThanks->labelTMP()->text = IsChickenCash() ? "Collect" : "No, Thanks";
    mBtnClaim->labelTMP()->text = "Claim";
    mBtnWatchModel->Play("high_light", true);
    mImgIconWatch->SetActive(true);
    // A plain video offer has no close button at first sight. Its way out is mBtnNoThanks, which
    // OnUpdate shows after a delay.
    btnBack->SetActive(type != VIDEO);

    if (type == ROULETTE)
        ShowRouletteButtons();
    else if (IsChickenCash())
        ShowOnly({mBtnWatch, mBtnNoThanks});
    else if (type == VIDEO)
        ShowOnly({mBtnWatch});
    else
        ShowOnly({mBtnGold, type == GOLD_OR_VIDEO ? mBtnWatchNormal : nullptr});

    mObjCy->SetActive(mIndexTracking == ONLINE_CASH && VideosLeft() > 0);
    // Overrides the choice above, so online cash has both gold and video whatever the layout.
    if (mIndexTracking == ONLINE_CASH) {
        ShowOnly({mBtnGold, mBtnWatch});
        mTxtCountClaim->text = std::to_string(VideosLeft());
        ShowVideoWait();
    }
    const GameData& game = *GameData::Instance();
    // Comes last to win over the branches above: until the first chicken is unlocked and its
    // tutorial done, the player can only claim.
    if (mIndexTracking == CHICKEN &&
        !(game.ChickenData().UnlockedFirstChicken() && game.TutorialsGroup().TutChickenDone()))
        ShowOnly({mBtnClaim});
}

// The first spin is on the house.
void PopupAskVideo::ShowRouletteButtons() {
    ShopData& shop = GameData::Instance()->ShopGroup();
    if (shop.UnlockedFirstRandomBoost()) {
        ShowOnly({mBtnGold, mBtnWatch});
        mBtnWatch->labelTMP()->text = "Free";
    } else {
        ShowOnly({mBtnClaim, mBtnNoThanks});
        mBtnClaim->labelTMP()->text = "Yeah";
    }
    // Recorded after the check, so this opening is still free and the next one asks for gold or a
    // video. Showing the offer is enough to use it up.
    shop.UnlockFirstRandomBoost();
}

// Goes through all five buttons, so those not named are hidden and nothing is left over from an
// earlier opening.
void PopupAskVideo::ShowOnly(std::initializer_list<const SimpleTMPButton*> shown) {
    for (SimpleTMPButton* button : {mBtnGold, mBtnWatch, mBtnWatchNormal, mBtnClaim, mBtnNoThanks})
        button->SetActive(std::ranges::count(shown, button) > 0);
}

void PopupAskVideo::ShowVideoWait() {
    // The delay matters only while videos are left. Without any, the wait is zero and the disabled
    // look comes from the count.
    const auto wait = static_cast<double>(VideosLeft() > 0 ? mInfoItemShopData->TimeDelay() : 0);
    mBtnWatch->labelTMP()->text = wait > 0 ? "Wait...(" + TimeHelper::FormatHHMMss(wait, false) + ")" : "Free";
    mImgIconWatch->SetActive(wait <= 0);
    // The animation is started only when it differs from the current one. As this runs on each
    // update, playing it regardless would keep it at its first frame.
    if (const char* mood = wait > 0 || VideosLeft() <= 0 ? "disable" : "high_light";
        mBtnWatchModel->AnimationName() != mood)
        mBtnWatchModel->Play(mood, true);
}

// Chicken offers with another kind of reward are not included and follow the ordinary rules for
// closing and refusing.
bool PopupAskVideo::IsChickenCash() const {
    return mIndexTracking == CHICKEN && IsCash(mReward);
}

// The item's price is read as a number of videos: a price of 5 with 2 watched leaves 3. Callers
// test for more than zero, so a result below that also counts as none left.
int PopupAskVideo::VideosLeft() const {
    return static_cast<int>(mInfoItemShopData->baseData().price) - mInfoItemShopData->CountWatch();
}

} // namespace Pellbolt::UI
