#pragma once

#include "screens/common/TabbedPage.h"

class HeroButton;

namespace Pellbolt {
class HeroData;
}

namespace Pellbolt::UI {

class HeroModel;
class HeroSlot;

// The whole roster, from which the player picks a hero to send into the team. It changes nothing itself.
class EditTeam : public TabbedPage {
public:
    static EditTeam& Build(Engine::Object& object);

    using TabbedPage::CheckTab;
    using TabbedPage::Init;
    // Starts on the hero of that HUD slot, if it holds one.
    void Init(const HeroButton& pHeroButton);
    void ChangeModel(HeroData& hero);

    void OnClickSwitch();

private:
    void OnStart() override;
    void ShowNobody();

    HeroModel* anim = nullptr;
    Engine::Label* txtName = nullptr;
    Engine::Label* txtRarity = nullptr;
    Utilities::JustButton* btnSwitch = nullptr;
    Engine::Object* content = nullptr;
    std::vector<HeroSlot*> listHeroSlot;

    HeroData* data = nullptr; // the hero shown
};

} // namespace Pellbolt::UI
