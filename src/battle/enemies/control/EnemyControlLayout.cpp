/*
 * Puts an enemy together from its parts: the figure, the health bar, the effect pools and, for a
 * boss, a speech bubble. Places and sizes are derived from the height of the figure and kept in
 * the starting form, which Init puts on and to which an enemy returns after being a pig. What
 * makes a world boss special is added afterwards by ArmWorldBoss.
 */
#include "battle/SortingOrders.h"
#include "battle/effects/BloodEffect.h"
#include "battle/effects/TextDamEffect.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/enemies/EnemyLooks.h"
#include "battle/heroes/HpBar.h"
#include "battle/heroes/looks/HeroEffects.h"
#include "engine/assets/Sprites.h"
#include "engine/graphics/WorldSprite.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Label.h"
#include "theme/Labels.h"

using namespace Engine;
using namespace Pellbolt;

namespace {

constexpr float HP_BAR_GAP = 0.15f;
constexpr float BOSS_HP_BAR_WIDTH = 1.7f;
constexpr Vec2 BUBBLE_SIZE{3.7f, 1.3f};
constexpr Vec2 BUBBLE_MARGIN{0.4f, 0.3f};

Object& AddPicture(Object& parent, const char* sprite, Vec3 position, std::optional<Vec2> size = {}) {
    Object& object = parent.AddChild(sprite);
    object.SetOffset(position);
    auto& picture = object.Add<WorldSprite>(Sprites::Get(sprite));
    picture.size = size;
    picture.sortingOrder = SortingOrders::BATTLE_TEXTS;
    return object;
}

} // namespace

EnemyControl& EnemyControl::Build(Object& object, float height, bool isBoss, std::string soundDieName) {
    auto& enemy = object.Add<EnemyControl>();
    enemy.mIsBoss = isBoss;
    enemy.mSoundDieName = std::move(soundDieName);

    // Figures are drawn facing right.
    Object& model = object.AddChild("Model");
    model.SetScale({-1, 1});
    enemy.mModel = &model.Add<Skeleton>();
    // Attacks and skills depend on this link, as they take effect on the events of the animation.
    enemy.mModel->onEvent.Add(&enemy, &EnemyControl::HandleAnimationStateEvent);
    enemy.mHpBar =
        &HpBar::Build(object.AddChild("HpBar"), HpBar::ENEMY_COLOR, isBoss ? BOSS_HP_BAR_WIDTH : HpBar::WIDTH);

    Form& form = enemy.mStartForm;
    form.mHpBarPos = {0, height + HP_BAR_GAP, -0.5f};
    // For a height of 2 the bar sits at 2.15, wounds centre on 0.9 with a spread of 0.3 by 0.36,
    // and damage numbers start at 1.44.
    form.mBloodSmall = form.mBloodCrit = {{0.1f, height * 0.45f, -0.1f}, height * 0.15f, height * 0.18f};
    form.mTextDamEffect = {{0, height * 0.72f, -1}, height * 0.22f, height * 0.12f};

    enemy.mBloodSmallsPool = {&object.Spawn("Splat", &BloodEffect::BuildSmall)};
    enemy.mBloodCritsPool = {&object.Spawn("CriticalSplat", &BloodEffect::BuildCritical)};
    enemy.mTextDamEffectsPool = {&object.Spawn("Damage", &TextDamEffect::Build)};
    enemy.mCashEffectsPool = {&HeroEffects::SpawnBurst(object, "Cash", EnemyLooks::CashSpill())};
    // Other enemies keep a null mDialog, which the speech code checks for.
    if (isBoss)
        enemy.BuildDialog(height);
    // Init shows the model but not this object, so whoever places the enemy has to activate it.
    object.SetActive(false);
    return enemy;
}

// The bubble hangs towards the middle of the field, where the camera looks during a speech.
void EnemyControl::BuildDialog(float height) {
    mDialog = &Owner().AddChild("Dialog");
    mDialog->SetOffset({-1.45f, height + 0.95f, -2});
    AddPicture(*mDialog, "bubble", {}, BUBBLE_SIZE);
    // Half the bubble's height and a little more puts the tail at -0.745, just under the lower
    // edge.
    AddPicture(*mDialog, "bubble_tail", {1.05f, -BUBBLE_SIZE.y / 2 - 0.095f, -0.1f});

    Object& text = mDialog->AddChild("Text");
    text.SetOffset({0, 0.03f, -0.2f});
    // The margin is taken off the whole size, which leaves 3.3 by 1 for the text.
    text.SetSize(BUBBLE_SIZE - BUBBLE_MARGIN);
    mTxtDialog = &Theme::SPEECH.ApplyTo(text.Add<Label>());
    mTxtDialog->sortingOrder = SortingOrders::BATTLE_TEXTS;
    mDialog->SetActive(false);
}

// Call this before Init, which hands the enemy to the skill; SkillStart cannot work without it.
// Both parts are held by pointer and must outlive their use here. Enemies without them keep null,
// which the callers test.
void EnemyControl::ArmWorldBoss(EnemySkill& skill, ParticleMan& pigEffect) {
    mSkill = &skill;
    mBossTurnPigEffect = &pigEffect;
}
