#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
class Skeleton;
} // namespace Engine

namespace Utilities {
class JustButton;
}

namespace Pellbolt {
class HeroData;
}

namespace Pellbolt::UI {

// One of a hero's weapons: locked, next to be won, at hand or in use.
class WeaponInfo : public Engine::Component {
public:
    static WeaponInfo& Build(Engine::Object& object);

    // On the evolve screen, the weapon that the coming evolution brings is marked instead of locked.
    void SetInfo(HeroData& heroData, int pIdWeapon, bool pIsPopupEvolve);
    void Refresh(bool pIsPopupEvolve);
    int IdWeapon() const { return mIdWeapon; }
    bool CheckUnlock() const;

    // Springs the lock, and as it opens takes the in-use mark over from that cell.
    void OnSuccesfulEvole(WeaponInfo& select);
    // Marks it as in use, with a pulse.
    void Unlock();
    void UnSelect();
    void UpdateScale(float scale);
    void SetSelectWeapon(bool /*selected*/) {}
    void OnUse_Click();

    std::function<void(WeaponInfo&)> onClick;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLockEvent(const std::string& event);

    Engine::Image* imgIcom = nullptr;
    Engine::Label* mTxtTier = nullptr;
    Engine::Object* imgUse = nullptr; // on the weapon that comes next
    Engine::Object* mImgLock = nullptr;
    Engine::Object* mImgSelect = nullptr;
    Utilities::JustButton* mBtn = nullptr;
    Engine::Skeleton* lockS = nullptr;

    HeroData* mHeroData = nullptr;
    int mIdWeapon = 0;
    Engine::Handle<WeaponInfo> weaponSelect;
    float countTimeScale = 0; // the seconds left of the pulse
};

} // namespace Pellbolt::UI
