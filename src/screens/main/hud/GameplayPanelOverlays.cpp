/*
 * Builds the layers that come and go over the battlefield: the boss banner, the victory shade, the
 * blood, the tutorial's mask and message, and the loading sign. The tap mechanics must exist
 * already, because they are given the mask's hand. Blood and severed heads share one canvas, and
 * each call sets the sorting order anew, so neither inherits the height left by the other.
 */
#include "battle/SortingOrders.h"
#include "battle/chicken/BtnChickenFollower.h"
#include "battle/effects/BloodCanvas.h"
#include "battle/tap/TapMechanics.h"
#include "engine/ui/Canvas.h"
#include "screens/main/hud/GameplayPanel.h"
#include "screens/main/hud/parts/BoneFollower.h"
#include "screens/main/loading/WaitingSign.h"
#include "theme/Theme.h"
#include "toolkit/tutorial/HoledLayerMask.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

// Lettering that rides on the figure's bone "text".
Label& AddLettering(Skeleton& figure, Vec2 size, const TextStyle& style) {
    Label& label = AddLabel(figure.Owner(), "", At(0, 0, size.x, size.y), style);
    label.Owner().Add<BoneFollower>(figure, "text");
    return label;
}

} // namespace

void GameplayPanel::BuildOverlays() {
    mModelTxtBoss = &AddFigure(Owner(), "boss_banner", At(0, 230));
    mTxtBoss = &AddLettering(*mModelTxtBoss, {470, 90}, TITLE.Sized(60).Tinted(GOLD));
    mModelTxtBoss->SetActive(false);

    mImgBlackForVictory = &AddShade(Owner(), SHADE.WithAlpha(0.35f));
    mImgBlackForVictory->SetActive(false);

    mBloodCanvas = &Owner().Spawn("BloodCanvas", &BloodCanvas::Build);

    mBtnChicken = &AddGroup(Owner(), "mBtnChicken", At(0, 0, 160, 160));
    mBtnChicken->SetActive(false);
    mBtnChicken->Add<BtnChickenFollower>(AddFigure(*mBtnChicken, "tutorial_hand", At(0, 0), 1, "tap_1").Owner());

    // The lambda adds the skeleton that the builder needs besides the object. The return type has
    // to be auto&, since plain deduction would drop the reference and return the mask by value.
    mInputMasker = &Owner().Spawn(
        "mInputMasker",
        [](Object & mask) -> auto& { return Utilities::HoledLayerMask::Build(mask, Skeletons::Get("tutorial_hand")); });
    mInputMasker->SetColor(SHADE.WithAlpha(0.35f));
    // The tutorial and the tap mechanics share this one hand, so it must not be destroyed apart
    // from the mask.
    mTapMechanics->SetHand(*mInputMasker->mHand);

    mModelTxtTutorial = &AddFigure(Owner(), "tutorial_message", At(Anchor::TOP, 0, -400, 0, 0));
    mTxtTutorial = &AddLettering(*mModelTxtTutorial, {430, 130}, SPEECH.Sized(34));
    mModelTxtTutorial->SetActive(false);

    mImgLoading = &AddWaitingSign(Owner(), "mImgLoading", SHADE.WithAlpha(0.94f));
}

void GameplayPanel::ShowBloodInCamera(bool top) {
    mBloodCanvas->SetActive(true);
    mBloodCanvas->ShowBlood();
    // With top set, the blood is sorted one step above the hub and covers its panels; otherwise it
    // has the hub's own order.
    mBloodCanvas->canvasComponent->sortingOrder = SortingOrders::HUB + (top ? 1 : 0);
}

void GameplayPanel::ShowHeadInCamera(Vec2 position, const Sprite* head) {
    mBloodCanvas->SetActive(true);
    mBloodCanvas->ShowHead(position, head);
    mBloodCanvas->canvasComponent->sortingOrder = SortingOrders::HUB;
}

} // namespace Pellbolt::UI
