#pragma once

#include "theme/Spot.h"

#include <functional>

namespace Engine {
class ScrollView;
}

namespace Pellbolt {
class HeroData;
}

namespace Pellbolt::UI {

class WeaponInfo;

// A hero's weapons in a row, scrolled to the one in use.
class WeaponList {
public:
    // About 144 tall.
    Engine::Object& Build(Engine::Object& parent, const Theme::Spot& spot);
    void Show(HeroData& hero, bool isPopupEvolve, const std::function<void(WeaponInfo&)>& onClick = {});

private:
    std::vector<WeaponInfo*> mListWeapon;
    Engine::Object* mRectWeaponContainer = nullptr;
    Engine::ScrollView* mScrollRectGuns = nullptr;
};

} // namespace Pellbolt::UI
