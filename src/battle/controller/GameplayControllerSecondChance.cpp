/*
 * Offers a second chance when too much of the team is down, and brings the fallen back.
 * CheckHeroDie decides on the offer; the two RetrieveHero methods revive either every fallen hero,
 * with the effect on top, or just the one behind a button.
 */
#include "battle/controller/GameplayController.h"
#include "battle/effects/ParticleMan.h"
#include "battle/heroes/HeroControl.h"
#include "battle/ports/BattleScreens.h"
#include "engine/scene/Time.h"
#include "game/state/GameData.h"
#include "game/state/player/TutorialsGroup.h"

#include <algorithm>

using namespace Engine;
using namespace Pellbolt;

namespace {

constexpr float SHARE_KNOCKED_OUT = 0.6f;
constexpr double SECONDS_BETWEEN_OFFERS = 20;
constexpr Vec3 REVIVE_SPOT{0, 0, 200};

} // namespace

bool GameplayController::IsHeroDieEnough() const {
    const auto knockedOut = static_cast<float>(std::ranges::count_if(mHeroes, &HeroControl::IsDie));
    // Three of five is 0.6 and enough, two of four is not. The test for an empty field also keeps
    // the division from a zero size.
    return !mHeroes.empty() && knockedOut / static_cast<float>(mHeroes.size()) >= SHARE_KNOCKED_OUT;
}

void GameplayController::CheckHeroDie(HeroData& heroData) {
    if (!GameData::Instance()->TutorialsGroup().TutReviveDone() || !IsHeroDieEnough())
        return;
    // Zero or less stands for no offer so far, so the first one needs no wait.
    if (mLastTimeCheckHeroDie <= 0 || Time::Now() > mLastTimeCheckHeroDie + SECONDS_BETWEEN_OFFERS) {
        mLastTimeCheckHeroDie = Time::Now();
        BattleScreens::Instance().ShowSecondChancePanel(heroData);
    }
}

void GameplayController::RetrieveHero() {
    for (HeroControl* hero : mHeroes)
        if (hero->IsDie())
            hero->Retrieve();
    ShowRevive(REVIVE_SPOT);
}

void GameplayController::RetrieveHero(const HeroButton& heroButton) {
    for (HeroControl* hero : mHeroes)
        if (hero->IsDie() && hero->HeroButton() == &heroButton)
            hero->Retrieve();
}

void GameplayController::ShowRevive(Vec3 effectPosition) {
    mEffectRevive->PlayAt(effectPosition);
}

void GameplayController::HideRevive() {
    mEffectRevive->SetActive(false);
}

void GameplayController::ForwardHeroes() {
    // A copy, so the loop holds even if a step changes mHeroes.
    for (HeroControl* hero : std::vector(mHeroes))
        hero->Step();
}
