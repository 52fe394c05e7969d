#pragma once

#include "engine/math/Vec.h"

// The battle's layout constants, its two game-wide flags and its random source.
namespace GameplayConfig {

inline constexpr float ORIGIN_W = 720;
inline constexpr float ORIGIN_H = 1560;
inline constexpr float ORIGIN_W_WIDE = 1170;
inline constexpr int FLOOR_SPACE = 10;
inline constexpr float CAMERA_ZOOM_IN_OFFSET_Y = 2;
inline constexpr float CAMERA_ZOOM_IN_LIMIT_SPACE_X = 100;
inline constexpr float CAMERA_ZOOM_IN_RATIO = 1.3f;
inline constexpr float CAMERA_BIG_ZOOM_IN_RATIO = 2;
// How long the zooms of special moves, speeches and transitions take.
inline constexpr float CAMERA_ZOOM_SECONDS = 1.0f / 6;
inline constexpr float SLOWMOTION_POPUP_RATIO = 0;
inline constexpr float SLOWMOTION_VICTORY_RATIO = 0.3f;

// Set while the tutorial's highlight is showing.
bool& isPlayingTutorial();
bool& isWatchingAds();

// The whole numbers stop short of their upper bound.
int EasyRandom(int range);
int EasyRandom(int min, int max);
float EasyRandom(float min, float max);

// In degrees, from -270 to 90: 0 is to the right, 90 straight up and -180 to the left.
float GetZangleFromTwoPosition(Engine::Vec3 fromPos, Engine::Vec3 toPos);
float Get360Angle(float angle);

} // namespace GameplayConfig
