#pragma once

#include "battle/heroes/projectiles/SpawnPoint.h"
#include "core/numbers/BigNumberAlpha.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class EnemyControl;
class GameplayController;
class HeroControl;

// A hero's special move. The hero's animation scripts it, by events that call the hooks below. As it stands it is one
// heavy blow with a splash; the fifteen kinds replace what they do differently.
class HeroSkill : public Engine::Component {
public:
    using BigNumberAlpha = Lumafen::BigNumberAlpha;

    void Init(HeroControl& heroControl) { mHeroControl = &heroControl; }

    virtual void Skill();
    virtual void SlowMotionOtherStart();
    virtual void SlowMotionOtherEnd();
    virtual void SlowMotionAllStart() {}
    virtual void SlowMotionAllEnd() {}
    virtual void IntroStart() {}
    virtual void ZoomIn();
    virtual void ZoomOut();
    virtual void CameraMove1() {}
    virtual void TargetLocked() {}
    virtual void ZoomIn2() {}
    virtual void Teleport();
    virtual void Return();
    virtual void SkillStart();
    virtual void SkillEnd();
    // The hero leaves the field.
    virtual void OffSkill();

    // Where the enemy stands that the move began with, even if it has fallen since.
    Engine::Vec3 TargetPosition() const;

    std::string mSoundName; // none when empty

protected:
    enum class Harm { Blow, Poison };
    enum class Impact { Medium, Heavy };

    static constexpr float PERCENT = 100;

    static GameplayController& Battle();
    static std::vector<EnemyControl*> LivingEnemies();
    static void Vibrate(Impact impact);
    // Also shakes the camera.
    static void Jolt(Impact impact);
    static void ZoomInOn(Engine::Vec3 point);

    // A move that leaves the other heroes lit says so here.
    virtual bool DimsBackgroundOnly() const { return false; }
    void PlaySound() const;
    Engine::Vec2 PositionOf(const SpawnPoint& point) const;
    // One of the move's own numbers, which are percentages, as a share.
    float Share(std::size_t index) const;

    BigNumberAlpha BlowDamage() const;
    BigNumberAlpha SplashOf(const BigNumberAlpha& damage) const;
    // Passes over an enemy that is gone. Tells whether it killed, and credits the hero if so.
    bool Strike(EnemyControl* enemy, const BigNumberAlpha& damage, Harm harm = Harm::Blow) const;
    // The full blow on the hero's target, and its splash.
    void LandBlow();
    void Aoe() const;

    HeroControl* mHeroControl = nullptr;
    bool mIsTargetDead = false;

private:
    Engine::Handle<Engine::Object> mTarget;
};
