/*
 * Shows hints and offers a short while after they are asked for. The fight may have changed during
 * the wait, so what a hint depends on is checked after it where needed.
 */
#include "battle/controller/GameplayController.h"
#include "battle/heroes/HeroControl.h"
#include "battle/ports/BattleScreens.h"
#include "game/state/GameState.h"
#include "game/state/constants/Constants.h"

using namespace Engine;
using namespace Pellbolt;

namespace {

constexpr float ADD_HERO_HINT_DELAY = 1;
constexpr float TAP_HINT_DELAY = 0.6f;
constexpr float BOOSTER_OFFER_DELAY = 0.7f;
constexpr float BOSS_TIME_OFFER_DELAY = 0.14f;

} // namespace

void GameplayController::ShowTutorialAddHero() {
    // AddBoss calls StartAddHeroTutorial directly, because its boss is not set yet at that point
    // and this check would fail.
    if (GameData::Instance()->TutorialsGroup().IsInAddHero() && mBoss)
        StartAddHeroTutorial();
}

void GameplayController::StartAddHeroTutorial() {
    CallLater(ADD_HERO_HINT_DELAY, [this] {
        // Checked when the delay is over, as front() on an empty list is undefined.
        if (!mHeroes.empty())
            mHeroes.front()->ShowTutorialAddHero();
    });
}

Routine GameplayController::IEShowTutorialTap() {
    co_await Seconds(TAP_HINT_DELAY);
    Hud().ShowTutorialTap();
}

Routine GameplayController::IEShowTutorialTap314() {
    co_await Seconds(TAP_HINT_DELAY);
    Hud().ShowTutorialTap314();
}

Routine GameplayController::IEShowBooster() {
    co_await Seconds(BOOSTER_OFFER_DELAY);
    // The boss may have died or left during the wait, and then the offer is dropped.
    if (mBoss)
        BattleScreens::Instance().ShowPopupAskRdBooster();
}

Routine GameplayController::IEShowBoosterTimeBoss() {
    co_await Seconds(BOSS_TIME_OFFER_DELAY);
    const auto* item = GameData::Instance()->ShopGroup().GetItemShopData(Constants::ID_SHOP_BOSS_OUT_TIME_POPUP);
    if (item && item->ActiveBuy())
        BattleScreens::Instance().ShowPopupAskVideoTimeBoss();
}
