/*
 * Turns hits into lost health, numbers on screen and death. Basic hits, taps and special moves
 * each scale the damage through Amplify, then differ in which rules can spare the enemy. They all
 * end in SetHp, which keeps the health and its share in step, and in DieIfSpent, whose result
 * tells the caller whether the enemy has no health left.
 */
#include "battle/controller/GameplayController.h"
#include "battle/effects/ParticleMan.h"
#include "battle/effects/Scatter.h"
#include "battle/effects/TextDamEffect.h"
#include "battle/enemies/EnemyControl.h"
#include "game/state/GameData.h"
#include "game/state/player/TutorialsGroup.h"
#include "toolkit/pools/ComponentExtension.h"

using namespace Engine;
using namespace Pellbolt;
using Lumafen::BigNumberAlpha;
using Utilities::ComponentExtension::Obtain;

namespace {

constexpr int HITS_PER_FLINCH = 20;
constexpr int BOSS_HITS_PER_FLINCH = 60;
constexpr int TAPS_PER_FLINCH = 30;
constexpr int BOSS_TAPS_PER_FLINCH = 90;
// Where the first special move is taught.
constexpr int LESSON_FLOOR = 1;
constexpr int LESSON_WAVE = 2;
constexpr Vec3 IN_FRONT{0, 0, -1};

const TutorialsGroup& Tutorials() {
    return GameData::Instance()->TutorialsGroup();
}

// The ratio counts for a critical hit alone; otherwise the damage passes through as it is.
BigNumberAlpha WithCrit(const BigNumberAlpha& damage, bool isCrit, float critRatio) {
    return isCrit ? damage * critRatio : damage;
}

} // namespace

// The effects are placed before the check for life, so a shot that arrives at a dying enemy still
// bursts in the right place.
bool EnemyControl::BeHit(const BigNumberAlpha& damageOut, Object* fx, Object* model, bool isCrit, float critRatio,
                         float atkBossRatio) {
    const Spot& wound = mForm.mBloodSmall;
    const Vec3 middle = Position() + Vec3{-wound.position.x, wound.position.y, wound.position.z};
    for (Object* effect : {fx, model})
        if (effect)
            effect->SetPosition(middle + Scatter(wound.radiusX, wound.radiusY));
    if (!IsAlive())
        return false;

    const BigNumberAlpha damage = WithCrit(Amplify(damageOut, atkBossRatio), isCrit, critRatio);
    // Taken before the damage, to see whether this hit crosses a fifth. A fall from 0.61 to 0.59
    // of full health goes from 3 to 2 and staggers a world boss, as does the first loss from full
    // health, from 5 to 4.
    const int fifthsBefore = HpFifths();
    // After the main tutorials any lesson being played suspends basic hits; before that, the finer
    // rules of IsSparedByTutorial decide.
    if (!(Tutorials().IsDoneTutorials() ? GameplayConfig::isPlayingTutorial() : IsSparedByTutorial(damage))) {
        ShowDamage(damage, isCrit ? &TextDamEffect::SetDamCritical : &TextDamEffect::SetDam);
        // An enemy marked for a fatality keeps 1 hit point through a basic hit that would kill it:
        // with 10 left, a hit of 50 leaves 1, not 0.
        SetHp(mIsTargetFatality && IsLethal(damage) ? BigNumberAlpha::One() : mHp - damage);
    }
    if (DieIfSpent())
        return true;
    if (IsWorldBoss() && HpFifths() != fifthsBefore)
        SetStage(ANIM_WORLD_BOSS_SEMI_DIE);
    else
        FlinchOnceIn(mIsBoss ? BOSS_HITS_PER_FLINCH : HITS_PER_FLINCH);
    return false;
}

bool EnemyControl::BeHitByTap(const BigNumberAlpha& damageOut) {
    if (!IsAlive())
        return false;
    const BigNumberAlpha damage = Amplify(damageOut, 1);
    // Unlike a basic hit, a tap does nothing at all to an enemy marked for a fatality.
    if (!mIsTargetFatality && !IsSparedByTutorial(damage)) {
        ShowDamage(damage, &TextDamEffect::SetDam);
        SetHp(mHp - damage);
    }
    if (DieIfSpent())
        return true;
    FlinchOnceIn(mIsBoss ? BOSS_TAPS_PER_FLINCH : TAPS_PER_FLINCH);
    return false;
}

