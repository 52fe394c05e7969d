/*
 * Builds one cell of the daily list and paints it as today's, claimed or still numbered. SetInfo
 * writes each property that varies on every call with a day, so a cell can be reused without a
 * reset.
 */
#include "screens/main/daily/ItemInfoDailyReward.h"

#include "game/state/daily/DailyRewardData.h"
#include "theme/Theme.h"

using namespace Engine;
using namespace Pellbolt::Theme;

namespace {

constexpr float TEXT_SIZE = 36;
constexpr float TODAY_TEXT_SIZE = 40;

} // namespace

ItemInfoDailyReward& ItemInfoDailyReward::Build(Object& object) {
    auto& item = object.Add<ItemInfoDailyReward>();
    object.SetSize({152, 180});
    item.mIconBg = &AddPicture(object, "card", Fill());
    item.mIcon = &AddIcon(object, {}, At(0, 26, 108, 108));
    item.mTxtContent = &AddLabel(object, "", Across(Anchor::BOTTOM, 40, 48, 12));
    return item;
}

void ItemInfoDailyReward::SetInfo(const Pellbolt::DailyRewardData* pInfoData, bool isSelected) {
    // A null day leaves the cell as it was.
    if (!pInfoData)
        return;
    // Selection wins over a claim, so today's cell stays gold and reads "Today" even once claimed.
    const bool passed = !isSelected && pInfoData->Claimed();
    mIcon->sprite = pInfoData->GetIcon();
    mIconBg->sprite = Sprites::Get(isSelected ? "card_gold" : "card");
    mIcon->material = mIconBg->material = passed ? GetGreyMat() : Material{};
    // The requirement counts from zero, so 0 reads "Day 1".
    mTxtContent->text = isSelected ? "Today"
                        : passed   ? "Claimed"
                                   : "Day " + std::to_string(pInfoData->baseData().require + 1);
    mTxtContent->color = passed ? MUTED : WHITE;
    mTxtContent->fontSize = isSelected ? TODAY_TEXT_SIZE : TEXT_SIZE;
}
