/*
 * Plays a hero's idle animations in turns, driven by the end of each one. Play hooks CompleteAnim
 * to the animation it starts, and CompleteAnim picks the next, so the chain keeps itself going.
 * Show and Switch start it anew for another hero or skin.
 */
#include "screens/meta/hero_widgets/HeroPoser.h"

#include "engine/math/Random.h"
#include "game/state/heroes/HeroData.h"
#include "screens/common/HeroModel.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr int FEWEST_IDLES = 5;
constexpr int MOST_IDLES = 9;

} // namespace

bool Dress(HeroModel& model, const HeroData& hero, std::string_view skin) {
    model.SetData(hero.GetSkeletonData());
    // A model without data is hidden and gets no skin.
    model.SetActive(model.Data());
    if (model.Data())
        model.SetSkin(skin);
    return model.Data();
}

HeroPoser& HeroPoser::Add(Object& parent, const Theme::Spot& spot, float scale) {
    HeroModel& model = AddHeroOnPedestal(parent, spot, scale);
    auto& poser = model.Owner().Add<HeroPoser>();
    poser.mSkeletonHero = &model;
    return poser;
}

void HeroPoser::Show(const HeroData& hero, std::string_view skin) {
    // Drops a switch animation still waiting for its frame, which would otherwise play on the new
    // figure.
    StopRoutines();
    if (Dress(*mSkeletonHero, hero, skin))
        Play(idle1);
}

void HeroPoser::Switch(const HeroData& hero, std::string_view skin) {
    Show(hero, skin);
    if (Owner().IsActiveInHierarchy())
        StartRoutine(IESwitch());
}

Routine HeroPoser::IESwitch() {
    co_await NextFrame();
    Play(Random::Default().Range(0, 2) == 1 ? switch1 : switch2);
}

void HeroPoser::Play(std::string_view animation) {
    mSkeletonHero->Play(animation).onComplete.Add(this, &HeroPoser::CompleteAnim);
}

void HeroPoser::CompleteAnim() {
    const std::string ended = mSkeletonHero->AnimationName();
    const bool wasIdle = ended == idle1 || ended == idle2;
    // With 5 rounds left, four ends replay the same idle and the fifth changes it. A switch
    // animation uses up no round and leads to idle1.
    if (wasIdle && --indexIdle > 0)
        return Play(ended);
    indexIdle = Random::Default().Range(FEWEST_IDLES, MOST_IDLES + 1);
    Play(ended == idle1 ? idle2 : idle1);
}

} // namespace Pellbolt::UI
