#pragma once

#include "game/state/rewards/RewardInfo.h"
#include "screens/common/PayOnce.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Image;
class Label;
class Skeleton;
} // namespace Engine

namespace Pellbolt::UI {

class HeroCard;

// Opens the chest that a boss leaves behind, and offers what is in it for a video.
class MysteryPopup : public PellboltBasePanel {
public:
    static MysteryPopup& Build(Engine::Object& object);

    using PellboltBasePanel::Init;
    void Init(const RewardInfo& reward);
    // Declines.
    bool Back() override;

    void BtnClaimX_Pressed();
    void BtnNoThank_Pressed() { Back(); }

private:
    void OnStart() override;
    void ShowOpened(bool opened);
    void ShowAmount(const RewardInfo& reward);
    int DrawHero();
    void Claim();

    Engine::Object* nTitle = nullptr;
    Engine::Skeleton* modelChest = nullptr;
    Engine::Object* body = nullptr;
    Engine::Image* iconReward = nullptr;
    Engine::Object* iconInfoGroup = nullptr;
    Engine::Image* iconInfo = nullptr;
    Engine::Label* txtInfo = nullptr;
    Engine::Object* nHero = nullptr;
    HeroCard* mCard = nullptr;
    Engine::Label* txtName = nullptr;
    Engine::Label* txtRarity = nullptr;
    Utilities::JustButton* btnClaimX = nullptr;
    Utilities::JustButton* btnNoThank = nullptr;

    PayOnce<RewardInfo> rewardInfo;
    std::string sType; // its kind, for analytics
};

} // namespace Pellbolt::UI
