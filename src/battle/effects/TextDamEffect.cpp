/*
 * Floats the damage on the very object that holds the label, with no wait.
 */
#include "battle/effects/TextDamEffect.h"

#include "battle/effects/AutoHide.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

using namespace Engine;

TextDamEffect& TextDamEffect::Build(Object& object) {
    auto& number = object.Add<TextDamEffect>();
    number.mTxtDam = &AddLettering(object);
    // One second outlasts even the STRONG animation of 0.75 seconds.
    object.Add<AutoHide>();
    object.SetActive(false);
    return number;
}

void TextDamEffect::Set(const Lumafen::BigNumberAlpha& damage, Color color, Style style) {
    Write(*mTxtDam, "-" + damage.GetKKKString(), color, style);
}

void TextDamEffect::Show() {
    // The last fade may have left the alpha at 0, so it is made full again.
    Float(*mTxtDam, mTxtDam->color.WithAlpha(1));
}
