#pragma once

#include "engine/scene/Object.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Pellbolt {
class DailyRewardData;
}

namespace Pellbolt::UI {
class HeroCard;
}

// One day on the daily reward screen.
class DailySlot : public Engine::Component {
public:
    static constexpr Engine::Vec2 SIZE{192, 252};

    static DailySlot& Build(Engine::Object& object);

    // As a day to come, numbered from 1. A hero day is given the cycle's free hero, whom its claim then grants.
    void Init(Pellbolt::DailyRewardData& day, int t);
    void PassIt();
    void ToDay();
    void GotIt();

private:
    bool IsHeroDay() const;
    void ShowFreeHero();
    void ShowFrame(const char* background, const char* frame);

    Engine::Image* imgBG = nullptr;
    Engine::Image* imgKhung = nullptr; // the frame
    Engine::Image* imgCheck = nullptr;
    Engine::Image* imgIcon = nullptr;
    Pellbolt::UI::HeroCard* mCard = nullptr; // in place of the icon, on a hero day
    Engine::Label* txtValue = nullptr;
    Engine::Label* txtDay = nullptr;
    Pellbolt::DailyRewardData* data = nullptr;
};
