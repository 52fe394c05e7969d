/*
 * Handles the offer side of the evolution screen: it previews the hero's next evolution and takes
 * payment in gold or by video. Both ways of paying end in CompleEvole, which starts the reveal.
 * Init clears an earlier reveal before it shows another hero.
 */
#include "screens/meta/evolve/EvolvePanel.h"

#include "battle/effects/ParticleMan.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/state/GameState.h"
#include "game/state/constants/Constants.h"
#include "screens/common/HeroModel.h"
#include "screens/common/Toast.h"
#include "screens/common/VideoOffer.h"
#include "screens/main/effects/UIFXManager.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/main/hud/GameplayPanel.h"
#include "screens/meta/hero_panel/HeroPanel.h"
#include "screens/meta/hero_widgets/HeroPoser.h"
#include "screens/meta/hero_widgets/LevelBar.h"
#include "services/ads/AdManager.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;

namespace Pellbolt::UI {

void EvolvePanel::OnStart() {
    mBtnEvolve->onClick.Add(this, &EvolvePanel::OnBtnEvolve_Click);
    mBtnAdsEvolve->onClick.Add(this, &EvolvePanel::OnBtnAdsEvolve_Click);
    mBtnContinue->onClick.Add(this, &EvolvePanel::BtnBack_Pressed);
}

// RefreshPanel reads mHeroData, so the hero must be stored before it is called.
void EvolvePanel::Init(Pellbolt::HeroData& pHeroData) {
    ResetReveal();
    EnableButtons(true);
    mHeroData = &pHeroData;
    RefreshPanel();
    MainPanel::instance()->GameplayPanel()->HideTutorial();
}

bool EvolvePanel::Back() {
    mEvolveEffect->Stop();
    return PellboltBasePanel::Back();
}

void EvolvePanel::EnableButtons(bool enabled) {
    mBtnAdsEvolve->interactable = mBtnEvolve->interactable = enabled;
    mBtnAdsEvolveModel->Play(enabled ? "high_light" : "disable", true);
    mBtnEvolve->img()->sprite = enabled ? TheHeroPanel().SpriteBtnGreen() : TheHeroPanel().SpriteBtnGray();
}

// All figures describe the evolution on offer, one above the hero's present one; nothing on the
// hero is changed here.
void EvolvePanel::RefreshPanel() {
    const int next = mHeroData->Evolve() + 1;
    hpBig = "+" + mHeroData->GetHpMore(1, mHeroData->EvolveSum() + 1).GetKKKString();
    atkBig = "+" + mHeroData->GetAtkMore(1, mHeroData->EvolveSum() + 1).GetKKKString();

    mTxtBtnEvolve->text = mHeroData->GetCostEvolve().GetString();
    mWeapons.Show(*mHeroData, true);
    mLevelBar->SetInfo(1, next, true);
    mStats.Show({{"Base HP", hpBig}, {"Base Dmg", atkBig}, {"Cash Earned", "+" + std::to_string(CASH_PERCENT) + "%"}});
    // The quotient and remainder are each raised by one. If STAR_HERO_MAX were 5, a next value of
    // 7 would pass 2 and 3.
    mStars.Show(next / Constants::STAR_HERO_MAX + 1, next % Constants::STAR_HERO_MAX + 1, true);
    ShowModel();
}

void EvolvePanel::ShowModel() {
    // The idle animation is played only if Dress succeeds.
    if (Dress(*mSkeletonHero, *mHeroData, mHeroData->GetSkinName()))
        mSkeletonHero->Play(HeroPoser::idle1, true);
}

void EvolvePanel::OnBtnEvolve_Click() {
    // This call makes the evolution itself, so a false result must return before the payment
    // effect and the reveal.
    if (!mHeroData->EvolveActive(false))
        return ShowToast(*mBtnEvolve, NOT_ENOUGH_GOLD);
    UIFXManager::instance()->PlayPayByGoldFX(mBtnEvolve->Owner());
    CompleEvole();
}

void EvolvePanel::OnBtnAdsEvolve_Click() {
    // The hero is captured by value, so the video evolves the one it was watched for. EvolveActive
    // stands first in the condition and runs even if the panel has moved on; the later tests
    // decide only about the reveal.
    OfferVideo(*mBtnAdsEvolve, AdManager::FROM_EVOLVE, [this, hero = mHeroData] {
        // The player may have moved on before the video paid.
        if (hero->EvolveActive(true) && hero == mHeroData && IsOnStack())
            CompleEvole();
    });
}

} // namespace Pellbolt::UI
