/*
 * Flies an icon and a number to an end point and calls release when the fade is over. Init and
 * InitRandom both start with SetUp, which resets the widget and returns the end point, and both
 * finish through the tween that Fade returns. Their delays and durations are shares of the time
 * argument.
 */
#include "screens/main/effects/UIEffectItem.h"

#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "theme/Theme.h"
#include "toolkit/effects/SimpleLeanFX.h"

using namespace Engine;

namespace Pellbolt::UI {

UIEffectItem& UIEffectItem::Build(Object& object) {
    auto& item = object.Add<UIEffectItem>();
    const Theme::IconText row = Theme::AddIconText(object, {}, "", Theme::At(0, 0, 240, 56));
    item.mImgIcon = &row.icon;
    item.mTxtValue = &row.label;
    return item;
}

Vec3 UIEffectItem::SetUp(const Sprite* icon, int value, const Object& from, const Object* to) {
    // Restores the alpha that an earlier flight faded.
    mImgIcon->color = mTxtValue->color = WHITE;
    mImgIcon->sprite = icon;
    mTxtValue->text = std::to_string(value);
    SetPosition(from.Position());
    return to ? to->Position() : from.Position() + Vec3{0, 1, 0};
}

// Both tweens have the same timing, but just the icon's is returned, so a callback added to it
// runs once.
Tween UIEffectItem::Fade(float alpha, float seconds, float delay) {
    Tweens::Fade(*mTxtValue, alpha, seconds).SetDelay(delay);
    return Tweens::Fade(*mImgIcon, alpha, seconds).SetDelay(delay);
}

void UIEffectItem::Init(const Sprite* icon, int value, Object& from, Object* to, float time, Release release) {
    // With a time of 2, the move lasts from second 1 to 1.8 and the fade from 0.6 to 2, so the
    // item arrives before it is released.
    Tweens::Move(Owner(), SetUp(icon, value, from, to), 0.4f * time).SetDelay(0.5f * time);
    Fade(0, 0.7f * time, 0.3f * time).OnComplete([this, release = std::move(release)] { release(*this); });
}

void UIEffectItem::InitRandom(const Sprite* icon, int value, Object& from, Object* to, float time, Release release) {
    const Vec3 end = SetUp(icon, value, from, to);
    const Vec3 start = Position();
    // The sidestep and drop end at 0.3 of the time, before the main move starts at 0.35, so the
    // tweens never compete for the position.
    Tweens::MoveX(Owner(), Lerp(start.x, end.x, 0.1f), 0.3f * time).SetEase(Ease::InFlash);
    Tweens::MoveY(Owner(), start.y + Random::Default().Range(-1.0f, -0.55f), 0.3f * time).SetEase(Ease::InExpo);
    Tweens::Move(Owner(), end, 0.65f * time).SetDelay(0.35f * time).SetEase(Ease::InExpo);
    // The handle lets the callback skip the bounce if the destination is null or has been
    // destroyed during the flight.
    Fade(0.5f, 0.5f * time, 0.5f * time).OnComplete([this, target = Handle(to), release = std::move(release)] {
        if (target)
            Utilities::SimpleLeanFX::instance().Bubble(*target, 0.25f);
        release(*this);
    });
}

} // namespace Pellbolt::UI