bool EnemyControl::BeFatality(const BigNumberAlpha& damageOut, float atkBossRatio, bool isHeadDrop,
                              bool isHasBloodFromNeck, bool /*isHasBloodFatality*/,
                              const std::string& ainmNameDieFatality, bool isCrit, float critRatio) {
    // The number is drawn in the critical style even when isCrit is false; the flag affects the
    // damage alone.
    return TakeSpecialHit(WithCrit(Amplify(damageOut, atkBossRatio), isCrit, critRatio), &TextDamEffect::SetDamCritical,
                          isHeadDrop, isHasBloodFromNeck, ainmNameDieFatality);
}

bool EnemyControl::BePoision(const BigNumberAlpha& damageOut, float atkBossRatio, bool isHeadDrop,
                             bool isHasBloodFromNeck, bool /*isHasBloodFatality*/,
                             const std::string& ainmNameDieFatality, bool isCrit, float critRatio) {
    return TakeSpecialHit(WithCrit(Amplify(damageOut, atkBossRatio), isCrit, critRatio), &TextDamEffect::SetDamPoision,
                          isHeadDrop, isHasBloodFromNeck, ainmNameDieFatality);
}

// None of the rules that spare an enemy from a basic hit apply.
bool EnemyControl::TakeSpecialHit(const BigNumberAlpha& damage, NumberStyle style, bool isHeadDrop,
                                  bool isHasBloodFromNeck, const std::string& ainmNameDieFatality) {
    ShowDamage(damage, style);
    // Must be worked out before the health changes. With 100 hit points a blow of 60 is not
    // lethal, but asked afterwards, with 40 left, it would seem so. It also has to be set before
    // DieIfSpent, because OnDie reads it.
    mIsTargetFatality = IsLethal(damage);
    SetHp(mHp - damage);
    if (mIsTargetFatality) {
        mAinmNameDieFatality = ainmNameDieFatality;
        mIsHeadDrop = isHeadDrop;
        mIsHasBloodFromNeck = isHasBloodFromNeck;
    }
    return DieIfSpent();
}

// The factors multiply. A hit of 100 on a pig with a ratio of 0.5, under a boost of 2, makes 300,
// and a boss ratio of 1.5 raises that to 450 for a boss.
BigNumberAlpha EnemyControl::Amplify(BigNumberAlpha damage, float atkBossRatio) const {
    if (inPig)
        damage.Multiply(1 + mGetMoreDamRatioInPig);
    damage.Multiply(GameplayController::BoostAtkRatio());
    return mIsBoss ? damage * atkBossRatio : damage;
}

bool EnemyControl::IsLethal(const BigNumberAlpha& damage) const {
    return (mHp - damage).CompareTo(0.0f) <= 0;
}

// The fight waits for a lesson, except for those on tapping, and keeps an enemy for the first special move.
bool EnemyControl::IsSparedByTutorial(const BigNumberAlpha& damage) const {
    const TutorialsGroup& tutorials = Tutorials();
    if (tutorials.IsDoneTutorials())
        return false;
    if (GameplayConfig::isPlayingTutorial() && !tutorials.IsInTap() && !tutorials.IsInTap314())
        return true;
    // Hits that leave the enemy some health still get through; just the finishing one is refused.
    return tutorials.IsInFatality() && GameplayController::Floor() == LESSON_FLOOR &&
           GameplayController::Wave() == LESSON_WAVE && IsLethal(damage);
}

// Less than a hit point is none.
void EnemyControl::SetHp(const BigNumberAlpha& hp) {
    mHp = hp.CompareTo(0.0f) > 0 ? hp : BigNumberAlpha();
    mHpShare = mHp.HasValue() ? (mHp / std::as_const(mMaxHp)).ToFloat() : 0;
}

bool EnemyControl::DieIfSpent() {
    if (mHp.HasValue())
        return false;
    SetStage(ANIM_DIE_STAGE);
    return true;
}

// This is a chance and not a count: a boss flinches on one basic hit in 60 on average, and then
// only if SetStage finds it idling.
void EnemyControl::FlinchOnceIn(int hits) {
    if (GameplayConfig::EasyRandom(hits) == 0)
        SetStage(ANIM_BE_HIT_STAGE);
}

void EnemyControl::ShowDamage(const BigNumberAlpha& damage, NumberStyle style) {
    TextDamEffect& number = Obtain(mTextDamEffectsPool, Owner());
    (number.*style)(damage);
    // Numbers are reused and the form changes when the enemy turns into a pig, so the place and
    // spread are written anew each time.
    number.mRadiusRandomX = mForm.mTextDamEffect.radiusX;
    number.mRadiusRandomY = mForm.mTextDamEffect.radiusY;
    number.Owner().SetLocalPosition(mForm.mTextDamEffect.position);
    number.SetActive(true);
}

void EnemyControl::ShowCashEffect() {
    Obtain(mCashEffectsPool, Owner()).PlayAt(Position() + mForm.mBloodSmall.position + IN_FRONT);
}
