/*
 * Declares a list cell whose widgets are created by Build and repainted by SetInfo. The widget
 * pointers are null until Build has run, and SetInfo uses them without a check.
 */
#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Object.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Pellbolt {
class DailyRewardData;
}

// One day in the list of DailyRewardPanel.
class ItemInfoDailyReward : public Engine::Component {
public:
    static ItemInfoDailyReward& Build(Engine::Object& object);
    static Engine::Material GetGreyMat() { return Engine::GREY_MATERIAL; }

    void SetInfo(const Pellbolt::DailyRewardData* pInfoData, bool isSelected);

private:
    Engine::Image* mIconBg = nullptr;
    Engine::Image* mIcon = nullptr;
    Engine::Label* mTxtContent = nullptr;
};
