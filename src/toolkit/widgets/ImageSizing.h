#pragma once

#include "engine/math/Vec.h"

namespace Engine {
class Image;
struct Sprite;
} // namespace Engine

// These size an image to its sprite and give that size. Without a sprite, the sketches leave the image alone and give
// the size that was asked for. `preferNative` never lets the sprite grow.
namespace Utilities::ComponentExtension {

Engine::Vec2 NativeSize(const Engine::Sprite* sprite);

Engine::Vec2 SketchByHeight(Engine::Image& image, float preferredHeight, bool preferNative = false);
Engine::Vec2 SketchByWidth(Engine::Image& image, float preferredWidth, bool preferNative = false);
Engine::Vec2 SketchByFixedHeight(Engine::Image& image, float fixedHeight);
Engine::Vec2 SketchByFixedWidth(Engine::Image& image, float fixedWidth);
// As large as fits.
Engine::Vec2 Sketch(Engine::Image& image, Engine::Vec2 preferredSize, bool preferNative = false);
// Caps each side by itself. An image without a sprite gets the largest size.
Engine::Vec2 SetNativeSize(Engine::Image& image, Engine::Vec2 maxSize);

} // namespace Utilities::ComponentExtension
