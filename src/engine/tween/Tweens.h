#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/tween/Tween.h"

#include <string_view>

namespace Engine {

class Camera;
class CanvasGroup;
class Drawable;
class Object;

// Each starts from the value that its target has when the tween begins, after any delay.
namespace Tweens {

Tween Move(Object& target, Vec3 to, float seconds);
Tween MoveX(Object& target, float to, float seconds);
Tween MoveY(Object& target, float to, float seconds);
Tween LocalMove(Object& target, Vec3 to, float seconds);
Tween LocalMoveX(Object& target, float to, float seconds);
Tween LocalMoveY(Object& target, float to, float seconds);
// Moves a widget relative to its anchors.
Tween Offset(Object& target, Vec2 to, float seconds);
Tween Scale(Object& target, Vec2 to, float seconds);
Tween Scale(Object& target, float to, float seconds);
// Springs by that much about the present scale, and settles back on it.
Tween PunchScale(Object& target, Vec2 punch, float seconds, int swingsPerSecond = 10, float elasticity = 1);
// Goes the whole way, also beyond one turn.
Tween Rotate(Object& target, float degrees, float seconds);

Tween Fade(Drawable& target, float alpha, float seconds);
Tween Fade(CanvasGroup& target, float alpha, float seconds);
Tween Tint(Drawable& target, Color to, float seconds);
Tween CameraSize(Camera& target, float halfHeight, float seconds);

Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween DelayedCall(const Tracked& owner, float seconds, Action action);
// Empty and linear to begin with. Its clock and its fate are those of all its parts.
Tween Sequence(const Tracked& owner);

// The target is the first argument that the tween was made with. `complete` jumps to the end first.
void Kill(const Tracked& target, bool complete = false);
void KillTagged(std::string_view tag, bool complete = false);

} // namespace Tweens
} // namespace Engine
