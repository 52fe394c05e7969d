/*
 * Handles the view of the battle: camera zoom, shaking, slow motion and the background light.
 * ReSizeWithScreen must run before the zooms, as it sets the rest size, the focus size and the
 * bounds that they use. Position and size are separate tweens, one on the camera man and one on
 * the camera. Both run on real time, so slow motion does not slow them down. The light can be held
 * off for several reasons, each with its own flag.
 */
#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "battle/heroes/HeroControl.h"
#include "battle/scenery/Background.h"
#include "battle/scenery/ZCameraShake.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

using namespace Engine;
using namespace GameplayConfig;

namespace {

constexpr float ROW_PULL = 0.9f; // towards the middle, for each unit of spread
constexpr float HIT_SHAKE_SECONDS = 0.5f;
constexpr float HIT_SHAKE_AMOUNT = 0.2f;
constexpr float TAP_SHAKE_SECONDS = 2;
constexpr float TAP_SHAKE_AMOUNT = 0.06f;

// The points keep their authored places within their parent, so fitting again changes nothing.
void FitRows(Object& rows, float spread, float inwards) {
    rows.SetOffset(WithX(rows.Offset(), inwards * ROW_PULL * spread));
    rows.SetScale(WithX(rows.Scale(), 1 + spread));
}

// A new zoom takes over from one that is still under way.
void Resize(Camera& camera, float size, float duration, Ease ease) {
    Tweens::Kill(camera);
    Tweens::CameraSize(camera, size, duration).SetEase(ease).RealTime();
}

void Pan(Object& cameraMan, Vec3 to, float duration, Ease ease) {
    Tweens::Kill(cameraMan);
    Tweens::Move(cameraMan, to, duration).SetEase(ease).RealTime();
}

} // namespace

void GameplayController::SlowMotionStart(float timeScale) {
    Time::SetScale(timeScale);
}

void GameplayController::SlowMotionEnd() {
    Time::SetScale(1);
}

void GameplayController::ReSizeWithScreen() {
    // A tween still under way would go on writing its old target over the values set below.
    Tweens::Kill(*mCamera);
    Tweens::Kill(*mCameraMan);
    mCameraMan->SetPosition({});
    mStartCameraSize = mCamera->halfHeight = Camera::REST_HALF_HEIGHT;
    mFocusCameraSize = mStartCameraSize / CAMERA_ZOOM_IN_RATIO;

    const Vec2 screen = Screen::Size();
    const float widthInReach = std::min((screen.x + CAMERA_ZOOM_IN_LIMIT_SPACE_X) * ORIGIN_H / screen.y, ORIGIN_W_WIDE);
    const Vec2 reach = Vec2{widthInReach, ORIGIN_H} / PIXELS_PER_UNIT / 2;
    // How far the camera's centre may move from the middle: the half size of the reachable area
    // less the half size of the zoomed view. With 5 units of reach and a focused half width of 3,
    // the centre can go 2 units to either side.
    mMaxFocusCamera = reach - Vec2{Screen::Aspect(), 1} * mFocusCameraSize;

    // Positive only on screens wider in shape than the design. With a design ratio of 1.6 and a
    // screen ratio of 1.2 the spread is 0.4, so the rows are stretched by 1.4 and shifted by 0.36,
    // heroes to the right and enemies to the left. Taller screens give 0 and the authored layout.
    const float spread = std::max(ORIGIN_H / ORIGIN_W - screen.y / screen.x, 0.0f);
    FitRows(*mPosHeroSpawns[0]->Parent(), spread, 1);
    FitRows(*mPosEnemySpawns[0]->Parent(), spread, -1);
}

void GameplayController::ZoomInCamera(Vec3 pos, float duration) {
    const auto within = [](float value, float bound) { return std::max(-bound, std::min(value, bound)); };
    // The offset is added before the bounds apply, so it cannot push the view past them.
    const Vec3 focus{within(pos.x, mMaxFocusCamera.x), within(pos.y + CAMERA_ZOOM_IN_OFFSET_Y, mMaxFocusCamera.y)};
    Pan(*mCameraMan, focus, duration, Ease::OutQuad);
    Resize(*mCamera, mFocusCameraSize, duration, Ease::OutQuad);
}

void GameplayController::ZoomOutCamera(float duration) {
    Pan(*mCameraMan, {}, duration, Ease::InQuad);
    Resize(*mCamera, mStartCameraSize, duration, Ease::InQuad);
}

void GameplayController::BigZoomInCamera(float duration) {
    // Changes the size only; the camera man stays where he is or finishes his pan.
    Resize(*mCamera, mStartCameraSize / CAMERA_BIG_ZOOM_IN_RATIO, duration, Ease::OutQuad);
}

void GameplayController::ShakeCamera() {
    mZcameraShake->SetShakeCamera(HIT_SHAKE_SECONDS, HIT_SHAKE_AMOUNT);
}

void GameplayController::ShakeCameraForTap() {
    if (!mInTimeFalality)
        mZcameraShake->SetShakeCamera(TAP_SHAKE_SECONDS, TAP_SHAKE_AMOUNT);
}

void GameplayController::EndShakeCamera() {
    mZcameraShake->EndShakeCamera();
}

void GameplayController::TurnOffLight() {
    mBackground->TurnOffLight();
    mShadownByFatality = true;
    for (HeroControl* hero : mHeroes)
        hero->TurnOffLight();
}

void GameplayController::TurnOnLight() {
    // A damage booster may still want the background dark. The heroes are lit again in either
    // case, since the booster darkens only the background.
    if (!mShadownByBoostDmg)
        mBackground->TurnOnLight();
    mShadownByFatality = false;
    for (HeroControl* hero : mHeroes)
        hero->TurnOnLight();
}

void GameplayController::TurnOffLightTutorial() {
    mBackground->TurnOffLight();
    mShadownByTutorial = true;
}

void GameplayController::TurnOnLightTutorial() {
    if (!mShadownByBoostDmg && !mShadownByFatality)
        mBackground->TurnOnLight();
    mShadownByTutorial = false;
}
