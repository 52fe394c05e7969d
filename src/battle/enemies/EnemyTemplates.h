#pragma once

#include "battle/enemies/EnemyControl.h"

// The template of an enemy, by the `type` and `id` of its definition. It leaves the object inactive, for Init.
EnemyControl& BuildEnemy(Engine::Object& object, int type, int id);
