/*
 * Keeps mHeroes, the list of heroes on the field, and answers questions about both sides: who may
 * be hit, in what order the heroes stand on the buttons, how much a tap hurts. AddHero finds a
 * hero's control by id, readies it and lists it; LeaveHero and RemoveHero take it off the list.
 * Switching the hero buttons off and on also sets the flag behind InTimeFalality.
 */
#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/heroes/HeroButton.h"
#include "battle/heroes/HeroControl.h"
#include "engine/scene/Object.h"
#include "game/state/heroes/HeroData.h"
#include "game/state/rewards/LogicAPI.h"

#include <algorithm>

using namespace Engine;
using namespace Pellbolt;
using Lumafen::BigNumberAlpha;

namespace {

constexpr float TAP_DAMAGE_SECONDS = 5;
constexpr float TAP_BONUS_ALONE = 3;
constexpr float TAP_BONUS_OF_PAIR = 1.5f;

template <class Fighter>
Fighter* RandomLiving(const std::vector<Fighter*>& fighters) {
    const auto living = static_cast<int>(std::ranges::count_if(fighters, &Fighter::IsAlive));
    // The draw says how many living fighters to pass over. With three alive and a draw of 1, the
    // first is skipped and the second returned; with none alive nothing is drawn and the result is
    // null.
    int toSkip = living > 0 ? GameplayConfig::EasyRandom(living) : 0;
    for (Fighter* fighter : fighters)
        if (fighter->IsAlive() && toSkip-- == 0)
            return fighter;
    return nullptr;
}

} // namespace

const std::vector<HeroControl*>& GameplayController::Heroes() {
    // A reference is returned, so the empty list has to outlive the call.
    static const std::vector<HeroControl*> nobody;
    return Instance() ? Instance()->mHeroes : nobody;
}

void GameplayController::AddHero(HeroData& heroData, HeroButton& heroButton, int indexPos) {
    HeroControl& hero = GetHeroControl(heroData.baseData().id);
    // A hero that is listed already would otherwise stand in mHeroes twice and count double in the
    // tap damage.
    RemoveHero(hero);
    hero.SetPosition(mPosHeroSpawns.at(indexPos)->Position());
    hero.Init(heroData, heroButton);
    hero.SetActive(true);
    mHeroes.push_back(&hero);
}

void GameplayController::LeaveHero(const HeroData& heroData) {
    HeroControl& hero = GetHeroControl(heroData.baseData().id);
    hero.Leave();
    RemoveHero(hero);
}

void GameplayController::RemoveHero(HeroControl& hero) {
    std::erase(mHeroes, &hero);
}

// Follows the order of the HUD's buttons, not that in which heroes joined. Buttons without a hero,
// or with one off the field, are left out.
std::vector<HeroControl*> GameplayController::GetHeroesOder() const {
    std::vector<HeroControl*> ordered;
    for (const HeroButton* button : Hud().HeroButtons())
        if (const HeroData* data = button->HeroData())
            if (HeroControl& hero = GetHeroControl(data->baseData().id); std::ranges::count(mHeroes, &hero) > 0)
                ordered.push_back(&hero);
    return ordered;
}

HeroControl* GameplayController::GetRandomHeroCanBeHit() const {
    return RandomLiving(mHeroes);
}

EnemyControl* GameplayController::GetRandomEnemyCanBeHit() const {
    return RandomLiving(mEnemies);
}

std::vector<EnemyControl*> GameplayController::GetEnemiesForAoe(const EnemyControl* except) const {
    std::vector<EnemyControl*> others = mEnemies;
    std::erase(others, except);
    return others;
}

Action GameplayController::GetSkill(const HeroData& heroData) const {
    HeroControl* hero = &GetHeroControl(heroData.baseData().id);
    return Guarded(hero, [hero] { hero->BtnSkill_Pressed(); });
}

BigNumberAlpha GameplayController::GetDamTapMechanics() const {
    BigNumberAlpha damage;
    // An Atk of 100 at an AtkSpeedBase of 2 adds 250. Alone on the field, that hero brings 750;
    // for a pair, the sum of both is raised by half.
    for (const HeroControl* hero : mHeroes)
        damage.Add(hero->Atk() / hero->AtkSpeedBase() * TAP_DAMAGE_SECONDS);
    if (mHeroes.size() <= 2)
        damage.Multiply(mHeroes.size() == 2 ? TAP_BONUS_OF_PAIR : TAP_BONUS_ALONE);
    return LogicAPI::GetTapDam(damage);
}

bool GameplayController::InTimeFalality() {
    return Instance() && Instance()->mInTimeFalality;
}

void GameplayController::TurnOffHeroButtons() {
    mInTimeFalality = true;
    EndShakeCamera();
    Hud().TurnOffGroupButtonsWhenFatality();
}

void GameplayController::TurnOnHeroButtons() {
    mInTimeFalality = false;
    // Heroes are also taken off the field because the HUD is gone.
    if (HasHud())
        Hud().TurnOnGroupButtonsWhenFatality();
}
