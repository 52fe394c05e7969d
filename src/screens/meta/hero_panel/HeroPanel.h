#pragma once

#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Label;
struct Sprite;
} // namespace Engine

namespace Utilities {
class CustomToggleTab;
class HoledLayerMask;
} // namespace Utilities

namespace Pellbolt {
class GameData;
class HeroData;
} // namespace Pellbolt

namespace Pellbolt::UI {

class PerkPanel;
class UpgradePanel;

// One hero's page, with a tab for its training and equipment and one for its perks.
class HeroPanel : public PellboltBasePanel {
public:
    enum class Tab { Upgrade, Perk };

    static HeroPanel& Build(Engine::Object& object);
    // The hero to show. While it is 0, that is the first one on the field.
    static int& idHeroShow();
    static Pellbolt::GameData& GameData();

    // Turns to the upgrade tab.
    void Init() override;
    bool Back() override;
    void Refresh(Tab tab, bool force = false);
    // Makes that hero the one whom the header, the perk tab and the next opening show.
    void Follow(HeroData& hero);
    void OnUpgrade_Changed(bool isOn);
    void OnPerk_Changed(bool isOn);
    // This page hides until the other closes.
    void ShowEvolvePanel(HeroData& hero);
    void ShowFusePanel(HeroData& hero);

    Tab CurrentTab() const { return mCurrentTab; }
    Utilities::CustomToggleTab& TabUpgrade() const { return *mTabUpgrade; }
    UI::UpgradePanel& UpgradePanel() const { return *mUpgradePanel; }
    // The looks of the buttons on all hero screens.
    const Engine::Sprite* SpriteBtnGreen() const { return mSpriteBtnGreen; }
    const Engine::Sprite* SpriteBtnGray() const { return mSpriteBtnGray; }
    const Engine::Sprite* SpriteBtnBlue() const { return mSpriteBtnBlue; }
    const Engine::Sprite* SpriteBtnOrange() const { return mSpriteBtnOrange; }

private:
    void OnStart() override;
    void OnEnabled() override;

    Utilities::CustomToggleTab* mTabUpgrade = nullptr;
    Utilities::CustomToggleTab* mTabPerk = nullptr;
    UI::UpgradePanel* mUpgradePanel = nullptr;
    PerkPanel* mPerkPanel = nullptr;
    Engine::Label* mNameHero = nullptr;
    const Engine::Sprite* mSpriteBtnGreen = nullptr;
    const Engine::Sprite* mSpriteBtnGray = nullptr;
    const Engine::Sprite* mSpriteBtnBlue = nullptr;
    const Engine::Sprite* mSpriteBtnOrange = nullptr;
    Utilities::HoledLayerMask* mInputMasker = nullptr;

    Tab mCurrentTab = Tab::Upgrade;
    HeroData* mHerodata = nullptr;
};

// The hub's hero panel.
HeroPanel& TheHeroPanel();
// The records of the heroes who are fighting.
std::vector<HeroData*> HeroesOnField();

} // namespace Pellbolt::UI
