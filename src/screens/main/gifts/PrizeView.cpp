/*
 * Builds and fills the picture of a single reward that several popups share. Add creates the
 * objects once, and Show only swaps sprites and text, so one view can present one reward after
 * another.
 */
#include "screens/main/gifts/PrizeView.h"

#include "game/content/registry/AssetsCollection.h"
#include "game/state/constants/IDs.h"
#include "screens/common/Celebration.h"
#include "screens/common/RewardWidgets.h"
#include "theme/Theme.h"
#include "toolkit/text/StringExtension.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

constexpr float ICON_Y = 110;
constexpr Vec2 AMOUNT_ROW{-2, -103};
// Without the currency icon the row sits 26.5 lower than the amount row.
constexpr Vec2 DESCRIPTION_ROW{0, -129.5f};

} // namespace

PrizeView& PrizeView::Add(Object& parent) {
    Object& root = AddGroup(parent, "Prize");
    auto& view = root.Add<PrizeView>();
    AddHalo(root, At(0, ICON_Y, 520, 520));
    view.iconReward = &AddIcon(root, {}, At(0, ICON_Y, 240, 240));
    Hover(view.Icon());
    const IconText info = AddIconText(root, "i_coin_1", "", At(0, 0, 560, 76), NUMBER.Sized(56));
    view.mInfoRow = &info.root;
    view.iconInfo = &info.icon;
    view.txtInfo = &info.label;
    AddStarBurst(root, At(0, ICON_Y));
    return view;
}

void PrizeView::Show(const RewardInfo& reward) {
    iconReward->sprite = reward.GetRewardIcon();
    const bool isMoney = IsPlainCash(reward) || reward.IsCurrency(IDs::CURRENCY_GOLD);
    iconInfo->SetActive(isMoney);
    // Icon and offset are set for both cases on each call, so a view that showed a description
    // before returns to the amount layout for money.
    mInfoRow->SetOffset(WithZ(isMoney ? AMOUNT_ROW : DESCRIPTION_ROW));
    if (isMoney) {
        iconInfo->sprite =
            AssetsCollection::instance().GetCurrencyIcon(IsPlainCash(reward) ? IDs::CURRENCY_CASH : IDs::CURRENCY_GOLD);
        txtInfo->text = reward.GetValueDescription();
    } else {
        txtInfo->text = Utilities::StringExtension::ToUpper(reward.GetDescription());
    }
}

Object& PrizeView::Icon() const {
    return iconReward->Owner();
}

} // namespace Pellbolt::UI
