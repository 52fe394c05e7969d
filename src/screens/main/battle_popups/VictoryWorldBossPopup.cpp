#include "screens/main/battle_popups/VictoryWorldBossPopup.h"

#include "battle/controller/GameplayController.h"
#include "game/state/GameState.h"
#include "screens/main/hub/MainPanel.h"
#include "toolkit/widgets/JustButton.h"

namespace Pellbolt::UI {

void VictoryWorldBossPopup::OnStart() {
    mBtnOpen->onClick.Add(this, &VictoryWorldBossPopup::BtnOpen_Pressed);
}

void VictoryWorldBossPopup::BtnOpen_Pressed() {
    Lock(false);
    if (!Close())
        return;
    GameplayController::Instance()->PlayNormal();
    const GameData& game = *GameData::Instance();
    const HeroData& hero = *game.HeroesGroup().GetRandomHeroUnlocked(IDs::HERO_RARITY_EPIC);
    const RewardInfo granted = LogicAPI::ClaimReward(RewardInfo(IDs::REWARD_TYPE_UNLOCK_HERO, hero.getId(), 1));
    MainPanel::instance()->ShowRewardHeroPopup(granted, true, false);
    game.EnemiesGroup().WinWorldBoss();
}

} // namespace Pellbolt::UI
