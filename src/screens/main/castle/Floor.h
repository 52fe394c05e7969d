#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Object.h"

namespace Engine {
class Image;
class Label;
class Skeleton;
} // namespace Engine

namespace Utilities {
class JustButton;
}

namespace Pellbolt {
class FloorData;
struct UpgradeCompleteEvent;
} // namespace Pellbolt

namespace Pellbolt::UI {

// One row of the castle screen: a room that is walled up until it is built, and gains furniture with every step.
class Floor : public Engine::Component {
public:
    static constexpr Engine::Vec2 SIZE{680, 256};

    // The room names its picture, "castle_ROOM", and the figures of its parts, "castle_ROOM_0" and so on.
    static Floor& Build(Engine::Object& object, std::string_view room);

    void Init(FloorData& floor, std::function<void(Floor&)> actResetFloor, Engine::Action info);
    FloorData* Data() const { return data; }

    void OnSelected();
    void OnNotSelected();
    void Unlock();
    void Upgrade();
    void Finish();
    void CheckButton();
    void SetSkin();
    void PlayFX(Engine::Skeleton& anim, float duration);
    void OnUpgradeComplete(const UpgradeCompleteEvent& event);

private:
    static constexpr int IDLE = -1;

    void BuildControls();
    void BuildCover();
    void OnStart() override;
    void OnUpdate() override;
    void ShowEffect();
    void ShowTimer();
    bool CanPayStep() const;
    bool CanStartStep() const;

    Engine::Image* imgLock = nullptr;
    Engine::Object* imgTheLock = nullptr;
    Engine::Label* textLock = nullptr;
    Utilities::JustButton* btnUnlock = nullptr;
    Engine::Label* txtName = nullptr;
    Engine::Label* txtValue = nullptr;
    Utilities::JustButton* btnSelect = nullptr;
    Engine::Object* imgSelected = nullptr;
    Utilities::JustButton* btnUpgrade = nullptr;
    Engine::Label* btnUpgradeCost = nullptr;
    std::vector<Engine::Skeleton*> listAnim;
    Engine::Curve highlightFXAnim{{0, 0}, {0.5f, 1}, {1, 0}};
    Engine::Object* nTime = nullptr;
    Engine::Image* imgTimeUpgrade = nullptr;
    Engine::Label* txtTimeUpgrade = nullptr;
    Utilities::JustButton* btnFinish = nullptr;

    FloorData* data = nullptr;
    std::function<void(Floor&)> resetFloor;
    Engine::Action showInfo;
    int frame = IDLE; // counts up to the change of skin
};

} // namespace Pellbolt::UI
