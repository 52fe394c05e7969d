#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "game/state/rewards/RewardInfo.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Pellbolt {

// Shows a reward as its icon and a line about what was received.
class RewardViewer : public Engine::Component {
public:
    void Init(const RewardInfo& reward);
    void InitShort(const RewardInfo& reward);
    static std::string GetValueDescription(int type, int id, int value);

    Engine::Signal<> onAppear;
    Engine::Image* mImgIcon = nullptr;
    Engine::Image* mImgBg = nullptr;
    Engine::Label* mTxtQuantity = nullptr;
};

} // namespace Pellbolt
