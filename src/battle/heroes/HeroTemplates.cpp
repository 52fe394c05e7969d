/*
 * Assembles a hero from a table: each row names a figure and the functions that make its attack,
 * its special move and the looks of both. BuildHero picks the row by id, builds the common hero
 * around the figure, adds the parts on child objects and arms the hero with them. The table holds
 * only strings and function pointers, so nothing is created until BuildHero calls them.
 */
#include "battle/heroes/HeroTemplates.h"

#include "battle/heroes/attacks/HeroGuitarAttack.h"
#include "battle/heroes/attacks/HeroMageAttack.h"
#include "battle/heroes/attacks/HeroRangeAttack.h"
#include "battle/heroes/looks/AttackLooks.h"
#include "battle/heroes/looks/MoveFlourish.h"
#include "battle/heroes/looks/MoveLooks.h"
#include "battle/heroes/moves/attacking/HeroSkill_10.h"
#include "battle/heroes/moves/attacking/HeroSkill_13.h"
#include "battle/heroes/moves/attacking/HeroSkill_2.h"
#include "battle/heroes/moves/attacking/HeroSkill_3.h"
#include "battle/heroes/moves/attacking/HeroSkill_4.h"
#include "battle/heroes/moves/attacking/HeroSkill_7.h"
#include "battle/heroes/moves/attacking/HeroSkill_9.h"
#include "battle/heroes/moves/support/HeroSkill_1.h"
#include "battle/heroes/moves/support/HeroSkill_11.h"
#include "battle/heroes/moves/support/HeroSkill_12.h"
#include "battle/heroes/moves/support/HeroSkill_14.h"
#include "battle/heroes/moves/support/HeroSkill_15.h"
#include "battle/heroes/moves/support/HeroSkill_5.h"
#include "battle/heroes/moves/support/HeroSkill_6.h"
#include "battle/heroes/moves/support/HeroSkill_8.h"
#include "engine/scene/Object.h"

#include <array>

using namespace Engine;

namespace {

// Gives each attack class a function of the same type, returning the base, so that a table row can
// point to it.
template <class T>
HeroAttack& Attack(Object& object) {
    return object.Add<T>();
}

// Does the same for special moves, but leaves the building to the class's own Build.
template <class T>
HeroSkill& Move(Object& object) {
    return T::Build(object);
}

// A row's place in CAST is its hero's id less one, so reordering rows gives ids other heroes. With
// HERO_COUNT raised but no row added, the last row would hold null pointers.
struct Recipe {
    std::string_view figure;
    HeroAttack& (*attack)(Object&);
    AttackLook (*attackLook)();
    HeroSkill& (*move)(Object&);
    FlourishLook (*flourish)();
};

// clang-format off
constexpr std::array<Recipe, HERO_COUNT> CAST{{
    {"bard",       Attack<HeroGuitarAttack>, AttackLooks::Guitar,     Move<HeroSkill_1>,  MoveLooks::Riff},
    {"knight",     Attack<HeroCloseAttack>,  AttackLooks::Sword,      Move<HeroSkill_2>,  MoveLooks::Combo},
    {"archer",     Attack<HeroRangeAttack>,  AttackLooks::Bow,        Move<HeroSkill_3>,  MoveLooks::Volley},
    {"witch",      Attack<HeroMageAttack>,   AttackLooks::Wand,       Move<HeroSkill_4>,  MoveLooks::Curse},
    {"chef",       Attack<HeroCloseAttack>,  AttackLooks::Pan,        Move<HeroSkill_5>,  MoveLooks::Snack},
    {"barbarian",  Attack<HeroCloseAttack>,  AttackLooks::Axe,        Move<HeroSkill_6>,  MoveLooks::Roar},
    {"cannoneer",  Attack<HeroRangeAttack>,  AttackLooks::Cannon,     Move<HeroSkill_7>,  MoveLooks::Broadside},
    {"lion",       Attack<HeroCloseAttack>,  AttackLooks::Banner,     Move<HeroSkill_8>,  MoveLooks::Rally},
    {"frost_mage", Attack<HeroMageAttack>,   AttackLooks::FrostStaff, Move<HeroSkill_9>,  MoveLooks::Winter},
    {"robot",      Attack<HeroRangeAttack>,  AttackLooks::Blaster,    Move<HeroSkill_10>, MoveLooks::Salvo},
    {"fox",        Attack<HeroCloseAttack>,  AttackLooks::Claws,      Move<HeroSkill_11>, MoveLooks::Ambush},
    {"pirate",     Attack<HeroRangeAttack>,  AttackLooks::Pistol,     Move<HeroSkill_12>, MoveLooks::Plunder},
    {"alchemist",  Attack<HeroRangeAttack>,  AttackLooks::Flask,      Move<HeroSkill_13>, MoveLooks::Brew},
    {"tortoise",   Attack<HeroCloseAttack>,  AttackLooks::Mace,       Move<HeroSkill_14>, MoveLooks::Bulwark},
    {"priestess",  Attack<HeroMageAttack>,   AttackLooks::SunStaff,   Move<HeroSkill_15>, MoveLooks::Dawn},
}};
// clang-format on

} // namespace

HeroControl& BuildHero(Object& object, int id) {
    // Id 1 takes row 0 and id 9 takes row 8, the frost mage. Ids 0 and 16 fall outside the 15
    // rows, and at() throws for them.
    const Recipe& recipe = CAST.at(id - 1);
    HeroControl& hero = HeroControl::Build(object, recipe.figure);

    HeroAttack& attack = recipe.attack(object.AddChild("Attack"));
    attack.Dress(recipe.attackLook());
    HeroSkill& move = recipe.move(object.AddChild("Move"));
    // The sound goes by the id and not by the zero-based row: hero 9 gets "move_9".
    move.mSoundName = "move_" + std::to_string(id);
    MoveFlourish::Build(object.AddChild("Flourish"), hero, move, recipe.flourish());
    // Hands over finished parts: by now the attack wears its look and the move has its sound name
    // and flourish.
    hero.Arm(attack, move);
    return hero;
}
