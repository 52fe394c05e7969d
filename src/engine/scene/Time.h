#pragma once

#include <cstdint>

// The world's two clocks, in seconds: game time, which the scale slows or stops, and real time.
namespace Engine::Time {

inline constexpr float FIXED_STEP = 0.02f;

// The game time that this frame covers; inside a fixed step, that step.
float Delta();
float RealDelta();
double Now();
double RealNow();
std::int64_t Frame();

float Scale();
// Takes effect with the next frame, except that 0 also ends this frame's fixed steps.
void SetScale(float scale);

// What the functions above read. Only the world writes it.
struct State {
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    std::int64_t frame = 0;
};

} // namespace Engine::Time
