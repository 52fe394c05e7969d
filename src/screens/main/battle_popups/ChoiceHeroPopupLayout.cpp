/*
 * Builds the popup: a header with the newcomer's card, a cancel button and a set of markers to lay
 * over the heroes. The markers go into btnHeroes in order, and that index is what OnStart passes
 * to BtnHero_Pressed.
 */
#include "battle/SortingOrders.h"
#include "battle/controller/GameplayController.h"
#include "engine/ui/Canvas.h"
#include "screens/common/Celebration.h"
#include "screens/common/HeroCard.h"
#include "screens/main/battle_popups/ChoiceHeroPopup.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

ChoiceHeroPopup& ChoiceHeroPopup::Build(Object& object) {
    auto& popup = object.Stretch().Add<ChoiceHeroPopup>();
    Object& header = AddGroup(object, "Header", At(0, 430));
    header.Add<PopIn>();
    // Added before the card so that it glows behind it.
    AddHalo(header, At(0, 0, 400, 400), SKY);
    popup.mCard = &AddHeroCard(header, At(0, 0, 160, 160));
    AddRibbon(header, "Choose a hero to replace", At(0, 170, 660, 104), "ribbon_blue");
    popup.btnBack = &AddButton(object, "btnBack", "Cancel", At(Anchor::BOTTOM, 0, 230, 320, 108), Hue::Red);

    // The heroes are lifted over the popup, and their markers over them.
    Object& markers = AddGroup(object, "Markers");
    markers.Add<Engine::Canvas>(SortingOrders::CHOSEN_HERO + 1);
    // OnEnabled uses one marker per hero, so one per slot is enough for a full team.
    for (int position = 0; position < GameplayController::SLOT_COUNT; ++position) {
        // The position is only a start, as OnEnabled moves a marker onto its hero before showing
        // it.
        auto& marker = AddPictureButton(markers, "btnHero" + std::to_string(position), {}, At(0, 0, 110, 130));
        Object& badge = AddPanel(marker.Owner(), "round_gold", At(0, -34, 72, 72));
        AddIcon(badge, "icon_swap", At(0, 4, 42, 42));
        Hover(badge);
        popup.btnHeroes.push_back(&marker);
    }
    return popup;
}

} // namespace Pellbolt::UI
