#pragma once

#include "screens/main/hub/PellboltBasePanel.h"

class DailySlot;

namespace Engine {
class Label;
}

namespace Pellbolt {
class RewardInfo;
}

namespace Pellbolt::UI {

// The week of daily rewards, with a button that claims today's.
class DailyReward : public PellboltBasePanel {
public:
    static DailyReward& Build(Engine::Object& object);

    void OnClickClaim();

private:
    void OnStart() override;
    void OnEnabled() override;
    void Refresh();
    void Celebrate(const RewardInfo& reward, const DailySlot& cell) const;

    std::vector<DailySlot*> listDaily;
    Utilities::JustButton* btnClaim = nullptr;
    Engine::Label* txtClaim = nullptr;
};

} // namespace Pellbolt::UI
