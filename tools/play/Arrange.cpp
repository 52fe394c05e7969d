#include "play/Arrange.h"

#include "app/CommandLine.h"
#include "game/state/floors/EnemiesGroup.h"
#include "game/state/heroes/HeroData.h"
#include "game/state/heroes/HeroesGroup.h"
#include "game/state/player/TutorialsGroup.h"
#include "game/state/wallet/CurrenciesGroup.h"
#include "play/Game.h"
#include "services/standins/StandIns.h"

using namespace Pellbolt;

namespace Play {
namespace {

constexpr double SPLASH_SECONDS = 5;

int AtLeast(int least, const std::string& text) {
    const int number = ParseNumber<int>(text);
    if (number < least)
        throw std::runtime_error("it must be at least " + std::to_string(least));
    return number;
}

void SetCash(CurrenciesGroup& wallet, const std::string& text) {
    const auto cash = ParseNumber<double>(text);
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(cash >= 0))
        throw std::runtime_error("it must be at least 0");
    // The wallet is emptied first, so the sum replaces the old one: with 500 in it and 200 wanted,
    // it pays 500 and gets 200.
    wallet.PayCash(Lumafen::BigNumberAlpha(wallet.Cash()));
    wallet.AddCash(Lumafen::BigNumberAlpha(cash));
}

void SetGold(CurrenciesGroup& wallet, int gold) {
    wallet.PayGold(wallet.Gold());
    wallet.AddGold(gold);
}

void UnlockHero(HeroesGroup& heroes, int id) {
    HeroData* hero = heroes.GetHeroData(id);
    if (!hero)
        throw std::runtime_error("there is no such hero");
    // A hero who is unlocked already is left alone, so asking twice does no harm.
    if (!hero->Unlocked())
        hero->Unlock();
}

void FinishTutorials(TutorialsGroup& tutorials) {
    tutorials.DoneAddHero();
    tutorials.DoneRevive();
    tutorials.DoneCallBoss();
    tutorials.DoneChicken();
}

} // namespace

void ArrangeSave(Session& session, const std::string& what, const std::string& value) {
    if (Game::Hub())
        throw std::runtime_error("the battle has begun already");
    // The outcome is not checked here, since Data() throws if the save is still missing after
    // these seconds.
    session.RunUntil([] { return GameData::Instance() != nullptr; }, SPLASH_SECONDS);
    GameData& data = Game::Data();
    if (what == "floor")
        data.EnemiesGroup().MoveToFloor(AtLeast(1, value));
    else if (what == "cash")
        SetCash(data.CurrenciesGroup(), value);
    else if (what == "gold")
        SetGold(data.CurrenciesGroup(), AtLeast(0, value));
    else if (what == "hero")
        UnlockHero(data.HeroesGroup(), AtLeast(1, value));
    else if (what == "tutorial" && value == "done")
        FinishTutorials(data.TutorialsGroup());
    else
        throw std::runtime_error("that cannot be set");
}

void ArrangeAds(const std::string& mode) {
    using StandIns::AdMode;
    // Checked first, because the choice below takes whatever is neither ready nor none for skip.
    if (mode != "ready" && mode != "none" && mode != "skip")
        throw std::runtime_error("it is ready, none or skip");
    StandIns::SetAdMode(mode == "ready" ? AdMode::Ready : mode == "none" ? AdMode::None : AdMode::Skip);
}

} // namespace Play
