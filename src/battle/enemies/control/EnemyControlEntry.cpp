/*
 * Brings an enemy onto the field and, for some bosses, lets it speak before the fight. Ordinary
 * enemies and bosses slide in and then call Arrive, which chooses between the speech and idling,
 * while the world boss lands where it stands and goes to idle after a fixed time. The speech runs
 * as a routine that leaving the dialog stage cuts off, so the camera, bubble and buttons are
 * restored even if it is interrupted.
 */
#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/heroes/HpBar.h"
#include "core/math/MathUtils.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/content/sound/SoundManager.h"
#include "game/content/sound/VibrationHelper.h"
#include "game/state/constants/IDs.h"
#include "game/state/floors/EnemyDefinition.h"
#include "toolkit/scheduler/CoroutineUtil.h"

using namespace Engine;
using namespace Pellbolt;

namespace {

constexpr float BOSS_ENTRY_SECONDS = 0.5f;
constexpr float WORLD_BOSS_ENTRY_SECONDS = 2.467f;
constexpr float WORLD_BOSS_LANDING_SECONDS = 0.8f;
constexpr float QUICKEST_ENTRY_SECONDS = 0.35f;
constexpr float SLOWEST_ENTRY_SECONDS = 0.65f;
// Shooters and mages let the others go first.
constexpr float BACK_ROW_LAG_SECONDS = 0.25f;

constexpr Vec3 SPEECH_FOCUS{-1.48f, 0.8f, 0};
constexpr float BEFORE_ZOOM_SECONDS = 0.5f;
constexpr float BEFORE_SPEECH_SECONDS = 0.15f;
constexpr float SPEECH_SECONDS = 1;

// Null on the floors whose boss has nothing to say.
const char* SpeechOn(int floor) {
    // Arrive uses this too: a boss on floor 25 stops to talk, while one on floor 30 goes straight
    // to idle.
    switch (floor) {
    case 5:
        return "I'm Gonna Make You an Offer... Death!";
    case 25:
        return "It Is Good That You Made It This Far!";
    case 75:
        return "No One Will Ever Kill Me, Would You Dare ?";
    default:
        return nullptr;
    }
}

float EntrySeconds(const EnemyDefinition& definition, bool isBoss) {
    const float seconds = Lumafen::MathUtils::random(QUICKEST_ENTRY_SECONDS, SLOWEST_ENTRY_SECONDS);
    if (isBoss)
        return BOSS_ENTRY_SECONDS;
    // The front row takes 0.35 to 0.65 seconds and the back row 0.6 to 0.9.
    return definition.typeInCombat < IDs::ENEMY_RANGE ? seconds : seconds + BACK_ROW_LAG_SECONDS;
}

} // namespace

void EnemyControl::OnSpawn() {
    mHpBar->SetActive(false);
    mModel->Clear();
    TrackEntry& entry = mModel->Play(Pick(mForm.mAinmNameSpawn));
    if (IsWorldBoss()) {
        Utilities::CoroutineUtil::StartCoroutine(IELandingShake());
        // Tied to the owner, so that Tweens::Kill on it also cancels this call when the enemy
        // leaves early or is set up again.
        Tweens::DelayedCall(Owner(), WORLD_BOSS_ENTRY_SECONDS, [this] { RequestIdle(); });
    } else {
        const float seconds = EntrySeconds(*mEnemyDefinition, mIsBoss);
        // Fits the animation to the journey: one of 1.3 seconds over a slide of 0.5 plays at 2.6
        // times its speed.
        entry.timeScale = entry.Duration() / seconds;
        // The slide starts offstage and ends where the enemy stands now, so it must be in its
        // place before Init asks for the spawn stage.
        Tweens::MoveX(Owner(), Position().x + OFFSTAGE_DISTANCE, seconds).From().OnComplete([this] { Arrive(); });
    }
    if (mEnemyDefinition->type != IDs::ENEMY)
        SoundManager::Instance().PlaySFX(IDs::SOUND_CB_BOSS_IN, true);
}

void EnemyControl::Arrive() {
    SetStage(mIsBoss && SpeechOn(GameplayController::Floor()) ? ANIM_DIALOG_STAGE : ANIM_IDLE_STAGE);
}

Routine EnemyControl::IELandingShake() {
    co_await Seconds(WORLD_BOSS_LANDING_SECONDS);
    // The battle may be over by the time the wait ends.
    if (GameplayController* battle = GameplayController::Instance())
        battle->ShakeCamera();
    VibrationHelper::Instance().TriggerMediumImpact();
}

void EnemyControl::StartDialog() {
    mModel->Play(Pick(mAinmNameIdle), true);
    DimScene();
    // The handle is kept for EndDialog, which may have to stop the speech halfway.
    mDialogRoutine = StartRoutine(IEDialog());
}

// The camera moves in at 0.5 seconds, the bubble opens at 0.65 and the enemy asks for idle at
// 1.65.
Routine EnemyControl::IEDialog() {
    co_await Seconds(BEFORE_ZOOM_SECONDS);
    GameplayController::Instance()->ZoomInCamera(Position() + SPEECH_FOCUS, GameplayConfig::CAMERA_ZOOM_SECONDS);
    co_await Seconds(BEFORE_SPEECH_SECONDS);
    if (const char* speech = SpeechOn(GameplayController::Floor()); speech && mDialog) {
        mTxtDialog->text = speech;
        mDialog->SetActive(true);
    }
    co_await Seconds(SPEECH_SECONDS);
    // Nothing is undone here, because leaving the dialog stage makes ChangeStage call EndDialog.
    RequestIdle();
}

void EnemyControl::EndDialog() {
    // Without this a speech cut short could still zoom in or open the bubble later.
    mDialogRoutine.Stop();
    if (mDialog)
        mDialog->SetActive(false);
    if (GameplayController* battle = GameplayController::Instance())
        battle->ZoomOutCamera(GameplayConfig::CAMERA_ZOOM_SECONDS);
    LightScene();
}

// Each stage that calls this relies on ChangeStage to reach LightScene when it ends, or the hero
// buttons would stay off.
void EnemyControl::DimScene() {
    GameplayController& battle = *GameplayController::Instance();
    battle.TurnOffHeroButtons();
    battle.TurnOffLightTutorial();
}

// The enemy may be going down with the whole scene.
void EnemyControl::LightScene() {
    if (GameplayController* battle = GameplayController::Instance(); battle && battle->HasHud()) {
        battle->TurnOnHeroButtons();
        battle->TurnOnLightTutorial();
    }
}
