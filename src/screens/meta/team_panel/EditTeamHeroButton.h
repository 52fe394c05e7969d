/*
 * Declares the carousel cell that stands for one hero and hands itself to the team panel when
 * picked. The cell is reusable: Init may give it another panel and hero at any time.
 */
#pragma once

#include "screens/meta/hero_widgets/Carousel.h"

namespace Pellbolt {
class HeroData;
}

namespace Pellbolt::UI {

class EditTeamPanel;
class HeroCard;

// One hero in the team panel's carousel. It chooses itself in the middle.
class EditTeamHeroButton : public CarouselCell {
public:
    // The cell's width, also passed to the carousel as its spacing, so the two can't drift apart.
    static constexpr float PITCH = 164;

    EditTeamHeroButton() : CarouselCell(0.7f, 0.67f) {}
    static EditTeamHeroButton& Build(Engine::Object& object);

    // Makes it look vacant.
    void Refresh();
    void Init(EditTeamPanel& panel, Pellbolt::HeroData& heroData);
    // Null until Init has run. The method hides the class of the same name in this scope, which is
    // why the type is written with its namespace.
    Pellbolt::HeroData* HeroData() const { return mHeroData; }
    void ShowCheckMask();
    void HideCheckMask();
    void BtnChoice_Pressed();

private:
    void OnStart() override;
    void OnCentred() override;

    Engine::Object* mImgCheckMask = nullptr;
    Engine::Object* mImgEquiped = nullptr;
    Engine::Object* mTxtLocked = nullptr;
    HeroCard* mImgAvatar = nullptr;
    Utilities::JustButton* mBtnChoice = nullptr;
    EditTeamPanel* mEditTeamPanel = nullptr;
    Pellbolt::HeroData* mHeroData = nullptr;
};

} // namespace Pellbolt::UI
