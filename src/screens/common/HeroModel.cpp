/*
 * Puts a hero's skeleton on a screen and plays its idle, flourish and flash. Show has to come
 * first, since it supplies the data that the animations need. The flash works on the material
 * alone and so can run over any animation.
 */
#include "screens/common/HeroModel.h"

#include "engine/tween/Tweens.h"
#include "game/content/registry/AssetsCollection.h"
#include "game/state/heroes/HeroData.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

constexpr float FLOURISH_PAUSE = 0.1f;

} // namespace

void HeroModel::Show(const HeroData& hero) {
    SetData(hero.GetSkeletonData());
    // A hero without skeleton data gets no skin or animation.
    if (!Data())
        return;
    SetSkin(hero.GetSkinName());
    Play(IDLE, true);
}

float HeroModel::Flourish() {
    if (Data()) {
        Play(FLOURISH);
        Queue(IDLE, true, FLOURISH_PAUSE);
    }
    // Includes the pause before idle, so a flourish of 1.5 seconds answers 1.6.
    return Duration(FLOURISH) + FLOURISH_PAUSE;
}

void HeroModel::PlayFX(float duration) {
    StopFX();
    tweener = Tweens::Value(*this, 0, 1, duration, [this](float at) { material.fill = highlightFXAnim.Evaluate(at); })
                  .SetEase(Ease::Linear)
                  .RealTime()
                  .OnComplete([this] { material = AssetsCollection::matDefaultSekelton; });
}

void HeroModel::StopFX() {
    // Killed before the reset, or a running flash could write its fill again.
    tweener.Kill();
    material = AssetsCollection::matDefaultSekelton;
}

HeroModel& AddHeroModel(Object& parent, const Spot& spot, float scale) {
    Object& object = AddGroup(parent, "HeroModel", spot);
    object.SetScale(scale);
    return object.Add<HeroModel>();
}

HeroModel& AddHeroOnPedestal(Object& parent, const Spot& spot, float scale) {
    Object& stand = AddGroup(parent, "Stand", spot);
    // Scaling the stand sizes pedestal and model alike.
    stand.SetScale(scale);
    AddPicture(stand, "pedestal", At(0, -8, 280, 98));
    return AddHeroModel(stand, At(0, 0));
}

} // namespace Pellbolt::UI
