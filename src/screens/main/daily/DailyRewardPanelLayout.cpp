/*
 * Builds the object tree of the daily gift panel and keeps pointers to the parts that other
 * methods fill, show and hide. Build lays out the page first and then calls BuildReveal, which
 * adds the reveal in two sets: parts under mRewardHub, which vanish with it, and a gift box with
 * its burst and reward reveal, which hang directly on the panel's owner. Labels and icons that
 * depend on the reward start empty.
 */
#include "game/state/constants/IDs.h"
#include "game/state/rewards/RewardViewer.h"
#include "screens/common/Balances.h"
#include "screens/common/Celebration.h"
#include "screens/common/HeroModel.h"
#include "screens/common/RewardReveal.h"
#include "screens/main/daily/DailyRewardPanel.h"
#include "screens/main/daily/ItemInfoDailyReward.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

constexpr float LID_OPENS_AFTER = 0.7f;
constexpr Color NIGHT = SHADE.WithAlpha(1);

// Serves as the factory for the cells of mChestRewardHub. RevealHoard fills the cells through
// InitShort, so icon and quantity are left blank here.
RewardViewer& BuildHoardView(Object& object) {
    object.SetSize({260, 240});
    auto& view = object.Add<RewardViewer>();
    view.mImgIcon = &AddIcon(object, {}, At(0, 26, 170, 170));
    view.mTxtQuantity = &AddLabel(object, "", Across(Anchor::BOTTOM, 30, 52));
    return view;
}

} // namespace

DailyRewardPanel& DailyRewardPanel::Build(Object& object) {
    auto& panel = object.Add<DailyRewardPanel>();
    panel.btnBack = AddPage(object, "DAILY GIFT", "btnBack").close;
    panel.mGoldView = &AddCurrencyView(object, IDs::CURRENCY_GOLD, At(Anchor::TOP_RIGHT, -140, -62, 224, 56));

    AddHalo(object, At(0, 300, 560, 560));
    panel.mTxtTitle = &AddRibbon(object, "", At(0, 560, 440, 104), "ribbon_blue");
    panel.mImgIcon = &AddIcon(object, {}, At(0, 310, 280, 280));
    Hover(panel.mImgIcon->Owner());
    panel.mTxtValue = &AddLabel(object, "", At(0, 110, 400, 76), NUMBER.Sized(60));

    // Four cells of 152 with three gaps of 14 take 650 of the well's width of 690.
    panel.mRectListContainer = &AddGrid(AddPanel(object, "well", At(0, -190, 690, 430)), Fill(), 4, 14);
    panel.mListItemInfoReward = {&panel.mRectListContainer->Spawn("Day", &ItemInfoDailyReward::Build)};
    auto& claim = AddButton(object, "mBtnClaim", "Claim", At(0, -520, 380, 116));
    panel.mBtnClaim = &claim;
    panel.mTxtBtnClaim = claim.label();
    panel.mTxtCountTime = &AddLabel(object, "", At(0, -624, 400, 52), HEADING.Tinted(SKY));
    panel.BuildReveal();
    return panel;
}

void DailyRewardPanel::BuildReveal() {
    Object& hub = AddGroup(Owner(), "mRewardHub");
    mRewardHub = &hub;
    mRewardBackground = &AddShade(hub, NIGHT);
    mChestRewardBackground = &AddPicture(hub, "reveal_ground", At(0, 60, 640, 600));
    mChestAnimation = &AddFigure(hub, "item_chest_SkeletonData", At(0, -140), 1.5f);
    mChestRewardOpenFx = &AddStarBurst(hub, At(0, 40), LID_OPENS_AFTER);

    // Halo, hero and confetti share one group so that RevealHero can show them with a single call.
    mFxHeroUnlocked = &AddGroup(hub, "mFxHeroUnlocked");
    AddHalo(*mFxHeroUnlocked, At(0, 60, 700, 700), SKY);
    mHeroAnimation = &AddHeroOnPedestal(*mFxHeroUnlocked, At(0, -130), 1.6f);
    AddConfetti(*mFxHeroUnlocked, At(0, 100));
    mChestRewardHub = &AddGrid(hub, At(0, 60, 600, 560), 2);
    mChestRewardViewGroup = {&mChestRewardHub->Spawn("Reward", &BuildHoardView)};

    mResult = &AddGroup(hub, "Result");
    mTxtHeader = &AddRibbon(*mResult, "", At(0, 540, 560, 104));
    mTxtRewardName = &AddLabel(*mResult, "", At(0, 420, 600, 70), TITLE.Sized(56).Tinted(GOLD));
    mTxtRewardRarity = &AddLabel(*mResult, "", At(0, -300, 600, 60), TITLE);
    mBtnContinue = &AddButton(*mResult, "mBtnContinue", "Continue", At(0, -450, 340, 108));

    // These three stay outside mRewardHub because OnOpenGear plays the box without activating the
    // hub.
    mBoosterAnimation = &AddFigure(Owner(), "gift_box", At(0, 140), 1.4f);
    mFxPopupdOpen = &AddStarBurst(Owner(), At(0, 300), LID_OPENS_AFTER);
    mBoosterReveal = &AddRewardReveal(Owner(), Fill(-12));
    // Has to come last, since HideReveal dereferences the pointers assigned above.
    HideReveal();
}

} // namespace Pellbolt::UI
