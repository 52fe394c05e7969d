/*
 * Takes one castle floor through its timed steps and answers what it costs, lasts and gives at its
 * present level. Upgrade starts the timer, whose callback is OnUpgrade; a step without a wait
 * calls OnUpgrade at once. OnUpgrade alone moves the three counters, then tells the game and
 * analytics. The read methods turn those counters into indexes into the definition's lists, some
 * by level and some by total steps.
 */
#include "game/state/castle/FloorData.h"

#include "core/hub/LmGame.h"
#include "engine/json/JsonFields.h"
#include "game/ports/AnalyticsPort.h"
#include "game/state/GameData.h"
#include "game/state/base/Lists.h"
#include "game/state/constants/TrackingConstants.h"
#include "game/state/events/GameEvents.h"
#include "game/state/floors/EnemiesGroup.h"

#include <fmt/format.h>

namespace Pellbolt {

void FloorDefinition::Fields(Engine::JsonFields& field) {
    field("id", id)("name", name)("nameEffect", nameEffect)("value", value)("format", format);
    field("upgradeToLevel", upgradeToLevel)("upgradeCost", upgradeCost)("upgradeTime", upgradeTime)("unlock", unlock);
    field("highlight", highlight);
}

FloorData::FloorData(int id, FloorDefinition definition) : DataGroup(id), mBaseData(std::move(definition)) {}

std::string FloorData::Name() const {
    return fmt::format("{} (LV.{})", mBaseData.name, Level());
}

std::string FloorData::Effect() const {
    return fmt::format("{} (LV.{})", mBaseData.nameEffect, Level());
}

int FloorData::EffectValue() const {
    return ValueNear(mBaseData.value, Level() - 1);
}

std::string FloorData::Value() const {
    return "+" + BigNumberAlpha(EffectValue()).GetKKKString() + mBaseData.format;
}

bool FloorData::IsUnlocked() const {
    return GameData::Instance()->EnemiesGroup().Floor() >= mBaseData.unlock;
}

int FloorData::LevelExp() const {
    return ValueAt(mBaseData.upgradeToLevel, Level() - 1);
}

// Priced by the steps done over all levels: with two steps done, entry 2 prices the third.
int FloorData::Cost() const {
    return ValueAt(mBaseData.upgradeCost, TotalExp());
}

int FloorData::HighLight() const {
    return ValueAt(mBaseData.highlight, TotalExp() - 1);
}

// Indexed by Level() itself, where the other lists by level use Level() - 1; a negative time
// counts as none.
int FloorData::StepSeconds() const {
    return std::max(ValueAt(mBaseData.upgradeTime, Level()), 0);
}

// A timer of no length would never finish, so such a step is done here.
void FloorData::Upgrade() {
    if (IsMaxLevel())
        return;
    if (StepSeconds() > 0)
        timer->start(StepSeconds());
    else
        OnUpgrade();
}

std::string FloorData::GetTime() const {
    return FormatRemaining(*timer);
}

float FloorData::GetTimePercent() const {
    // Keeps a zero divisor out of the next line, where a 60 second step with 15 left gives 1 -
    // 15/60 = 0.75.
    if (StepSeconds() == 0)
        return 1;
    return 1 - static_cast<float>(timer->getRemainSeconds()) / static_cast<float>(StepSeconds());
}

void FloorData::Finish() {
    timer->passSeconds(timer->getRemainSeconds());
}

void FloorData::OnUpgrade() {
    if (IsMaxLevel())
        return;
    totalExp->addValue(1);
    currentExp->addValue(1);
    // With LevelExp() at 3, the third step raises the level and restarts currentExp at 0, while
    // totalExp keeps counting.
    if (CurrentExp() >= LevelExp()) {
        currentExp->setValue(0);
        level->addValue(1);
    }
    // Raised after the counters have moved, so a listener that reads the floor finds its new
    // level.
    Lumafen::LmGame::RaiseEvent(UpgradeCompleteEvent(mBaseData.id));
    AnalyticsPort::Instance().LogEvent(TrackingConstants::UPGRADE_FLOOR, TrackingConstants::PARAM_FLOOR,
                                       mBaseData.name);
}

} // namespace Pellbolt
