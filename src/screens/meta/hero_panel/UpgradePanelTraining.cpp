/*
 * Sells levels while the upgrade button is held, and keeps both buttons in step with the hero and
 * the cash. Pressing down buys at once and starts the repeats that OnUpdate makes at shrinking
 * intervals; letting go ends them. All of this shares mPress, which a new press resets. A short
 * tap that bought nothing for lack of cash leads to an offer instead.
 */
#include "battle/effects/ParticleMan.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/content/sound/SoundManager.h"
#include "game/content/texts/Localization.h"
#include "game/state/GameState.h"
#include "game/state/events/GameEvents.h"
#include "screens/common/Toast.h"
#include "screens/main/effects/UIFXManager.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/meta/hero_panel/HeroPanel.h"
#include "screens/meta/hero_panel/UpgradePanel.h"
#include "services/Config.h"
#include "toolkit/pools/ComponentExtension.h"
#include "toolkit/tutorial/HoledLayerMask.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr float REPEAT_SPEED_UP = 0.1f;
constexpr float FASTEST_REPEAT = 0.05f;
constexpr float LONGEST_TAP = 0.5f;
constexpr int TUTORIAL_LEVELS = 5;
constexpr int MOST_EFFECTS = 8;

// The offer to a player who is short of cash.
constexpr int OFFER_SHOP_ITEM = 10;
constexpr int OFFER_TYPE = 1;
constexpr int OFFER_GOLD = 10;
constexpr int OFFER_TITLE = 38;
constexpr int OFFER_TRACKING = 1;

void PlaySound(int id) {
    SoundManager::Instance().PlaySFX(id, false);
}

// A cost below a default BigNumberAlpha means that there is no next level to buy, which the button
// shows as MAX.
bool HasPrice(const HeroData& hero) {
    return hero.GetCostUpgrade().CompareTo(BigNumberAlpha()) >= 0;
}

bool CanAffordLevel(const HeroData& hero) {
    return GameData::Instance()->CurrenciesGroup().CanPayCash(hero.GetCostUpgrade());
}

} // namespace

void UpgradePanel::RefreshBtn() {
    ShowUpgradePrice();
    const bool canEvolve = mHeroData->CheckCanEvolve();
    mBtnEvolve->img()->sprite = canEvolve ? TheHeroPanel().SpriteBtnOrange() : TheHeroPanel().SpriteBtnGray();
    mObjCYEvole->SetActive(canEvolve);
    // Outside the tutorial the input mask has no use once evolving is impossible; within it the
    // mask has to stay.
    if (!canEvolve && !IsInTutorial())
        mInputMasker->Active(false);
}

void UpgradePanel::RefreshBtnUpgrade(const CurrencyChangedEvent& event) {
    // A hidden panel catches up in its next Init.
    if (event.id == IDs::CURRENCY_CASH && IsRunning())
        ShowUpgradePrice();
}

// A missing price wins over the level cap in the text. The button is green when there is a price,
// the cap is not reached and the cash suffices.
void UpgradePanel::ShowUpgradePrice() {
    const bool atCap = mHeroData->CheckCanEvolve();
    const bool possible = HasPrice(*mHeroData) && !atCap && CanAffordLevel(*mHeroData);
    if (!HasPrice(*mHeroData))
        mTxtBtnUpgrade->text = "MAX";
    else
        mTxtBtnUpgrade->text = atCap ? "Max Level" : "$" + mHeroData->GetCostUpgrade().GetKKKString();
    mBtnUpdate->img()->sprite = possible ? TheHeroPanel().SpriteBtnGreen() : TheHeroPanel().SpriteBtnGray();
    mObjCYUpgrade->SetActive(possible);
}

void UpgradePanel::OnBtnUpgrade_Down() {
    // Resets the whole press, so that the counts, the hold time and the repeat interval start
    // afresh.
    mPress = {.isUpdate = true};
    OnBtnUpdate_Click();
}

void UpgradePanel::OnUpdate() {
    if (!mPress.isUpdate)
        return;
    mPress.mCountTimeHold += Time::RealDelta();
    mPress.countTimeUpdate += Time::RealDelta();
    if (mPress.countTimeUpdate <= mPress.timeUpdate)
        return;
    // Keeps the overshoot: 0.32 seconds against an interval of 0.3 leave 0.02 for the next round.
    // The interval then drops to 0.2, 0.1 and at last 0.05. One frame buys at most one level.
    mPress.countTimeUpdate -= mPress.timeUpdate;
    mPress.timeUpdate = std::max(mPress.timeUpdate - REPEAT_SPEED_UP, FASTEST_REPEAT);
    OnBtnUpdate_Click();
}

