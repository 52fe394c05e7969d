#pragma once

#include "game/state/rewards/RewardInfo.h"
#include "screens/common/PayOnce.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Image;
class Label;
class Skeleton;
} // namespace Engine

namespace Utilities {
class SimpleTMPButton;
}

namespace Pellbolt {
class InfoItemShopData;
class RewardView;
} // namespace Pellbolt

namespace Pellbolt::UI {

class RewardReveal;

// Offers one reward for a video, for gold or for nothing. Whoever opens it says which, and does the granting.
class PopupAskVideo : public PellboltBasePanel {
public:
    // The buttons on offer.
    enum Layout { VIDEO = 0, GOLD_OR_VIDEO = 1, GOLD_ONLY = 2, ROULETTE = 4 };
    // What is offered, which decides the video's placement.
    enum Tracking { CHICKEN, ONLINE_CASH, BOSS_TIME, RANDOM_BOOSTER, BOOSTER_DURATION };

    static PopupAskVideo& Build(Engine::Object& object);

    using PellboltBasePanel::Init;
    // `callBack` grants the reward, at most once. `callBackExitBox` runs on the way out, granted or not.
    void Init(int layout, const RewardInfo& reward, Engine::Action callBack, Engine::Action callBackExitBox, int gold,
              const std::string& title, int indexTracking, const std::string& nameTracking);
    bool Back() override;

    void BtnWatch_Pressed();
    void BtnGold_Click();
    void BtnClaim_Pressed();
    void BtnContinue_Pressed();

private:
    void BuildOffer(Engine::Object& body);
    void BuildButtons(Engine::Object& body);

    void ShowOffer();
    void ShowOfferLines();
    void ShowButtons();
    void ShowRouletteButtons();
    void ShowOnly(std::initializer_list<const Utilities::SimpleTMPButton*> shown);
    void ShowVideoWait();
    bool IsChickenCash() const;
    int VideosLeft() const;

    void OnStart() override;
    void OnUpdate() override;
    void BuyShopItem();
    void OnWatched();
    bool Grant();
    void OpenBox();
    void OnBoxOpened();
    void ShowEffectAfter(bool big);

    Engine::Label* mTXTitle = nullptr;
    Engine::Object* mRectBgClaimCash = nullptr;
    RewardView* mRewardView = nullptr;
    Engine::Label* mTxtClaimCash = nullptr;
    Engine::Label* mTxtNameClaimCash = nullptr;
    Engine::Object* mSpriteIconRdBooster = nullptr;
    Engine::Image* mSpriteIconQuayTime = nullptr; // the countdown's ring
    Engine::Skeleton* mBoosterAnimation = nullptr;
    Engine::Object* mEffectGroup = nullptr;
    Engine::Object* mFxPopupIdle = nullptr;
    Engine::Object* mFxPopupdOpen = nullptr;
    RewardReveal* mRewardHub = nullptr;

    Utilities::SimpleTMPButton* mBtnGold = nullptr;
    Utilities::SimpleTMPButton* mBtnWatch = nullptr;
    Engine::Skeleton* mBtnWatchModel = nullptr;
    Engine::Object* mImgIconWatch = nullptr;
    Engine::Object* mObjCy = nullptr; // the badge of videos left
    Engine::Label* mTxtCountClaim = nullptr;
    Utilities::SimpleTMPButton* mBtnWatchNormal = nullptr;
    Utilities::SimpleTMPButton* mBtnClaim = nullptr;
    Utilities::SimpleTMPButton* mBtnNoThanks = nullptr;

    int type = VIDEO;
    int mIndexTracking = CHICKEN;
    std::string mNameTracking;
    RewardInfo mReward;
    int goldBuy = 0;
    InfoItemShopData* mInfoItemShopData = nullptr;
    Engine::Action mCallBack;
    Engine::Action mCallBackExitBox;
    PayOnce<> mOffer;

    float mTimeHide = 1; // before the player may refuse a video
    float mCountTimeHide = 0;
    bool isShowBtn = false;
    float timeEnd = 7.5f; // before the roulette closes by itself
    float countTimeEnd = 0;
    bool isCountimeEnd = false;
};

} // namespace Pellbolt::UI
