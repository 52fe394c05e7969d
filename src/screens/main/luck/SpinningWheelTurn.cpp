/*
 * Carries out one turn of the disc. StartTurn has the prize drawn and works out the rotation that
 * brings its sector to the pointer, Turn places everything for a given progress, and Stop sets the
 * final angle and passes on to ShowResult. Lights and pointer follow from the disc's current
 * angle.
 */
#include "engine/math/Angle.h"
#include "engine/math/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "game/state/luck/WheelData.h"
#include "screens/common/VideoOffer.h"
#include "screens/main/luck/SpinningWheel.h"
#include "services/ads/AdManager.h"

#include <numbers>

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr float FULL_TURN = 360;
constexpr float PEG_DEGREES = SpinningWheel::SECTOR_DEGREES / 2;
constexpr float FAR_SIDE_STEEPNESS = 1.5f;

// From 0 up to a full turn.
float Normalized(float degrees) {
    // fmod keeps the sign, hence the added turn: -90 becomes 270. The outer fmod brings 360 back
    // to 0.
    return std::fmod(std::fmod(degrees, FULL_TURN) + FULL_TURN, FULL_TURN);
}

// How far the peg between two sectors pushes the pointer aside.
float PointerLean(float discAngle) {
    const float past = std::fmod(Normalized(discAngle), SpinningWheel::SECTOR_DEGREES);
    // Rises to 30 degrees over the first half of a sector and falls faster after it: 20 gives 20,
    // 40 gives 30 - 15 = 15, and from 50 on it is 0.
    return past < PEG_DEGREES ? past : std::max(PEG_DEGREES - (past - PEG_DEGREES) * FAR_SIDE_STEEPNESS, 0.0f);
}

} // namespace

void SpinningWheel::StartTurn(bool free) {
    if (IsLock())
        return;
    if (free)
        wheelData().SpinFree(rewardChoice, rewardInfo);
    else
        wheelData().Spin(rewardChoice, rewardInfo);
    mPrizeOwed.Offer();
    lastRotate = Normalized(mContent->Rotation());
    // From 90 degrees with choice 2 this is -(90 + 12600 + 120) = -12810. The disc ends at -12720,
    // which is 35 full turns and -120, so the sector built at +120 stands upright.
    rotateTo = -(lastRotate + TOTAL_ROLL * FULL_TURN + static_cast<float>(rewardChoice) * SECTOR_DEGREES);
    mTimer = 0;
    mAnimWheel->Play("roll", true);
    SetBusy(true);
}

void SpinningWheel::Turn(float progress) {
    mContent->SetRotation(lastRotate + progress * rotateTo);
    mPointer->SetRotation(progress > 1 ? 0 : -PointerLean(mContent->Rotation()));
    // Zero at both ends and strongest halfway, so the shaking swells and dies away with the turn.
    const float shake = DISTANCE_VIBRATION * std::sin(std::numbers::pi_v<float> * std::min(progress, 1.0f));
    mSpiningWheel->SetLocalPosition(WithZ(Towards(Random::Default().Range(0.0f, FULL_TURN)) * shake));
    CheckLight();
}

void SpinningWheel::Stop() {
    mTimer = IDLE;
    mContent->SetRotation(lastRotate + rotateTo);
    mPointer->SetRotation(0);
    mSpiningWheel->SetLocalPosition({});
    CheckLight();
    ShowResult();
    mAnimWheel->Play("stop", true);
    TrackVideoShown(AdManager::FROM_SPIN);
}

void SpinningWheel::CheckLight() {
    // The half sector makes the light change midway between two sectors. At -120 degrees the
    // normalized angle is 210, which gives 3 and lights sector 5 - 3 = 2.
    const int lit = SECTORS - 1 - static_cast<int>(Normalized(mContent->Rotation() - PEG_DEGREES) / SECTOR_DEGREES);
    for (int sector = 0; Image * light : mListImgLight)
        light->SetActive(sector++ == lit);
}

} // namespace Pellbolt::UI
