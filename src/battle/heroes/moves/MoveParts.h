#pragma once

// What the source file of nearly every special move works with.
#include "battle/controller/GameplayController.h"
#include "battle/effects/ParticleMan.h"
#include "battle/enemies/EnemyControl.h"
#include "battle/heroes/HeroControl.h"
#include "battle/heroes/looks/HeroEffects.h"
#include "battle/heroes/looks/MoveLooks.h"
#include "core/math/MathUtils.h"
#include "engine/skeleton/Skeleton.h"
#include "game/state/heroes/FatalityDefinition.h"
#include "toolkit/pools/ComponentExtension.h"
#include "toolkit/scheduler/CoroutineUtil.h"
