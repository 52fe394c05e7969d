#pragma once

#include "battle/enemies/EnemyControlsPool.h"
#include "battle/ports/BattleHud.h"
#include "core/numbers/BigNumberAlpha.h"
#include "engine/scene/Component.h"
#include "game/state/floors/WaveDefinition.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class Skeleton;
} // namespace Engine

namespace Pellbolt {
class EnemiesGroup;
class HeroData;
struct ActiveShopItemEvent;
struct BoosterDefinition;
struct EnemyDefinition;
struct TimeOutShopItemEvent;
} // namespace Pellbolt

class Background;
class BoxChicken;
class HeroControl;
class ParticleMan;
class ZCameraShake;

// Directs the battle: it owns the heroes and enemies on the field and plays floor after floor, for as long as the game
// runs. Each group of operations has a source file of its own.
class GameplayController : public Engine::Component {
public:
    static constexpr int SLOT_COUNT = 5;

    // The whole battle scene. The first one outlives scene loads, and later ones destroy themselves.
    static GameplayController& Build(Engine::Object& object);
    // Null until there is a battle scene. The other statics then answer as for a battle that has not begun.
    static GameplayController* Instance();

    // Clears the field and starts the floor loop; the HUD then adds the heroes.
    void Init(BattleHud& gameplayPanel);
    // After Init, and for as long as anything is on the field.
    BattleHud& Hud() const { return *mGameplayPanel; }
    bool HasHud() const { return mHudLife.IsAlive(); }

    // ---- Floors and waves

    static int Floor();
    static int Wave();
    static Pellbolt::EnemiesGroup& EnemiesGroup();
    void RemoveEnemy(EnemyControl& enemy);
    float GetPercentHpWave() const;

    // ---- Victory

    bool PlayingNextLevel() const { return mPlayingNextLevel; }
    Engine::Skeleton& ModelVictory() const { return *mModelVictory; }
    void ShowVictoryAnim() {}
    // Opens the next floor, once the result popups are done.
    void ResumeVictoryAnim();
    void SetPreUnlockHero();

    // ---- Bosses

    void CallBoss();
    void LeaveBoss();
    void BossDie(bool isFatality);
    bool CanClearBoss() const { return false; }
    // The seconds left on the countdown.
    float TimeBoss() const { return mTimeBoss; }

    // ---- The world boss

    // False during a victory, and from one entry until the return from it.
    bool CanPlayWorldBoss() const { return !mPlayingNextLevel && !mChangingMode && !inWorldBoss; }
    void PlayWorldBoss();
    void PlayNormal();
    void SpawnHeroInOrderForWorldBoss(HeroButton& heroButton);

    bool inWorldBoss = false;
    std::vector<Pellbolt::HeroData*> listHeroInOrderForWorldBoss;

    // ---- The roster and its targets

    static const std::vector<HeroControl*>& Heroes();
    // These two are the live lists: copy one before doing anything that may remove a member.
    const std::vector<HeroControl*>& GetHeroes() const { return mHeroes; }
    const std::vector<EnemyControl*>& GetEnemiesForFatalityAll() const { return mEnemies; }
    std::vector<EnemyControl*> GetEnemiesForAoe(const EnemyControl* except) const;
    // In the order of the HUD's slots.
    std::vector<HeroControl*> GetHeroesOder() const;
    // The pre-made hero of that id, on the field or not.
    HeroControl& GetHeroControl(int heroId) const { return *mHeroControlsPool.at(heroId - 1); }
    HeroControl* GetRandomHeroCanBeHit() const;
    EnemyControl* GetRandomEnemyCanBeHit() const;

    void AddHero(Pellbolt::HeroData& heroData, HeroButton& heroButton, int indexPos);
    void LeaveHero(const Pellbolt::HeroData& heroData);
    void RemoveHero(HeroControl& hero);
    Engine::Action GetSkill(const Pellbolt::HeroData& heroData) const;
    Lumafen::BigNumberAlpha GetDamTapMechanics() const;
    // The parent of whatever is taken from a pool; it stands on the world's origin.
    Engine::Object& TransformPool() const { return *mTransformPool; }

    static bool InTimeFalality();
    void TurnOffHeroButtons();
    void TurnOnHeroButtons();

    // ---- Second chances

    void CheckHeroDie(Pellbolt::HeroData& heroData);
    bool IsHeroDieEnough() const;
    void RetrieveHero();
    void RetrieveHero(const HeroButton& heroButton);
    void ShowRevive(Engine::Vec3 effectPosition);
    void HideRevive();
    // One fixed step of every hero, for when the battle is paused.
    void ForwardHeroes();

    // ---- Boosters

