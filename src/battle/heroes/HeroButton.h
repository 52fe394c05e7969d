#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>

namespace Engine {
class Image;
class Label;
class Skeleton;
struct Sprite;
} // namespace Engine

namespace Utilities {
class JustButton;
class SimpleTMPButton;
} // namespace Utilities

namespace Pellbolt {
class HeroData;
class TutorialsGroup;
struct CurrencyChangedEvent;
} // namespace Pellbolt

class BattleHud;
class HeroButtonGraphic;

// One of the HUD's five places in the team. It puts its hero on the field, casts the hero's special move, counts down a
// knock-out, and offers the next upgrade.
class HeroButton : public Engine::Component {
public:
    static constexpr Engine::Vec2 SIZE{136, 216};

    // Inactive and empty.
    static HeroButton& Build(Engine::Object& object);

    void Init(BattleHud& gameplayPanel, int index);
    int Index() const { return mIndex; }
    Utilities::JustButton& BtnSkill() const { return *mBtnSkill; }
    // Null while the slot is empty.
    Pellbolt::HeroData* HeroData() const { return mHeroData; }

    // Against the world boss these two leave the saved team as it is, and a slot remembers who left it.
    void AddHero(Pellbolt::HeroData& heroData);
    void LeaveHero();

    // ---- What the hero on the field reports; the countdowns come every step
    void UpdateCooldownSkillTime(float current, float max);
    void UpdateRetrieveTime(float current, float max);
    void ShowKnockOut();
    void ShowAlive();
    void ShowTutorialFatality();

    void ShowEffectBoostBonusCooldownFatality() { ShowGlow(true); }
    void HideEffectBoostBonusCooldownFatality() { ShowGlow(false); }

    void BtnSkill_Pressed();
    void BtnUpgrade_Pressed();
    void AddListener(Engine::Action action) { SkillAction = std::move(action); }

    // Casts the special move.
    Engine::Action SkillAction;

private:
    // A label that shows seconds, and is written only when they change. It starts empty, as a countdown that has run
    // out.
    struct Countdown {
        void Show(float seconds);

        Engine::Label* label = nullptr;
        std::optional<std::int64_t> shown; // the whole seconds; none while it is empty
    };

    static Pellbolt::TutorialsGroup& Tutorials();

    void OnStart() override;
    void OnEnabled() override;
    Engine::Routine IEFill();

    void RegisteredEvents();
    void UnregisteredEvents();
    void OnLevelUp();
    void OnCurrencyChanged(const Pellbolt::CurrencyChangedEvent& event);
    void RefreshBadge();
    void SetBadge(const Engine::Sprite* sprite, const char* text);
    void ShowOccupied(bool occupied);
    void ShowGlow(bool shown);
    bool MayCast() const;

    Engine::Image* mImgAddHero = nullptr;
    Engine::Image* mImgPortrait = nullptr;
    Engine::Label* mTxtLevel = nullptr;
    Utilities::SimpleTMPButton* mBtnUpgrade = nullptr;
    const Engine::Sprite* mImgUpgrade = nullptr;
    const Engine::Sprite* mImgPrestige = nullptr;
    const Engine::Sprite* mImgGrey = nullptr;
    Engine::Skeleton* mHeroButtonModel = nullptr;
    Engine::Object* mReadyRays = nullptr;
    HeroButtonGraphic* mHeroButtonGraphic = nullptr;
    Utilities::JustButton* mBtnSkill = nullptr;
    Engine::Image* mImgSkillCooldown = nullptr;
    Countdown mTxtSkillCooldown;
    Engine::Image* mImgKnockOut = nullptr; // active while the hero is down
    Engine::Image* mImgKnockOutCooldown = nullptr;
    Countdown mTxtKnockOutCooldown;
    Engine::Object* mEffectBoostBonusCooldownFatality = nullptr;
    Engine::Object* mEffectBoostBonusCooldownFatalityBg = nullptr;

    Pellbolt::HeroData* mHeroData = nullptr;
    BattleHud* mGameplayPanel = nullptr;
    int mIndex = 0;
    bool mRegisteredEvents = false;
    bool mMayPointAtUpgrade = false; // once for each hero placed
    bool lockForTutorial = false;
    bool mBtnSkillInteractable = true;
    bool isIdleCoolDown = false; // the medal is lit
};
