#pragma once

#include "screens/main/hub/PellboltBasePanel.h"

#include <array>

namespace Engine {
class Label;
class Skeleton;
} // namespace Engine

namespace Utilities {
class HoledLayerMask;
}

namespace Pellbolt {
class HeroData;
struct CurrencyChangedEvent;
} // namespace Pellbolt

namespace Pellbolt::UI {

class HeroModel;
class MoveTooltip;
class RankBar;

// Where the heroes of the team buy their levels and, at the last level, rise in rank for a video.
class UpgradeHero : public PellboltBasePanel {
public:
    static UpgradeHero& Build(Engine::Object& object);

    using PellboltBasePanel::Init;
    // Shows the hero of that id, or else the first of the team.
    void Init(int id);
    // Also completes the tutorial's upgrade step.
    bool Back() override;

    void OnClickBack() { Step(-1); }
    void OnClickNext() { Step(1); }
    void OnClickSkill1() { ToggleTooltip(0); }
    void OnClickSkill2() { ToggleTooltip(1); }
    void OnClickSkill3() { ToggleTooltip(2); }
    void OnClickCloseToolTip();
    void OnClickEvolve();
    void OnTapDownUpgade();
    void OnTapUpUpgrade();
    void PlayFX(float duration);

private:
    struct Move {
        Utilities::JustButton* btnSkill = nullptr;
        Engine::Object* imgRankLock = nullptr;
    };

    void BuildStage(Engine::Object& body);
    void BuildMoves(Engine::Object& body);
    void BuildButtons(Engine::Object& body);

    void OnStart() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void PointAtUpgrade();
    void Step(int by);
    void ToggleTooltip(int move);
    void ShowInfo();
    void InitStat();

    void CheckUpgrade();
    void OnCurrencyChanged(const CurrencyChangedEvent& event);
    void OnUpgrade();
    void EnableEvolve(bool enabled);
    void Evolve(HeroData& hero);
    void PlayAnim();

    HeroModel* anim = nullptr;
    Engine::Label* txtName = nullptr;
    Engine::Label* txtRarity = nullptr;
    Engine::Label* txtLevel = nullptr;
    RankBar* mRankBar = nullptr;
    Engine::Label* txtHP = nullptr;
    Engine::Label* txtHPNext = nullptr;
    Engine::Label* txtDMG = nullptr;
    Engine::Label* txtDMGNext = nullptr;
    Engine::Label* txtCost = nullptr;
    Utilities::JustButton* btnSelectBack = nullptr;
    Utilities::JustButton* btnSelectNext = nullptr;
    std::array<Move, 3> mMoves;
    MoveTooltip* imgTooltip = nullptr;
    Utilities::JustButton* btnUpgrade = nullptr;
    Utilities::JustButton* btnEvolve = nullptr;
    Engine::Skeleton* btnEvolveGraphic = nullptr;
    Engine::Object* groupEffUpgrade = nullptr;
    std::vector<Engine::Skeleton*> listEffUpgrade;
    Engine::Skeleton* effEvolve = nullptr;
    Engine::Object* imgLock = nullptr; // keeps touches away during a rank-up
    Utilities::HoledLayerMask* mInputMasker = nullptr;
    Engine::Object* mBody = nullptr;

    std::vector<HeroData*> listData; // the team, by slot
    int index = -1;
    HeroData* data = nullptr;

    // While the upgrade button is held: the seconds since the last level, and those between two.
    bool tapUpgrade = false;
    float timerUpgrade = 0;
    float timeUpgrade = 0;
};

} // namespace Pellbolt::UI
