#include "screens/meta/system/TestEffectPanel.h"

#include "battle/controller/GameplayController.h"
#include "screens/common/Celebration.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

TestEffectPanel& TestEffectPanel::Build(Object& object) {
    auto& panel = object.Add<TestEffectPanel>();
    const Frame frame = AddPopup(object, {.size = {660, 900}, .title = "EFFECTS", .closeButton = "btnBack"});
    panel.btnBack = frame.close;

    const auto addEffect = [&frame](std::string_view icon, Color color) {
        Object& effect = AddGroup(frame.body, std::string(icon), At(0, 210, 340, 340));
        AddHalo(effect, Fill(), color);
        AddIcon(effect, icon, Fill(90));
        return &effect;
    };
    panel.mFX_Cash = addEffect("i_coinreward1", GOLD);
    panel.mFX_Gold = addEffect("i_gemreward1", RED);
    panel.mFX_Booster = addEffect("iconRandomBooster", SKY);

    const auto addButton = [&panel](Object& grid, std::string name, std::string text, float width, auto handler) {
        AddButton(grid, std::move(name), std::move(text), At(0, 0, width, 96), Hue::Purple)
            .onClick.Add(&panel, handler);
    };
    Object& rewards = AddGrid(frame.body, At(0, -30, 580, 96));
    addButton(rewards, "mBtnRewardCash", "Cash", 184, &TestEffectPanel::BtnRewardCash_Pressed);
    addButton(rewards, "mBtnRewardGold", "Gems", 184, &TestEffectPanel::BtnRewardGold_Pressed);
    addButton(rewards, "mBtnRewardBooster", "Booster", 184, &TestEffectPanel::BtnRewardBooster_Pressed);
    AddLabel(frame.body, "Drop on the battlefield", At(0, -140, 580, 48), BODY.Tinted(MUTED));
    Object& claims = AddGrid(frame.body, At(0, -290, 580, 208), 2);
    addButton(claims, "mBtnClaimCash", "Much cash", 284, &TestEffectPanel::BtnClaimCash_Pressed);
    addButton(claims, "mBtnClaimMiniCash", "Some cash", 284, &TestEffectPanel::BtnClaimMiniCash_Pressed);
    addButton(claims, "mBtnClaimGold", "Gems", 284, &TestEffectPanel::BtnClaimGold_Pressed);
    addButton(claims, "mBtnClaimBooster", "Booster", 284, &TestEffectPanel::BtnClaimBooster_Pressed);
    return panel;
}

void TestEffectPanel::BtnClaimCash_Pressed() {
    Close();
    GameplayController::Instance()->SpawnCash();
}

void TestEffectPanel::BtnClaimMiniCash_Pressed() {
    Close();
    GameplayController::Instance()->SpawnCash(false);
}

void TestEffectPanel::BtnClaimGold_Pressed() {
    Close();
    GameplayController::Instance()->SpawnGold();
}

void TestEffectPanel::BtnClaimBooster_Pressed() {
    Close();
    GameplayController::Instance()->SpawnBooster();
}

void TestEffectPanel::ShowOnly(const Object* effect) {
    for (Object* each : {mFX_Cash, mFX_Gold, mFX_Booster})
        each->SetActive(each == effect);
}

} // namespace Pellbolt::UI
