/*
 * Backs the battle's flags and random draws, and measures directions. The flags sit in one shared
 * instance and are handed out by reference, so callers set them through the function's result.
 * Whole numbers come from the game's EasyRandom, fractions from the engine's default source.
 */
#include "battle/GameplayConfig.h"

#include "engine/base/Shared.h"
#include "engine/math/Random.h"
#include "game/state/base/EasyRandom.h"

using namespace Engine;

namespace GameplayConfig {
namespace {

struct Flags {
    bool playingTutorial = false;
    bool watchingAds = false;
};

} // namespace

bool& isPlayingTutorial() {
    return Shared<Flags>().playingTutorial;
}

bool& isWatchingAds() {
    return Shared<Flags>().watchingAds;
}

int EasyRandom(int range) {
    return EasyRandom(0, range);
}

int EasyRandom(int min, int max) {
    return Pellbolt::EasyRandom(min, max);
}

float EasyRandom(float min, float max) {
    return Random::Default().Range(min, max);
}

// With x given first, atan2 measures clockwise from straight up, and taking it from 90 counts from
// the right instead. Straight left gives -90, wrapped to 270, and so -180.
float GetZangleFromTwoPosition(Vec3 fromPos, Vec3 toPos) {
    const Vec3 way = toPos - fromPos;
    return 90 - Get360Angle(std::atan2(way.x, way.y) / RADIANS_PER_DEGREE);
}

// Wraps by whole turns: -90 becomes 270. Exactly 360 is left as it is, not turned into 0.
float Get360Angle(float angle) {
    while (angle < 0)
        angle += 360;
    while (angle > 360)
        angle -= 360;
    return angle;
}

} // namespace GameplayConfig
