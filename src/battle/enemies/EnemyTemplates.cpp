/*
 * Builds an enemy from a row of constant tables. BuildEnemy finds the row by type and id, makes
 * the enemy with the row's height and death sound, and adds a child object to carry the attack.
 * The kind of attack held in the row's variant selects the overload of Armourer that adds the
 * matching component and prepares its effects. Those effects wait in the attack's pools or
 * pointers until the fight calls for them. The attack sound is set last, whatever the kind, and
 * the enemy is then armed.
 */
#include "battle/enemies/EnemyTemplates.h"

#include "battle/effects/AutoHide.h"
#include "battle/effects/ParticleMan.h"
#include "battle/enemies/EnemyLooks.h"
#include "battle/enemies/attacks/EnemyBullet.h"
#include "battle/enemies/attacks/EnemyCloseAttack.h"
#include "battle/enemies/attacks/EnemyCloseAttackGun.h"
#include "battle/enemies/attacks/EnemyCloseAttackStart.h"
#include "battle/enemies/attacks/EnemyMageAttack.h"
#include "battle/enemies/attacks/EnemyParticleAttack.h"
#include "battle/enemies/attacks/EnemyRangeAttack.h"
#include "battle/enemies/attacks/EnemySkill.h"
#include "battle/enemies/attacks/WorldBossAttack.h"
#include "battle/heroes/looks/HeroEffects.h"
#include "engine/assets/Sprites.h"
#include "engine/graphics/WorldSprite.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"
#include "game/state/constants/IDs.h"

#include <variant>

using namespace Engine;
using namespace EnemyLooks;

