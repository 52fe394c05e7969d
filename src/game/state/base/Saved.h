#pragma once

#include "core/data/Values.h"
#include "core/numbers/BigNumberAlpha.h"
#include "core/time/TimerTask.h"
#include "engine/device/Clock.h"

// What the groups of the save are made of.

namespace Pellbolt {

using Lumafen::BigNumberAlpha;
using Lumafen::BoolData;
using Lumafen::DataGroup;
using Lumafen::FloatData;
using Lumafen::IntegerData;
using Lumafen::ListIntegerData;
using Lumafen::ListStringData;
using Lumafen::LongData;
using Lumafen::StringData;
using Lumafen::TimerTask;

// A timer that has its listener from the start, so that one which ran out while the game was closed is heard too.
std::unique_ptr<TimerTask> MakeTimer(int id, Engine::Action onFinished = {});
void StartOrExtend(TimerTask& timer, std::int64_t seconds);
// What is left, as "00:00:00".
std::string FormatRemaining(const TimerTask& timer);

// Universal time as the game counts it: each second once, whatever is done to the wall clock.
Engine::DateTime CountedNow();
// The save's time stamp for now: whole seconds of counted universal time since the start of 2019.
std::int64_t SecondsSince2019();
Engine::DateTime TimeOfSecondsSince2019(std::int64_t seconds);
// Now in the studio's time zone, seven hours ahead of universal time.
Engine::DateTime StudioTime();

} // namespace Pellbolt