    static float BoostAtkRatio() { return Boosts().mBoostAtkRatio; }
    static int BoostAtkSpeed() { return Boosts().mBoostAtkSpeed; }
    static int BoostAtkSpeedLevel() { return Boosts().mBoostAtkSpeedLevel; }
    static float BoostEarnCashRatio() { return Boosts().mBoostEarnCashRatio; }
    static float BoostCooldownFatalityRatio() { return Boosts().mBoostCooldownFatalityRatio; }
    static float BoostBossTimeRatio() { return Boosts().mBoostBossTimeRatio; }
    static bool IsBoostingAtk() { return Boosts().mIsBoostingAtk; }
    static bool AutoFatality() { return Boosts().mAutoFatality; }
    void LoadBooster();
    // These boosters have no effect of their own on the scene.
    void ShowEffectBoostEarnCash() {}
    void HideEffectBoostEarnCash() {}
    void ShowEffectBoostAtkSpeed() {}
    void HideEffectBoostAtkSpeed() {}

    // ---- Time, camera and light

    void SlowMotionStart(float timeScale);
    void SlowMotionEnd();
    Engine::Camera& Camera() const { return *mCamera; }
    void ZoomInCamera(Engine::Vec3 pos, float duration);
    void ZoomOutCamera(float duration);
    void BigZoomInCamera(float duration);
    void ShakeCamera();
    void ShakeCameraForTap();
    void EndShakeCamera();
    // For a special move, which dims the other heroes too.
    void TurnOffLight();
    void TurnOnLight();
    void TurnOffLightTutorial();
    void TurnOnLightTutorial();

    // ---- Coins and drops, which show a reward without granting it

    // Where the next delayed flight starts, and its amount: a hundred for each coin.
    static Engine::Vec3& gPos();
    static int& valueGpos();
    static Engine::Vec3& cPos();
    static int& valueCpos();
    void SpawnGoldNew(Engine::Vec3 from, int value);
    void SpawnCashNew(Engine::Vec3 from, int value);
    void DelaySpawnGoldNew();
    void DelaySpawnCashNew();

    static constexpr Engine::Vec3 DROP_SPOT{0, 0, 50};
    // `isX` chooses the big burst.
    void SpawnCash(Engine::Vec3 pos, bool isX);
    void SpawnCash(bool isX = true) { SpawnCash(DROP_SPOT, isX); }
    void SpawnGold(Engine::Vec3 pos = DROP_SPOT);
    void SpawnBooster(Engine::Vec3 pos = DROP_SPOT);
    void DelaySpawnCash(bool isX);
    void DelaySpawnGold();

    // ---- Hints, and what is passed on to the HUD

    void ShowTutorialAddHero();
    Engine::Routine IEShowTutorialTap();
    Engine::Routine IEShowTutorialTap314();
    Engine::Routine IEShowBooster();
    Engine::Routine IEShowBoosterTimeBoss();
    void SpawnChicken();
    Engine::Component* GetBoosterView(int boosterId) const { return Hud().GetBoosterView(boosterId); }
    Engine::Object* GetHeroButton(int index) const { return Hud().GetHeroButton(index); }
    void ShowBloodInCamera(bool top) { Hud().ShowBloodInCamera(top); }
    void ShowHeadInCamera(Engine::Vec3 pos, const Engine::Sprite* head) { Hud().ShowHeadInCamera(pos.XY(), head); }
    void fetchUserRanking(int /*floor*/) {}
    bool onUserRankFetched(int rank, int beatPercentage, int milestone);

private:
    // What the active boosters add up to.
    struct BoosterValues {
        float mBoostAtkRatio = 1;
        int mBoostAtkSpeed = 0;
        int mBoostAtkSpeedLevel = 0;
        float mBoostEarnCashRatio = 1;
        float mBoostCooldownFatalityRatio = 1;
        float mBoostBossTimeRatio = 1;
        bool mIsBoostingAtk = false;
        bool mAutoFatality = false;
    };
    using EnemyPools = std::vector<EnemyControlsPool>; // by id, from 1
    using Slots = std::array<Engine::Object*, SLOT_COUNT>;

    static BoosterValues& Boosts();

    void OnCreated() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    bool KeepsHud();
    void ClearField();
    void BuildStage(Engine::Object& object);
    void BuildCast();
    void BuildEffects();

    void StartFloorLoop();
    Engine::Routine Play();
    Engine::Routine IEWave();
    Engine::Routine IEFieldCleared();
    Engine::Routine IEFakeWave();
    void NextWave();
    void AddEnemy(int index, bool isChest);
    void AddEnemyFake(int index, const Pellbolt::WaveDefinition& baseWaveFake);
    void AddEnemyAt(int index, int id, bool isChest);
    EnemyControl& Enlist(EnemyPools& pools, const Pellbolt::EnemyDefinition& definition, Engine::Vec3 position,
                         bool isChest);
    void SwitchPostiopmEnemySpawns(const Pellbolt::WaveDefinition& waveDefinition);
    void SwitchPostiopmEnemySpawns();

