#include "screens/main/battle_popups/SecondChancePanel.h"

#include "battle/controller/GameplayController.h"
#include "game/state/GameData.h"
#include "game/state/wallet/CurrenciesGroup.h"
#include "screens/common/Toast.h"
#include "screens/common/VideoOffer.h"
#include "screens/main/effects/UIFXManager.h"
#include "services/ads/AdManager.h"
#include "toolkit/widgets/JustButton.h"

namespace Pellbolt::UI {

void SecondChancePanel::OnStart() {
    mBtnGold->onClick.Add(this, &SecondChancePanel::BtnGold_Pressed);
    mBtnFree->onClick.Add(this, &SecondChancePanel::BtnFree_Pressed);
}

void SecondChancePanel::Init(HeroData& heroData) {
    mHeroData = &heroData;
    TrackVideoShown(AdManager::FROM_REVIVE);
}

void SecondChancePanel::BtnGold_Pressed() {
    if (!GameData::Instance()->CurrenciesGroup().PayGold(mGoldBuy)) {
        ShowToast(*mBtnGold, NOT_ENOUGH_GOLD);
        return;
    }
    UIFXManager::instance()->PlayPayByGoldFX(mBtnGold->Owner());
    Revive();
}

void SecondChancePanel::BtnFree_Pressed() {
    OfferTrackedVideo(*mBtnFree, AdManager::FROM_REVIVE, [this] { Revive(); });
}

void SecondChancePanel::Revive() {
    GameplayController::Instance()->RetrieveHero();
    Close();
}

} // namespace Pellbolt::UI
