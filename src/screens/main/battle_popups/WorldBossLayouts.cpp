#include "screens/common/Celebration.h"
#include "screens/main/battle_popups/LoseWorldBossPopup.h"
#include "screens/main/battle_popups/VictoryWorldBossPopup.h"
#include "screens/main/battle_popups/WorldBossPopup.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

constexpr Vec2 FRAME{660, 920};
constexpr TextStyle ONE_LINE_EACH{.size = 32, .color = INK, .outlined = false};
constexpr Spot BUTTON = At(Anchor::BOTTOM, 0, 104, 380, 116);

// Gives the label of what the boss says.
Label& AddSpeakingBoss(Object& body, std::string line, std::string_view animation) {
    AddSunburst(body, At(0, -10, 560, 560), RED.WithAlpha(0.7f));
    AddFigure(body, "devourer", At(0, -250), 0.95f, animation);
    return AddLabel(AddBubble(body, At(0, 306, 570, 120)), std::move(line), Fill(18, 8, 18, 14), ONE_LINE_EACH);
}

} // namespace

WorldBossPopup& WorldBossPopup::Build(Object& object) {
    auto& popup = object.Add<WorldBossPopup>();
    const Frame frame = AddPopup(object, {.size = FRAME, .title = "WORLD BOSS", .closeButton = "btnBack"});
    popup.btnBack = frame.close;
    popup.txtInfo = &AddSpeakingBoss(frame.body, "", "idle_1");
    auto& fight = AddButton(frame.body, "btnFight", "FIGHT", BUTTON, Hue::Green, "icon_lock");
    popup.btnFight = &fight;
    popup.txtFight = fight.labelTMP();
    popup.imgLock = &IconOf(fight).Owner();
    return popup;
}

VictoryWorldBossPopup& VictoryWorldBossPopup::Build(Object& object) {
    auto& popup = object.Add<VictoryWorldBossPopup>();
    Object& body = AddPopup(object, {.size = {660, 820}, .title = "VICTORY!"}).body;
    AddHalo(body, At(0, 10, 560, 560));
    AddLabel(body, "The world boss is beaten!", At(0, 290, 560, 52), NUMBER);
    AddFigure(body, "item_chest_SkeletonData", At(0, -150), 1.2f, "idle").SetSkin("skin_2");
    popup.mBtnOpen = &AddButton(body, "mBtnOpen", "OPEN", BUTTON);
    AddShine(*popup.mBtnOpen);
    AddConfetti(object, At(0, 300));
    return popup;
}

LoseWorldBossPopup& LoseWorldBossPopup::Build(Object& object) {
    auto& popup = object.Add<LoseWorldBossPopup>();
    Object& body = AddPopup(object, {.size = FRAME, .title = "DEFEAT"}).body;
    AddSpeakingBoss(body, "IS THAT ALL YOU HAVE?\nCOME BACK WHEN YOU ARE STRONGER!", "taunt_1");
    popup.mBtnGoHome = &AddButton(body, "mBtnGoHome", "GO HOME", BUTTON);
    return popup;
}

} // namespace Pellbolt::UI