    Engine::Routine IEVictory();
    void ShowVictory();
    void HideVictory();
    void HandleAnimationStateEvent(const std::string& event);
    void ShowFloorResult();
    void PreUnlockRewardHero();

    void AddBoss();
    void StartCountdown(const Pellbolt::EnemyDefinition& boss);
    float BossTimeLimit(const Pellbolt::EnemyDefinition* boss) const;
    void CountDownBoss();
    void DismissEnemies();
    void DismissHeroes();
    Engine::Routine IEChangeScenery(float darkSeconds);
    Engine::Routine IEPlayWorldBoss();
    Engine::Routine IEPlayNormal();

    void OnActiveShopItemEvent(const Pellbolt::ActiveShopItemEvent& event);
    void OnTimeOutShopItemEvent(const Pellbolt::TimeOutShopItemEvent& event);
    void ActiveBoosterPermanent(const Pellbolt::InfoItemShopData& item);
    void ActiveBooster(Pellbolt::InfoItemShopData& item);
    static void ApplyBooster(const Pellbolt::BoosterDefinition& booster);
    void ShowEffectBoostDmg();
    void HideEffectBoostDmg();
    void ShowEffectBoostBonusCooldownFatality();
    void HideEffectBoostBonusCooldownFatality();

    void ReSizeWithScreen();

    void SpawnDrop(std::vector<ParticleMan*>& pool, Engine::Vec3 pos);
    Engine::Routine IEFlyCoins(bool gold, Engine::Vec3 from, int value);
    Engine::Routine IEAfterDelay(Engine::Action action);
    void StartAddHeroTutorial();

    // The scene.
    Engine::Object* mTransformPool = nullptr;
    Slots mPosHeroSpawns{};
    Slots mPosEnemySpawns{};
    Engine::Object* mPosBossSpawns = nullptr;
    std::vector<HeroControl*> mHeroControlsPool; // by id, from 1
    EnemyPools mEnemyControlsPool;
    EnemyPools mEliteBossControlsPool;
    EnemyPools mScaleBossControlsPool;
    EnemyPools mWorldBossControlsPool;
    std::vector<ParticleMan*> mCashEffectsPool;
    std::vector<ParticleMan*> mMiniCashEffectsPool;
    std::vector<ParticleMan*> mGoldEffectsPool;
    std::vector<ParticleMan*> mBoosterEffectsPool;
    std::vector<Engine::Skeleton*> mGoldFlyingPool;
    std::vector<Engine::Skeleton*> mCashFlyingPool;
    Background* mBackground = nullptr;
    Engine::Camera* mCamera = nullptr;
    Engine::Object* mCameraMan = nullptr;
    ZCameraShake* mZcameraShake = nullptr;
    ParticleMan* mEffectBoostBonusCooldownFatality = nullptr;
    ParticleMan* mEffectBoostDmg = nullptr;
    ParticleMan* mEffectRevive = nullptr;
    Engine::Skeleton* mModelVictory = nullptr;

    // The floor.
    BattleHud* mGameplayPanel = nullptr;
    Engine::Lifetime mHudLife;
    Engine::RoutineHandle battleNormalCoroutine;
    int mFloor = 0;
    int mWave = 0;
    Pellbolt::WaveDefinition mBaseWave;
    Lumafen::BigNumberAlpha mMaxHpWave;
    std::vector<HeroControl*> mHeroes;
    std::vector<EnemyControl*> mEnemies;
    std::array<Engine::Vec3, SLOT_COUNT> mPosEnemyRandomSpawns{};
    Engine::Vec3 mOffPosEnemySpawn;
    int countRandom = 0;
    Pellbolt::HeroData* preUnit = nullptr; // to be rescued at the end of this floor
    bool mPlayingNextLevel = false;
    bool mCanCheckToShowPopup = false;
    bool mInTimeFalality = false;
    double mLastTimeCheckHeroDie = 0;

    // The boss.
    static constexpr int WAVES_OWN_BOSS = -1;
    EnemyControl* mBoss = nullptr;
    EnemyControl* mWorldBoss = nullptr;
    const Pellbolt::EnemyDefinition* mBossDefinition = nullptr;
    int mCurrentBaseBoss = WAVES_OWN_BOSS;
    bool mBossDied = true; // or none is due
    bool mChangingMode = false;
    float mTimeBoss = 0;
    float mTimeBossMax = 0;

    // The camera and the light.
    float mStartCameraSize = 0;
    float mFocusCameraSize = 0;
    Engine::Vec2 mMaxFocusCamera; // how far a zoom may stray from the middle
    bool mShadownByFatality = false;
    bool mShadownByBoostDmg = false;
    bool mShadownByTutorial = false;

    float mCountTimeSpawnChicken = 0;
    Engine::Handle<BoxChicken> mBoxChicken;
    bool mBannerShowSuccessed = false;
    int mUserGlobalRank = -1;
    int mUserGlobalBeatPercentage = -1;
    int mUserGlobalMilestone = -1;
};
