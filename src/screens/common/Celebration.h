#pragma once

#include "theme/Colors.h"
#include "theme/Spot.h"

// Light and glitter for a moment of joy. Each effect plays from the start whenever its object appears.
namespace Pellbolt::UI {

// Stars that twinkle all over the spot.
Engine::Object& AddSparkles(Engine::Object& parent, const Theme::Spot& spot, Engine::Color color = Theme::GOLD);
// Turning rays with sparkles, to stand behind a prize.
Engine::Object& AddHalo(Engine::Object& parent, const Theme::Spot& spot, Engine::Color color = Theme::GOLD);
// One spray of stars from the spot's centre, after that many seconds.
Engine::Object& AddStarBurst(Engine::Object& parent, const Theme::Spot& spot, float delay = 0);
// One shower of paper, thrown up from the spot's centre.
Engine::Object& AddConfetti(Engine::Object& parent, const Theme::Spot& spot);

// Makes the object swell and shrink gently for good, or float up and down by that many pixels.
void Throb(Engine::Object& object);
void Hover(Engine::Object& object, float height = 12);
// A short wobble, for what has just appeared or changed.
void Bubble(Engine::Object& object);
// Lets a prize bounce down to that scale from a larger one.
void DropIn(Engine::Object& object, float scale);

} // namespace Pellbolt::UI
