/*
 * Shows the roster and the hero picked from it, then passes that hero on to the main panel. Init
 * lists the heroes, each cell reports a pick to ChangeModel, and OnClickSwitch closes the page and
 * opens the popup. The field data is null as long as nobody is picked.
 */
#include "screens/meta/team_screen/EditTeam.h"

#include "battle/heroes/HeroButton.h"
#include "engine/ui/Label.h"
#include "game/state/GameState.h"
#include "screens/common/Celebration.h"
#include "screens/common/HeroModel.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/meta/team_screen/HeroSlot.h"
#include "toolkit/pools/ComponentExtension.h"
#include "toolkit/widgets/JustButton.h"

using namespace Utilities;

namespace Pellbolt::UI {

void EditTeam::OnStart() {
    btnSwitch->onClick.Add(this, &EditTeam::OnClickSwitch);
}

void EditTeam::Init(const HeroButton& pHeroButton) {
    // Clears the last visit's hero, so a slot without one opens on the prompt.
    ShowNobody();
    ComponentExtension::Free(listHeroSlot);
    for (HeroData* hero : MainPanel::GameData().HeroesGroup().GetHeroesData()) {
        HeroSlot& cell = ComponentExtension::Obtain(listHeroSlot, *content);
        cell.Init(*hero, [this](HeroData& picked) { ChangeModel(picked); });
        if (hero == pHeroButton.HeroData())
            cell.Choice();
    }
    CheckTab();
}

void EditTeam::ShowNobody() {
    data = nullptr;
    anim->SetActive(false);
    txtName->text = "Choose a hero";
    // Hides the plate behind the label, not just its text.
    txtRarity->Owner().Parent()->SetActive(false);
    btnSwitch->SetEnable(false);
}

void EditTeam::ChangeModel(HeroData& hero) {
    data = &hero;
    anim->SetActive(true);
    anim->Show(hero);
    Bubble(anim->Owner());
    txtName->text = hero.GetName();
    txtRarity->text = "<color=#222827>Rarity: </color>" + hero.baseData().GetRarity();
    txtRarity->Owner().Parent()->SetActive(true);
    // A hero already in the team can be looked at but not sent there again.
    btnSwitch->SetEnable(!hero.IsEquiped());
    for (HeroSlot* cell : listHeroSlot)
        cell->ReSetScale();
}

void EditTeam::OnClickSwitch() {
    // If Close returns false, data is kept and the button can be pressed again. Otherwise data is
    // emptied before the popup opens.
    if (data && Close())
        MainPanel::instance()->ShowChoiceHeroPopup(*std::exchange(data, nullptr));
}

} // namespace Pellbolt::UI