void UpgradePanel::OnBtnUpgrade_Up() {
    // The level count and the hold time stay, as OnBtnUpgrade_Click judges the press by them.
    mPress.isUpdate = mPress.iShowPopup = mPress.isWarningMaxLevel = false;
}

void UpgradePanel::OnBtnUpdate_Click() {
    if (mHeroData->CheckCanEvolve()) {
        // A held button comes here again with each repeat, so the flag limits toast and sound to
        // one per press.
        if (!std::exchange(mPress.isWarningMaxLevel, true)) {
            ShowToast(*mBtnEvolve, "Max level reached!");
            PlaySound(IDs::SOUND_UI_BUTTON_INACTIVE);
        }
        return;
    }
    if (!mHeroData->UpgradeActive())
        return PlaySound(IDs::SOUND_UI_BUTTON_INACTIVE);
    ++mPress.mCountUpgrade;
    UIFXManager::instance()->PlayPayByCashFX(mBtnUpdate->Owner());
    // The increment stands first, so each level bought counts, in the tutorial or not. From the
    // fifth on, the tutorial points at the back button.
    if (++mCountClickTutorialUpgrade >= TUTORIAL_LEVELS && IsInTutorial())
        PointAt(*TheHeroPanel().btnBack, true);
    PlaySound(IDs::SOUND_UI_UPGRADE);
}

void UpgradePanel::OnBtnUpgrade_Click() {
    // A tap is in vain if it bought no level, lasted half a second at most and has not opened the
    // offer yet.
    const bool vainTap = mPress.mCountUpgrade == 0 && mPress.mCountTimeHold <= LONGEST_TAP && !mPress.iShowPopup;
    if (!vainTap || mHeroData->CheckCanEvolve() || !HasPrice(*mHeroData) || CanAffordLevel(*mHeroData))
        return;
    const ShopItemDefinition* item = GameData::Instance()->ShopGroup().GetShopItem(OFFER_SHOP_ITEM);
    if (!item || item->rewardTypes.empty())
        return;
    const RewardInfo reward(item->rewardTypes.front(), item->FirstRewardId(), item->FirstRewardValue());
    mPress.iShowPopup = true;
    TheHeroPanel().Back();
    // Both callbacks hold copies, the reward and the hero's id, so they do not depend on what this
    // panel shows by then.
    MainPanel::instance()->ShowPopupAskVideo(
        OFFER_TYPE, reward, [reward] { LogicAPI::ClaimReward(reward); },
        [id = mHeroData->baseData().id] { MainPanel::instance()->ShowHeroPanel(id); }, OFFER_GOLD,
        Localization::Get(OFFER_TITLE), OFFER_TRACKING, "");
}

void UpgradePanel::UpgradeHeroShowStat() {
    // Levels bought elsewhere would pile their effects up for the next opening.
    if (!IsRunning())
        return;
    ParticleMan& effect = Utilities::ComponentExtension::Obtain(mFXUpLevelsPool, *mFxAddGroup, MOST_EFFECTS);
    // An effect that is still playing is switched off first, so PlayAt finds it inactive.
    effect.SetActive(false);
    effect.PlayAt(mFxAddGroup->Position());

    const Pellbolt::HeroData& hero = *mHeroData;
    // The level has already risen here: at level 12 the texts show the stats of 12 minus those of
    // 11.
    const int before = hero.Level() - 1;
    mGainTexts.AddStatMore("Atk +" + (hero.GetAtk() - hero.GetAtk(before)).GetKKKString());
    mGainTexts.AddStatMore("Hp +" + (hero.GetHp() - hero.GetHp(before)).GetKKKString());
}

void UpgradePanel::OnBtnEvolve_Click() {
    if (!mHeroData->CheckCanEvolve()) {
        ShowToast(*mBtnEvolve, "Need Level " + std::to_string(Config::LEVEL_CAN_EVOLVE(mHeroData->Evolve())));
        return PlaySound(IDs::SOUND_UI_BUTTON_INACTIVE);
    }
    TheHeroPanel().ShowEvolvePanel(*mHeroData);
    mInputMasker->Active(false);
    PlaySound(IDs::SOUND_UI_BUTTON_CLICK);
}

} // namespace Pellbolt::UI
