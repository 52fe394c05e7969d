/*
 * Opens the castle, the shop and the chest screen. The first two are only pushed, while the chest
 * also receives its id, rewards and shop item.
 */
#include "screens/main/castle/Castle.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/meta/chest/OpenChestPanel.h"
#include "screens/meta/shop/Shop.h"

namespace Pellbolt::UI {

void MainPanel::ShowCastlePanel() {
    PushPanelToTop(mCastle);
}

void MainPanel::ShowShopPanel() {
    PushPanelToTop(mShop);
}

void MainPanel::ShowOpenChestPanel(int idChest, const std::vector<RewardInfo>& rewards, InfoItemShopData& item) {
    PushPanelToTop(mOpenShopPanel);
    mOpenShopPanel->Init(idChest, rewards, &item);
}

} // namespace Pellbolt::UI
