#pragma once

#include <string>

namespace Engine {
struct Sprite;
}

namespace Pellbolt {

// One reward. What its id means depends on its type; a negative one is drawn when the reward is claimed.
class RewardInfo {
public:
    RewardInfo() = default;
    RewardInfo(int type, int id, int value, int ratio = 100) : mType(type), mId(id), mValue(value), mRatio(ratio) {}

    int Type() const { return mType; }
    int Id() const { return mId; }
    int Value() const { return mValue; }
    int Ratio() const { return mRatio; }
    void SetId(int id) { mId = id; }
    RewardInfo& PrePickReward() { return *this; }

    // Whether it is a plain amount of that currency.
    bool IsCurrency(int currency) const;
    bool IsHero() const;

    const Engine::Sprite* GetIcon() const;
    const Engine::Sprite* GetRewardIcon() const;
    std::string GetName() const;
    std::string GetDescription() const;
    std::string GetShortDescription() const;
    std::string GetValueDescription() const;

    bool operator==(const RewardInfo&) const = default;

private:
    int mType = 0;
    int mId = 0;
    int mValue = 0;
    int mRatio = 100;
};

} // namespace Pellbolt
