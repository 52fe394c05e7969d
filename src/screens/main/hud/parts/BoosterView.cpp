/*
 * Shows a shop item's booster and counts down its time. Build leaves the view inactive, and Init
 * has to supply the item before the view is enabled, since enabling starts the countdown and
 * without an item that ends at once. The item's time-out event hides the view.
 */
#include "screens/main/hud/parts/BoosterView.h"

#include "game/state/GameData.h"
#include "game/state/shop/ShopData.h"
#include "theme/Theme.h"
#include "theme/parts/PopIn.h"
#include "toolkit/text/TimeHelper.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

constexpr float REFRESH_SECONDS = 0.5f;

} // namespace

BoosterView& BoosterView::Build(Object& object) {
    object.SetActive(false);
    object.SetSize({80, 96});
    object.Add<PopIn>();
    auto& view = object.Add<BoosterView>();
    AddPicture(object, "hud_socket", At(0, 8, 80, 80));
    view.mImgIcon = &AddIcon(object, {}, At(0, 8, 68, 68));
    view.mTxtCountTime = &AddLabel(object, "", At(0, -34, 72, 28), CAPTION.Sized(22));
    return view;
}

void BoosterView::Init(InfoItemShopData& item) {
    // Comes before the pointer changes, because the handler has to be removed from the old item.
    // On the first call there is none, and nothing happens.
    UnregisteredEvents();
    mInfoItemShopData = &item;
    RegisteredEvents();
    mBoostId = item.baseData().FirstRewardId();
    const BoosterDefinition* booster = GameData::Instance()->ShopGroup().GetBooster(mBoostId);
    // An id without a booster leaves the icon with no sprite.
    mImgIcon->sprite = booster ? booster->GetSprite() : nullptr;
}

void BoosterView::RegisteredEvents() {
    mInfoItemShopData->OnTimeOutItem.Add(this, &BoosterView::OnTimeOutItem);
}

void BoosterView::UnregisteredEvents() {
    if (mInfoItemShopData)
        mInfoItemShopData->OnTimeOutItem.Remove(this, &BoosterView::OnTimeOutItem);
}

void BoosterView::OnTimeOutItem() {
    mTxtCountTime->text.clear();
    SetActive(false);
}

Routine BoosterView::IECountTime() {
    // Tested again after each wait, as Init may have put in another item meanwhile.
    while (mInfoItemShopData && mInfoItemShopData->Active() && mInfoItemShopData->TimeCD() > 0) {
        mTxtCountTime->text =
            Utilities::TimeHelper::FormatHHMMss(static_cast<double>(mInfoItemShopData->TimeCD()), false);
        co_await Seconds(REFRESH_SECONDS);
    }
    mTxtCountTime->text.clear();
}

} // namespace Pellbolt::UI
