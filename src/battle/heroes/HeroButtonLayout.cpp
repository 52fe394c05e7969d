/*
 * Builds a slot's widgets and stores pointers to them in the HeroButton. The empty socket and the
 * medal share one spot, and ShowOccupied shows one of them at a time; apart from the upgrade
 * button, what belongs to the hero hangs under the medal's button and is hidden with it. The
 * widgets' first state has to match the fields' defaults, because the countdown labels and the
 * medal's animation are touched only on a change.
 */
#include "battle/heroes/HeroButton.h"
#include "battle/heroes/HeroButtonGraphic.h"
#include "engine/assets/Sprites.h"
#include "engine/particles/ParticleEmitter.h"
#include "theme/Theme.h"

using namespace Engine;
using namespace Pellbolt::Theme;

namespace {

constexpr float MEDAL = 108;
// A square as wide as the slot, 136 by 136, moved by -136 / 2 = -68 from the top; the card's inset
// in Build is the same 68.
constexpr Spot MEDAL_SPOT = At(Anchor::TOP, 0, -HeroButton::SIZE.x / 2, HeroButton::SIZE.x, HeroButton::SIZE.x);

Image& AddDial(Object& parent, Color color) {
    Image& dial = AddPicture(parent, "disc", At(0, 0, MEDAL, MEDAL));
    dial.color = color;
    dial.fill = Image::Fill::Anticlockwise;
    return dial;
}

Object& AddRisingSparks(Object& parent) {
    const ParticleSettings sparks{.sprite = Sprites::Get("sparkle"),
                                  .rate = 8,
                                  .loop = true,
                                  .shape = EmitterShape::Ring,
                                  .area = {MEDAL, MEDAL},
                                  .lifetime = {0.5f, 0.9f},
                                  .speed = {40, 80},
                                  .spread = 20,
                                  .size = {18, 32},
                                  .startColor = SKY};
    return parent.AddChild("Sparks").Add<ParticleEmitter>(sparks).Owner();
}

} // namespace

HeroButton& HeroButton::Build(Object& object) {
    // Switched off before the component is added, so that OnEnabled can't start filling a slot
    // that has no panel yet.
    object.SetActive(false);
    object.SetSize(SIZE);
    auto& slot = object.Add<HeroButton>();
    AddPanel(object, "card", Fill(0, SIZE.x / 2, 0, 0));
    slot.mImgAddHero = &AddPicture(object, "hud_socket", MEDAL_SPOT);
    AddIcon(slot.mImgAddHero->Owner(), "icon_plus", At(0, 0, 56, 56));

    slot.mBtnSkill = &AddPictureButton(object, "mBtnSkill", {}, MEDAL_SPOT);
    Object& skill = slot.mBtnSkill->Owner();
    slot.mEffectBoostBonusCooldownFatalityBg = &AddGlow(skill, At(0, 0, 230, 230), SKY).Owner();
    slot.mReadyRays = &AddSunburst(skill, At(0, 0, 230, 230)).Owner();
    slot.mReadyRays->SetActive(false);
    slot.mHeroButtonModel = &AddFigure(skill, "hero_slot", At(0, 0));
    // Matches isIdleCoolDown, which starts false: UpdateCooldownSkillTime changes the animation
    // only when that flag flips.
    slot.mHeroButtonModel->Play("cooldown");
    slot.mHeroButtonGraphic = &object.Add<HeroButtonGraphic>(*slot.mHeroButtonModel, "icon");
    slot.mImgSkillCooldown = &AddDial(skill, SHADE);
    slot.mImgSkillCooldown->SetActive(false);
    slot.mTxtSkillCooldown.label = &AddLabel(skill, "", At(0, 0, MEDAL - 12, 56), HEADING.Sized(40));

    slot.mImgKnockOut = &AddPicture(skill, "hud_knock_out", At(0, 0));
    // The dial, skull and seconds become its children, so switching the one picture shows or hides
    // them all.
    Object& knockOut = slot.mImgKnockOut->Owner();
    slot.mImgKnockOutCooldown = &AddDial(knockOut, RED.WithAlpha(0.55f));
    AddIcon(knockOut, "icon_skull", At(0, 18, 54, 54));
    slot.mTxtKnockOutCooldown.label = &AddLabel(knockOut, "", At(0, -22, MEDAL - 24, 40), HEADING.Sized(30));

    Object& cameo = AddPanel(skill, "hud_cameo", At(-41, 50, 60, 60));
    slot.mImgPortrait = &AddIcon(cameo, {}, Fill(6));
    slot.mTxtLevel =
        &AddLabel(AddPanel(skill, "hud_label", At(0, -56, 84, 30)), "", Fill(6, 0, 6, 0), CAPTION.Sized(20));
    slot.mEffectBoostBonusCooldownFatality = &AddRisingSparks(skill);

    slot.mBtnUpgrade = &AddButton(object, "mBtnUpgrade", "Upgrade", At(Anchor::BOTTOM, 0, 38, SIZE.x, 80));
    slot.mImgUpgrade = Sprites::Get("button_green");
    slot.mImgPrestige = Sprites::Get("button_gold");
    slot.mImgGrey = Sprites::Get("button_grey");

    // Both reach through the pointers set above, so they come last.
    slot.ShowGlow(false);
    slot.ShowOccupied(false);
    return slot;
}
