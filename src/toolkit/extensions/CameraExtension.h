#pragma once

#include "engine/graphics/Camera.h"

// What a camera sees, and ways between the screen, the world and a canvas. Points of the world come with a z of 0.
namespace Utilities::CameraExtension {

Engine::Vec2 GetSize(const Engine::Camera& camera);
Engine::Vec2 Size(const Engine::Camera& camera);
Engine::Rect OrthographicBounds(const Engine::Camera& camera);
bool InsideCamera(const Engine::Camera& camera, Engine::Vec3 worldPosition);

Engine::Vec3 MouseScreenToWorldPoint(const Engine::Camera& camera);
Engine::Vec3 ConvertToWorldPosition(const Engine::Camera& camera, Engine::Vec2 screenPoint);
Engine::Vec3 ConvertToWorldPosition(const Engine::Camera& camera, const Engine::Object& rect);

} // namespace Utilities::CameraExtension

namespace Utilities::CameraHelper {

// The point of the world that lies behind a widget.
Engine::Vec3 ConvertToWorldCameraPosition(const Engine::Camera& worldCamera, const Engine::Camera& uiCamera,
                                          const Engine::Object& rect);
// Null is the main camera.
Engine::Vec3 MouseScreenToWorldPoint(const Engine::Camera* camera = nullptr);
// From the canvas's centre.
Engine::Vec3 WorldToCanvasPoint(Engine::Vec3 worldPos, const Engine::Object& canvas);

} // namespace Utilities::CameraHelper