namespace {

// The first colour is for the pieces that fly about, the second for the cloud around them.
constexpr Element DIRT{"shot_rock", 0xffd9a0, 0xe9d6b0};
constexpr Element SPORES{"foe_drop", 0xff8f8f, 0xf3c9ff};
constexpr Element SLIME{"foe_drop", 0x9be05a, 0xc9f0a8};
constexpr Element STARS{"spell_star", 0xffd84a, 0xfff3d0};
constexpr Element ICE{"spell_flake", 0x9fe2ff, 0xf0fbff};
constexpr Element EMBERS{"foe_drop", 0xffc531, 0xff7a33};

// The kinds of attack, each with what tells one enemy's from another's.
struct Blow {
    // Null gives a plain blow, with neither a swipe nor a shaking camera, as the penguin has.
    const char* swipe = nullptr; // a skin of "foe_swipe"
};
// Unlike Blow, this always has a swipe, and it starts with the attack animation instead of on the
// hit.
struct Swing {
    const char* swipe;
};
struct Thump {
    Element element;
};
struct Quake {
    Element element;
};
struct Spell {
    const char* skin; // of "foe_spell"
};
struct Shot {
    const char* bullet;
    float speed;
    // In degrees, with 180 pointing straight left. The slinger's 165 starts 15 degrees off level,
    // and the bullet's homing bends the path towards the target.
    float heading; // below 180 it is lobbed
    Element element;
    const char* splash = nullptr; // a skin of "foe_splash"
};
struct Devour {};

// The type held in `attack` decides which component the enemy gets, so a new kind of attack needs
// both a place in the variant and an overload in Armourer; std::visit does not compile without
// one.
struct Row {
    float height;
    const char* attackSound;
    const char* dieSound;
    std::variant<Blow, Swing, Thump, Quake, Spell, Shot, Devour> attack;
};

// By id, from 1.
constexpr std::array ENEMIES{
    Row{1.85f, "atk_sword", "die_small", Swing{"steel"}},                               // goblin
    Row{2.0f, "atk_blunt", "die_big", Thump{SPORES}},                                   // shroom
    Row{1.9f, "atk_throw", "die_small", Shot{"shot_rock", 10, 165, STARS}},             // slinger
    Row{1.95f, "atk_sword", "die_bones", Swing{"steel"}},                               // bonehead
    Row{2.0f, "atk_claw", "die_big", Thump{SLIME}},                                     // ghoul
    Row{2.1f, "atk_magic", "die_small", Spell{"soul"}},                                 // wraith
    Row{2.0f, "atk_blunt", "die_bones", Thump{DIRT}},                                   // mummy
    Row{2.0f, "atk_bow", "die_small", Shot{"foe_needle", 13, 180, STARS}},              // cactus
    Row{2.0f, "atk_magic", "die_small", Spell{"venom"}},                                // cobra
    Row{2.1f, "atk_blunt", "die_big", Thump{ICE}},                                      // yeti
    Row{1.85f, "atk_blunt", "die_small", Blow{}},                                       // penguin
    Row{2.1f, "atk_throw", "die_small", Shot{"foe_snowball", 9, 150, ICE, "snow"}},     // snowman
    Row{1.95f, "atk_claw", "die_small", Swing{"fire"}},                                 // imp
    Row{2.1f, "atk_blunt", "die_big", Thump{EMBERS}},                                   // cinder golem
    Row{1.9f, "atk_magic", "die_small", Shot{"foe_fireball", 10, 175, EMBERS, "fire"}}, // salamander
};
// Ids start from 1 here too, so the order of the rows is part of the data: moving a row gives its
// looks and attack to another id.
constexpr std::array BOSSES{
    Row{3.1f, "atk_blunt", "die_boss", Quake{DIRT}},                                 // ogre
    Row{3.3f, "atk_magic", "die_boss", Spell{"thorn"}},                              // treant
    Row{3.3f, "atk_magic", "die_boss", Spell{"soul"}},                               // lich
    Row{3.2f, "atk_sword", "die_boss", Blow{"steel"}},                               // black knight
    Row{3.3f, "atk_sword", "die_boss", Blow{"gold"}},                                // jackal
    Row{3.3f, "atk_magic", "die_boss", Spell{"sand"}},                               // genie
    Row{3.1f, "atk_blunt", "die_boss", Quake{ICE}},                                  // walrus
    Row{3.2f, "atk_bow", "die_boss", Shot{"shot_icicle", 12, 180, ICE, "snow"}},     // frost owl
    Row{3.2f, "atk_blunt", "die_boss", Quake{EMBERS}},                               // minotaur
    Row{3.2f, "atk_cannon", "die_boss", Shot{"foe_meteor", 9, 180, EMBERS, "fire"}}, // drake
};
constexpr std::array WORLD_BOSSES{Row{4.5f, "atk_claw", "die_boss", Devour{}}};

// The swipes are drawn for a body of this height.
constexpr float SWIPE_HEIGHT = 2;

// Makes one bullet for the pool. Speed and trail are fixed here, while target, heading and hit
// action are given anew for each shot.
EnemyBullet& BuildBullet(Object& object, const Shot& shot) {
    auto& bullet = object.Add<EnemyBullet>();
    bullet.mSpeed = shot.speed;
    HeroEffects::AddLayers(object, Trail(shot.element));
    bullet.mFX_Arrow = &object.Add<ParticleMan>();

    // It flies turned half round, which would put its light underneath.
    Object& body = object.AddChild("Body");
    // The flip is on a child, so it leaves alone the rotation of the bullet itself, which steers
    // the flight.
    body.SetOffset(HeroEffects::IN_FRONT);
    body.SetScale({1, -1});
    body.Add<WorldSprite>(Sprites::Get(shot.bullet));
    // Stays hidden until a shot has been placed and aimed; a bullet flies whenever it is active.
    object.SetActive(false);
    return bullet;
}

// Gives an enemy the attack of its row.
struct Armourer {
    // Needed by the world boss alone, whose skill is handed to the enemy directly; the other
    // attacks go back through the return value.
    EnemyControl& enemy;
    Object& part;
    float height;

    // Makes a hidden figure that plays one animation. Playing it here yields the duration that
    // AutoHide is given, and the attack shows the figure later with Replay.
    Skeleton* AddFigure(const char* figure, const char* skin, const char* animation) const {
        return &part.Spawn(figure, [=](Object& object) -> Skeleton& {
            auto& effect = object.Add<Skeleton>(figure);
            effect.SetSkin(skin);
            object.Add<AutoHide>(effect.Play(animation).Duration());
            object.SetActive(false);
            return effect;
        });
    }

    ParticleMan* AddParticles(const Look& look) const { return &HeroEffects::SpawnBurst(part, "Particles", look); }

    Skeleton* AddSwipe(const char* skin, const char* animation) const {
        Skeleton* swipe = AddFigure("foe_swipe", skin, animation);
        swipe->Owner().SetOffset({-0.45f, 0, -1});
        // Mirrors the swipe and fits it to the body. A height of 3.2 gives 3.2 / 2 = 1.6, so the
        // scale is (-1.6, 1.6).
        swipe->Owner().SetScale(Vec2{-1, 1} * (height / SWIPE_HEIGHT));
        return swipe;
    }

