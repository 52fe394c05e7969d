/*
 * Plays the show that follows an evolution. CompleEvole writes the result, covers the offer and
 * slides the hero to the middle; the end of that slide starts IECompleEvole, which reveals the new
 * look, the stars, the level count and the changes one after another. ResetReveal puts the parts
 * back for the next offer. Waits and tweens run in real time, and several steps count on a wait
 * being as long as the tween before it.
 */
#include "battle/effects/ParticleMan.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/content/sound/SoundManager.h"
#include "game/state/GameState.h"
#include "screens/common/HeroModel.h"
#include "screens/meta/evolve/EvolvePanel.h"
#include "screens/meta/hero_panel/HeroPanel.h"
#include "screens/meta/hero_panel/UpgradePanel.h"
#include "screens/meta/hero_widgets/HeroPoser.h"
#include "screens/meta/hero_widgets/LevelBar.h"
#include "services/Config.h"
#include "toolkit/scheduler/CoroutineUtil.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

// Where the hero stands in the world: beside the offer, and above the result.
constexpr Vec2 HERO_START{-1.6f, 0.56f};
constexpr float HERO_END_Y = 2.62f;

constexpr float MOVE_SECONDS = 0.3f;
constexpr float COVER_SECONDS = 0.1f;
constexpr float GAIN_INTERVAL = 0.4f;
constexpr float COUNT_DOWN_SECONDS = 0.6f;
constexpr float PUNCH_SECONDS = 0.3f;
// Both the length of a row's punch and the wait before the next row, so one row settles before
// another appears.
constexpr float ROW_SECONDS = 0.4f;

// The resting scale is taken to be 1 and is set again at the end, whatever the punch leaves. The
// callback keeps a reference, so the object must outlive the tween.
void Punch(Object& object, float seconds) {
    constexpr Vec2 PUNCH{0.35f, 0.35f};
    constexpr int VIBRATO = 5;
    Tweens::PunchScale(object, PUNCH, seconds, VIBRATO, 1).RealTime().OnComplete([&object] { object.SetScale(1); });
}

} // namespace

void EvolvePanel::ResetReveal() {
    // The back key may have closed the panel in the middle of the last one.
    mReveal.Stop();
    StopRoutines();
    // A slide still under way would start the reveal when it ends.
    Tweens::Kill(*mGroupHero);
    Tweens::Kill(*mLevelBarEnd);
    mGainTexts.Reset();

    mGroupHero->SetPosition(WithZ(HERO_START, mGroupHero->Position().z));
    mGroupStars->SetActive(true);
    for (Object* part : {mGroupEnd, mGroupStatsEnd, &mBtnContinue->Owner(), &mImgLock->Owner()})
        part->SetActive(false);
    for (const Change& change : mChanges)
        change.row->SetActive(false);
}

// Expects a hero who has already evolved. With Evolve() at 3, `before` is 2, and the bar opens on
// the cap of evolution 2 for CountLevelsDown to run down.
void EvolvePanel::CompleEvole() {
    const int before = mHeroData->Evolve() - 1;
    EnableButtons(false);
    StartRoutine(IEShowGains());
    SoundManager::Instance().PlaySFX(IDs::SOUND_UI_PRESTIGE_SUCCESS, true);
    mLevelBarEnd->SetInfo(Config::LEVEL_CAN_EVOLVE(before), before, false);
    WriteChanges();

    mGroupStars->SetActive(false);
    Tweens::MoveX(*mGroupHero, 0, MOVE_SECONDS).RealTime().OnComplete([this] {
        mReveal = Utilities::CoroutineUtil::StartCoroutine(IECompleEvole());
    });
    mImgLock->SetActive(true);
    // The cover starts clear, or it would hide the offer at once instead of fading in.
    mImgLock->color.a = 0;
    Tweens::Fade(*mImgLock, 1, COVER_SECONDS).RealTime();
    mEvolveEffect->Play();
    // The upgrade tab shows the same hero, so its figure has to take on the new skin too.
    TheHeroPanel().UpgradePanel().SwitchWeapon();
}

