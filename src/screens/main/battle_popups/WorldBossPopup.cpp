#include "screens/main/battle_popups/WorldBossPopup.h"

#include "battle/controller/GameplayController.h"
#include "engine/ui/Label.h"
#include "toolkit/widgets/JustButton.h"

namespace Pellbolt::UI {
namespace {

constexpr int FIRST_FLOOR = 26;

} // namespace

void WorldBossPopup::OnStart() {
    btnFight->onClick.Add(this, &WorldBossPopup::BtnFight_Pressed);
}

void WorldBossPopup::Init() const {
    const bool open = GameplayController::Floor() >= FIRST_FLOOR;
    txtInfo->text = open ? "DO YOU DARE CHALLENGE ME?" : "CHALLENGE ME NOW? BWA HA HA HA!\nYOU MUST BE JOKING!";
    txtFight->text = open ? "FIGHT" : "LEVEL 25";
    btnFight->SetEnable(open);
    imgLock->SetActive(!open);
}

void WorldBossPopup::BtnFight_Pressed() {
    if (GameplayController& battle = *GameplayController::Instance(); battle.CanPlayWorldBoss())
        battle.PlayWorldBoss();
    Close();
}

} // namespace Pellbolt::UI
