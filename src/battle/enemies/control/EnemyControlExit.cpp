/*
 * Takes an enemy out of the fight, by death, by retreat or by being switched off. Death and
 * retreat both disarm it and remove it from the battle at once, while the object stays until its
 * animation is over. Death also pays the reward, in a routine that starts once the killing hit has
 * returned.
 */
#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "battle/effects/ParticleMan.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/enemies/attacks/EnemyAttack.h"
#include "battle/heroes/HpBar.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "game/content/sound/SoundManager.h"
#include "game/state/GameData.h"
#include "game/state/constants/IDs.h"
#include "game/state/floors/EnemyDefinition.h"
#include "game/state/wallet/CurrenciesGroup.h"

using namespace Engine;
using namespace Pellbolt;

namespace {

constexpr int VALUE_PER_COIN = 100;
constexpr Vec3 COINS_OFFSET{0, 0.25f, 0};
constexpr Vec3 CHEST_COINS_OFFSET{0, 0.5f, 0};
// Shares of the animation.
constexpr float CHEST_BURSTS_AT = 0.4f;
constexpr float OFFSTAGE_AT = 0.7f;

} // namespace

void EnemyControl::OnDie() {
    GameplayController& battle = *GameplayController::Instance();
    const bool isFatality = mIsTargetFatality;
    mCurrentPlayAttackTime = 0;
    mCurrentPlaySkillTime = 0;
    const float duration = mModel->Play(Pick(mAinmNameDie)).Duration();
    Disarm();

    // Counted before RemoveEnemy takes this one off. The last enemy and a fatality are sure to be
    // heard, others about half the time.
    const bool isLast = battle.GetEnemiesForFatalityAll().size() == 1;
    if (!mSoundDieName.empty() && (isLast || GameplayConfig::EasyRandom(2) == 0 || isFatality))
        SoundManager::Instance().PlaySFX(mSoundDieName, true);

    mHpBar->SetActive(false);
    battle.RemoveEnemy(*this);
    if (mIsBoss)
        battle.BossDie(isFatality);
    StartRoutine(IEDie(duration));
}

Routine EnemyControl::IEDie(float duration) {
    // The killer sets its cash ratio once the hit has returned.
    co_await NextFrame();
    const float boost = GameplayController::BoostEarnCashRatio();
    GameData::Instance()->CurrenciesGroup().Add(IDs::CURRENCY_CASH, mCashReward * mCashRatio * boost);

    // The fraction is dropped before the value is applied: a ratio of 1.5 on 3 coins without a
    // boost is 4.5, so 4 coins worth 400.
    const int coins = static_cast<int>(mCashRatio * static_cast<float>(mCountCashFX) * boost) * VALUE_PER_COIN;
    if (!mIsChest)
        GameplayController::Instance()->SpawnCashNew(Position() + COINS_OFFSET, coins);
    // The money is already in the wallet; this wait only times the show. With an animation of 2
    // seconds a chest bursts at 0.8 and the object goes at 2, while other enemies spill their
    // coins at once.
    co_await Seconds(duration * CHEST_BURSTS_AT);
    if (mIsChest)
        GameplayController::Instance()->SpawnCashNew(Position() + CHEST_COINS_OFFSET, coins);
    co_await Seconds(duration * (1 - CHEST_BURSTS_AT));
    SetActive(false);
}

void EnemyControl::OnLeave() {
    TrackEntry& entry = mModel->Play(Pick(mAinmNameLeave));
    entry.onComplete.Add(this, [this] { SetActive(false); });
    Disarm();
    // It may still be on its way in.
    Tweens::Kill(Owner());
    // The slide takes 0.7 of the animation, so the enemy is off the field before it is hidden. A
    // world boss leaves on the spot.
    if (!IsWorldBoss())
        Tweens::MoveX(Owner(), Position().x + OFFSTAGE_DISTANCE, entry.Duration() * OFFSTAGE_AT).SetEase(Ease::InQuad);
    mHpBar->SetActive(false);
    GameplayController::Instance()->RemoveEnemy(*this);
    if (mEnemyDefinition->type != IDs::ENEMY)
        SoundManager::Instance().PlaySFX(IDs::SOUND_CB_BOSS_OUT, true);
}

// One that is cleared off the field in mid-fight has left it too.
void EnemyControl::OnDisabled() {
    // ChangeStage is used instead of SetStage because a disabled enemy needs no leaving animation,
    // but its open stage must still be closed.
    if (!Owner().IsActiveInHierarchy() && !IsGone())
        ChangeStage(ANIM_LEAVE_STAGE);
}

// A pig goes as a pig.
void EnemyControl::Disarm() {
    mAttack->OffAttack();
    // The pending change back is cancelled and inPig stays set, so the body is restored by the
    // next Init.
    std::exchange(mIERemoveSkillCoroutine, {}).Stop();
    if (mBossTurnPigEffect)
        mBossTurnPigEffect->Stop();
    RemoveBuffSlowNow();
}