void EvolvePanel::WriteChanges() {
    const Pellbolt::HeroData& hero = *mHeroData;
    const int evolve = hero.Evolve();
    const int oldLevel = Config::LEVEL_CAN_EVOLVE(hero.EvolveSum() - 1);
    // Bound by position, in the order in which BuildReveal adds the rows.
    const auto& [hp, atk, cash] = mChanges;
    hp.txtOld->text = hero.GetHp(oldLevel).GetKKKString();
    hp.txtNew->text = hero.GetHp(1).GetKKKString();
    atk.txtOld->text = hero.GetAtk(oldLevel).GetKKKString();
    atk.txtNew->text = hero.GetAtk(1).GetKKKString();
    // At evolution 3 the row goes from 2 to 3 times CASH_PERCENT.
    cash.txtOld->text = std::to_string((evolve - 1) * CASH_PERCENT) + "%";
    cash.txtNew->text = std::to_string(evolve * CASH_PERCENT) + "%";
}

Routine EvolvePanel::IEShowGains() {
    co_await NextFrame();
    mGainTexts.AddStatMore(hpBig);
    co_await RealSeconds(GAIN_INTERVAL);
    mGainTexts.AddStatMore(atkBig);
}

// The waits add up to 3.85 seconds before the first row; three rows of 0.4 bring Continue after
// about 5.05.
Routine EvolvePanel::IECompleEvole() {
    co_await RealSeconds(1.1);
    ShowModel();
    // A figure without this animation just carries on with what it was playing.
    if (mSkeletonHero->HasAnimation(HeroPoser::switch1)) {
        mSkeletonHero->Play(HeroPoser::switch1);
        mSkeletonHero->Queue(HeroPoser::idle1, true);
    }
    co_await RealSeconds(0.6);
    Tweens::MoveY(*mGroupHero, HERO_END_Y, MOVE_SECONDS).RealTime();
    // Shorter than the 0.3 seconds of the rise, so the stars return while the hero is still
    // moving.
    co_await RealSeconds(0.2);
    mGroupStars->SetActive(true);
    co_await RealSeconds(0.35);
    mStars.Show(mHeroData->GetIndexEvole(), mHeroData->GetStarRace());
    mGroupEnd->SetActive(true);
    co_await RealSeconds(0.5);
    CountLevelsDown();
    co_await RealSeconds(COUNT_DOWN_SECONDS);
    Punch(mLevelBarEnd->mTxtLevel->Owner(), PUNCH_SECONDS);
    co_await RealSeconds(PUNCH_SECONDS);
    mGroupStatsEnd->SetActive(true);
    co_await RealSeconds(0.2);
    for (const Change& change : mChanges) {
        change.row->SetActive(true);
        Punch(*change.row, ROW_SECONDS);
        co_await RealSeconds(ROW_SECONDS);
    }
    mBtnContinue->SetActive(true);
}

// Runs the bar from the old cap to 1, rounding to whole levels: 12.5 shows as 13. The old
// evolution stays on the bar during the count, and only the last call puts the new one there.
void EvolvePanel::CountLevelsDown() {
    const int evolve = mHeroData->Evolve();
    const auto oldCap = static_cast<float>(Config::LEVEL_CAN_EVOLVE(evolve - 1));
    const auto show = [this, evolve](float level) {
        mLevelBarEnd->SetInfo(static_cast<int>(std::lround(level)), evolve - 1, false);
    };
    Tweens::Value(*mLevelBarEnd, oldCap, 1, COUNT_DOWN_SECONDS, show).RealTime().OnComplete([this, evolve] {
        mLevelBarEnd->SetInfo(1, evolve, true);
    });
}

} // namespace Pellbolt::UI