    EnemyAttack& operator()(const Blow& blow) const {
        auto& attack = part.Add<EnemyCloseAttack>();
        // The attack checks this pointer before each use, so null is a valid choice here.
        attack.mEffect = blow.swipe ? AddSwipe(blow.swipe, "strike") : nullptr;
        return attack;
    }

    EnemyAttack& operator()(const Swing& swing) const {
        auto& attack = part.Add<EnemyCloseAttackStart>();
        // This animation has to match the wind-up of the body, since both start together.
        attack.mEffect = AddSwipe(swing.swipe, "wind_up");
        return attack;
    }

    EnemyAttack& operator()(const Thump& thump) const {
        auto& attack = part.Add<EnemyCloseAttackGun>();
        // The pool starts with a single burst, which the attack obtains for each blow that has a
        // target.
        attack.mFXsPool = {AddParticles(Hit(thump.element))};
        return attack;
    }

    EnemyAttack& operator()(const Quake& quake) const {
        auto& attack = part.Add<EnemyParticleAttack>();
        attack.mEffect = AddParticles(Tremor(quake.element));
        // Half a body height to the left of the attack's object, just above the ground and in
        // front: a height of 3.1 gives an x of -1.55.
        attack.mEffect->Owner().SetOffset({-height / 2, 0.15f, -1});
        return attack;
    }

    EnemyAttack& operator()(const Spell& spell) const {
        auto& attack = part.Add<EnemyMageAttack>();
        // The figure is placed on the target at each cast, so it needs no offset here, unlike a
        // swipe.
        attack.mFXsPool = {AddFigure("foe_spell", spell.skin, "cast")};
        return attack;
    }

    EnemyAttack& operator()(const Shot& shot) const {
        auto& attack = part.Add<EnemyRangeAttack>();
        attack.mBulletSpawnPosition = &part.AddChild("Muzzle");
        // Each bullet copies the world rotation of the muzzle as its first heading, so this is
        // where the row's heading takes effect.
        attack.mBulletSpawnPosition->SetRotation(shot.heading);
        // One bullet is made ahead. The builder holds its own copy of the shot, so it does not
        // depend on the reference passed to this call.
        attack.mEnemyBulletsPool = {
            &part.Spawn("Bullet", [shot](Object& o) -> EnemyBullet& { return BuildBullet(o, shot); })};
        attack.mFXsPool = {AddParticles(Hit(shot.element))};
        // Without a splash the pool stays empty, and the attack skips that step when the shot
        // lands.
        if (shot.splash)
            attack.mModelsPool = {AddFigure("foe_splash", shot.splash, "burst")};
        return attack;
    }

    // Sets up two things: a skill, given to the enemy along with its particles, and the ordinary
    // attack that is returned like that of any other enemy.
    EnemyAttack& operator()(Devour) const {
        auto& skill = part.Add<EnemySkill>();
        skill.mSoundName = "world_boss_skill";
        skill.boneName = "reach";
        ParticleMan& oinks = *AddParticles(Oinks());
        // Placed by height so that it follows the size of the body: 4.5 * 0.45 puts it 2.025 up.
        oinks.Owner().SetOffset({-1, height * 0.45f, -1});
        enemy.ArmWorldBoss(skill, oinks);
        return part.Add<WorldBossAttack>();
    }
};

// Any type other than an enemy or a world boss is looked up among the bosses. Ids run from 1 to
// the size of the table; `at` throws std::out_of_range for the rest, and an id of 0 also ends
// there, as -1 turns into a huge index.
const Row& RowOf(int type, int id) {
    switch (type) {
    case Pellbolt::IDs::ENEMY:
        return ENEMIES.at(id - 1);
    case Pellbolt::IDs::BOSS_WORLD:
        return WORLD_BOSSES.at(id - 1);
    default:
        return BOSSES.at(id - 1);
    }
}

} // namespace

EnemyControl& BuildEnemy(Object& object, int type, int id) {
    // Comes before anything is added to the object, so an unknown id throws while the object is
    // still untouched. The row is a constant of the program, so the reference stays valid.
    const Row& row = RowOf(type, id);
    EnemyControl& enemy = EnemyControl::Build(object, row.height, type != Pellbolt::IDs::ENEMY, row.dieSound);
    // Needs the enemy to exist already, because the world boss is given its skill during this
    // visit.
    EnemyAttack& attack = std::visit(Armourer{enemy, object.AddChild("Attack"), row.height}, row.attack);
    attack.mSoundName = row.attackSound;
    enemy.Arm(attack);
    return enemy;
}
