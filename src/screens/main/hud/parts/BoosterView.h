#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Pellbolt {
class InfoItemShopData;
}

namespace Pellbolt::UI {

// The HUD's icon of a booster in force, with the time it has left. It hides when that runs out.
class BoosterView : public Engine::Component {
public:
    // Inactive.
    static BoosterView& Build(Engine::Object& object);

    void Init(InfoItemShopData& item);
    int BoostId() const { return mBoostId; }

private:
    void OnEnabled() override { StartRoutine(IECountTime()); }
    Engine::Routine IECountTime();
    void RegisteredEvents();
    void UnregisteredEvents();
    void OnTimeOutItem();

    Engine::Image* mImgIcon = nullptr;
    Engine::Label* mTxtCountTime = nullptr;
    InfoItemShopData* mInfoItemShopData = nullptr;
    int mBoostId = 0;
};

} // namespace Pellbolt::UI
