#pragma once

#include "screens/main/hub/PellboltBasePanel.h"

class HeroButton;

namespace Engine {
class Label;
}

namespace Utilities {
class SimpleTMPButton;
}

namespace Pellbolt {
class HeroData;
}

namespace Pellbolt::UI {

class Carousel;
class EditTeamHeroButton;
class FatalityInfo;
class HeroModel;

// A carousel of every hero, from which one is unlocked or put into a slot of the HUD.
class EditTeamPanel : public PellboltBasePanel {
public:
    static constexpr int GOLD_UNLOCK = 25;

    static EditTeamPanel& Build(Engine::Object& object);

    using PellboltBasePanel::Init;
    // Starts at the slot's hero, or else at the first one who could join the team.
    void Init(HeroButton& pHeroButton);
    void Choice(EditTeamHeroButton& cell);
    void ShowInfoHero(HeroData& hero);
    bool ScrollMoving() const;

    void BtnSwitch_Pressed();
    void BtnRemove_Pressed();
    void BtnPre_Pressed() { Step(-1); }
    void BtnNext_Pressed() { Step(1); }
    void BtnGold_Pressed();
    void BtnFree_Pressed();

private:
    void BuildButtons(Engine::Object& body);
    void OnStart() override;
    void OnUpdate() override;
    HeroData* ChosenHero() const;
    void Step(int by);
    void RefreshButtons();
    void ShowUnlockHint(const HeroData& hero);
    void Unlock(HeroData& hero);

    HeroModel* mModel = nullptr;
    Engine::Label* mTxtName = nullptr;
    FatalityInfo* mFatalityInfo = nullptr;
    Carousel* mCarousel = nullptr;
    std::vector<EditTeamHeroButton*> mEditTeamHeroButtons;
    Utilities::SimpleTMPButton* mBtnSwitch = nullptr;
    Utilities::JustButton* mBtnGold = nullptr;
    Engine::Label* mTxtGoldCost = nullptr;
    Utilities::JustButton* mBtnFree = nullptr;
    Engine::Object* mBtnFighting = nullptr;
    Engine::Object* mImgUnlockDescription = nullptr;
    Engine::Label* mTxtUnlockDescription = nullptr;

    HeroButton* mHeroButton = nullptr;
    EditTeamHeroButton* mEditTeamHeroButton = nullptr; // the chosen cell
    Engine::RoutineHandle mFocus;
};

} // namespace Pellbolt::UI
