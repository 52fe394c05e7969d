#pragma once

#include "battle/heroes/HeroControl.h"

inline constexpr int HERO_COUNT = 15;

// The template of the hero with that id, from 1. It leaves the object inactive, to be placed by Init.
HeroControl& BuildHero(Engine::Object& object, int id);
