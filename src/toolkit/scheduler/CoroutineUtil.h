#pragma once

#include "engine/routine/Routine.h"

// Routines on the persistent host, which go on when their starter is deactivated or the scene changes. One that is a
// method of something tracked still ends when that is destroyed.
namespace Utilities::CoroutineUtil {

void Init();
Engine::RoutineHandle StartCoroutine(Engine::Routine routine);
void StopCoroutine(Engine::RoutineHandle routine);

// Unlike the engine's wait, these take no frame for a time of 0 or less.
Engine::Routine WaitForRealSeconds(float time);
Engine::Routine WaitForRealSeconds(float delayTime, Engine::Action callback);

} // namespace Utilities::CoroutineUtil
