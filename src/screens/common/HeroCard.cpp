/*
 * Dresses a portrait from the hero's own sprites, with one set of frames for the active state and
 * one for the rest.
 */
#include "screens/common/HeroCard.h"

#include "game/state/heroes/HeroData.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

// About 1.16, which takes a frame of 148 to 172.
constexpr float ACTIVE_FRAME_SCALE = 172.0f / 148;

} // namespace

void HeroCard::Show(const HeroData& hero, bool active) {
    imgIcon->sprite = hero.GetIcon();
    imgBG->sprite = active ? hero.GetActiveBG() : hero.GetBG();
    imgBorder->sprite = active ? hero.GetActiveBorder() : hero.GetBorder();
    // Set in both cases, so a card that is reused goes back to normal size.
    for (const Image* frame : {imgBG, imgBorder})
        frame->Owner().SetScale(active ? ACTIVE_FRAME_SCALE : 1);
}

HeroCard& AddHeroCard(Object& parent, const Theme::Spot& spot) {
    // This icon stands in until Show is called.
    const Theme::Avatar avatar = Theme::AddAvatar(parent, spot, "iconRandomHero");
    auto& card = avatar.root.Add<HeroCard>();
    card.imgBG = &avatar.background;
    card.imgIcon = &avatar.icon;
    card.imgBorder = &avatar.border;
    return card;
}

} // namespace Pellbolt::UI
