#pragma once

#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Image;
class Label;
class Skeleton;
} // namespace Engine

namespace Pellbolt {
class HeroData;
class RewardInfo;
} // namespace Pellbolt

namespace Pellbolt::UI {

class HeroCard;
class HeroModel;
class MoveTooltip;
class RankBar;

// Celebrates a hero who has just joined or risen in rank. It grants nothing, and is locked until its show is over.
class RewardHeroPopup : public PellboltBasePanel {
public:
    static RewardHeroPopup& Build(Engine::Object& object);
    // Whether the next show starts with a chest. It begins with the push, before Init.
    static bool& showChest();

    using PellboltBasePanel::Init;
    void Init(const RewardInfo& rewardInfo, bool victoryPopupAfter);
    bool Back() override;

    void BtnContinue_Pressed() { Back(); }
    void OnClickSkill();
    void OnClickCloseToolTip();
    void PlayAnim();
    void ChestOpen_Complete();

private:
    void BuildChest();
    void OnStart() override;
    void OnEnabled() override;
    Engine::Routine FXShowIE();
    Engine::Routine IEOpenChest();
    void RevealSkill();

    Engine::Object* mGroupHero = nullptr;
    HeroModel* anim = nullptr;
    Engine::Object* imgHoly = nullptr;
    Engine::Label* txtLabel = nullptr;
    Engine::Label* mTxtHeroName = nullptr;
    RankBar* mRankBar = nullptr;
    Engine::Label* txtSkillLabel = nullptr;
    Engine::Image* imgSkill = nullptr;
    Utilities::JustButton* btnSkill = nullptr;
    MoveTooltip* imgTooltip = nullptr;
    Utilities::JustButton* btnContinue = nullptr;

    Engine::Object* groupChest = nullptr;
    Engine::Skeleton* mChestModel = nullptr;
    Engine::Object* imgHolyChest = nullptr;
    HeroCard* mCard = nullptr;
    Engine::Object* mCardTexts = nullptr;
    Engine::Label* txtName = nullptr;
    Engine::Label* txtRarity = nullptr;

    HeroData* heroData = nullptr;
    bool showVictoryPopupAfter = false;
    bool evolve = false;
};

} // namespace Pellbolt::UI
