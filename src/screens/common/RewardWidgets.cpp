/*
 * Lays out two reward widgets, sorts rewards into kinds and asks GameplayController for the
 * effects that go with them. The sorting functions draw the line around cash differently, so
 * choose between them by purpose. The effects only show something; granting the reward is up to
 * the caller.
 */
#include "screens/common/RewardWidgets.h"

#include "battle/controller/GameplayController.h"
#include "game/state/constants/IDs.h"
#include "screens/common/Celebration.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

constexpr Color GEM_PINK = Color::Rgb(0xff8fd0);
constexpr float LINE_HEIGHT = 48;

} // namespace

RewardView& AddRewardView(Object& parent, const Spot& spot) {
    Object& root = AddGroup(parent, "RewardView", spot);
    auto& view = root.Add<RewardView>();
    // Only the spot's height is read, so the halo and text sizes suit a square spot.
    const float side = spot.size.y;
    const auto addGlitter = [&root, side](Color color) {
        // At twice the side, the halo of a 100 wide icon reaches 50 beyond each edge.
        Object& halo = AddHalo(root, At(0, 0, side * 2, side * 2), color);
        halo.SetActive(false);
        return &halo;
    };
    view.mFX_Cash = addGlitter(GOLD);
    view.mFX_Gold = addGlitter(GEM_PINK);
    view.mFX_Booster = addGlitter(SKY);
    // Added after the halos so that it is drawn over them.
    view.mImgIcon = &AddIcon(root, "i_coinreward1", Fill());
    view.mTxtQuantity =
        &AddLabel(root, "", Across(Anchor::BOTTOM, 0, side * 0.34f, -side * 0.1f), HEADING.Sized(side * 0.25f));
    return view;
}

RewardViewer& AddRewardViewer(Object& parent, const Spot& spot, float lineWidth) {
    Object& root = AddGroup(parent, "RewardViewer", spot);
    auto& viewer = root.Add<RewardViewer>();
    viewer.mImgIcon = &AddIcon(root, "i_coinreward1", Fill());
    // The centre lies half a line below the spot's foot, so the text begins right under the icon.
    viewer.mTxtQuantity = &AddLabel(root, "", At(Anchor::BOTTOM, 0, -LINE_HEIGHT / 2, lineWidth, LINE_HEIGHT));
    return viewer;
}

bool IsCash(const RewardInfo& reward) {
    // Cash by floor does not count here. IsPlainCash takes that type and leaves out cash by
    // minutes instead.
    return reward.IsCurrency(IDs::CURRENCY_CASH) || reward.Type() == IDs::REWARD_TYPE_CASH_BY_MINUTES;
}

bool IsPlainCash(const RewardInfo& reward) {
    return reward.IsCurrency(IDs::CURRENCY_CASH) || reward.Type() == IDs::REWARD_TYPE_CASH_BY_FLOOR;
}

std::string TrackedKindOf(const RewardInfo& reward) {
    switch (reward.Type()) {
    case IDs::REWARD_TYPE_CASH_BY_FLOOR:
        return "coin";
    case IDs::REWARD_TYPE_CURRENCY:
        return "gem";
    case IDs::REWARD_TYPE_BOOSTERS:
        return "booster";
    default:
        return std::to_string(reward.Type());
    }
}

void ShowRewardBurst(const RewardInfo& reward, Vec3 position, bool big) {
    GameplayController& battle = *GameplayController::Instance();
    // Cash is tested first, and only its burst heeds `big`. A currency that is neither cash nor
    // gold gets no burst, and whatever else remains gets the booster's.
    if (IsCash(reward))
        battle.SpawnCash(position, big);
    else if (reward.IsCurrency(IDs::CURRENCY_GOLD))
        battle.SpawnGold(position);
    else if (reward.Type() != IDs::REWARD_TYPE_CURRENCY)
        battle.SpawnBooster(position);
}

void FlyCash(Vec3 start, int amount) {
    // The spawn call takes no arguments, so the place and amount have to be in the controller's
    // fields before it.
    GameplayController::cPos() = start;
    GameplayController::valueCpos() = amount;
    GameplayController::Instance()->DelaySpawnCashNew();
}

void FlyGold(Vec3 start, int amount) {
    GameplayController::gPos() = start;
    GameplayController::valueGpos() = amount;
    GameplayController::Instance()->DelaySpawnGoldNew();
}

} // namespace Pellbolt::UI
