/*
 * Checks buttons, a switch, a tab, images and a progress bar, by clicking them or setting values
 * and then reading size, sprite, text and sounds. Widgets and clicks both default to the centre of
 * the canvas, so a plain Click hits the widget just added. Sounds arrive as a list of numbers,
 * which shows whether a click was answered and how.
 */
#include "WidgetTest.h"
#include "toolkit/widgets/CustomToggleSlider.h"
#include "toolkit/widgets/CustomToggleTab.h"
#include "toolkit/widgets/ImageSizing.h"
#include "toolkit/widgets/ImageWithText.h"
#include "toolkit/widgets/PriceTMPButton.h"
#include "toolkit/widgets/ProgressBar.h"

using namespace Engine;
using namespace Utilities;
using testing::ElementsAre;

namespace {

// Images hold pointers to these and tests compare the addresses, so they have to outlive each
// test.
const Sprite WIDE{"wide", {200, 50}};
const Sprite SQUARE{"square", {100, 100}};

class WidgetsTest : public WidgetTest {
protected:
    PriceTMPButton& AddButton() {
        auto& button = AddWidget<PriceTMPButton>();
        button.onPointerDown = [this] { mCalls += "down "; };
        button.onPointerUp = [this] { mCalls += "up "; };
        button.onClick.Add([this] { mCalls += "click "; });
        return button;
    }

    std::string mCalls;
};

TEST_F(WidgetsTest, AButtonShrinksTowardsItsPivotAndSounds) {
    auto& button = AddButton();
    button.mRelatedObjects = {&mCanvas->AddChild("Badge")};
    Step();
    // At rest the widget is 2 by 1 units. Shrunk to 0.95 it is 1.9 by 0.95, and with the pivot at
    // the bottom left its lowest corner must not move.
    const Rect atRest = button.Owner().WorldRect();
    button.mPivotForFX = PivotForScale::BotLeft;
    Point(Kind::Press);
    EXPECT_THAT(button.Owner().WorldRect().min, IsAt(atRest.min.x, atRest.min.y));
    EXPECT_THAT(button.Owner().WorldRect().Size(), IsAt(1.9, 0.95));
    // Related objects shrink along with the button.
    EXPECT_THAT(button.mRelatedObjects[0]->Scale(), IsAt(0.95, 0.95));
    Point(Kind::Release);
    EXPECT_THAT(button.Owner().Scale(), IsAt(1, 1));
    EXPECT_EQ(mCalls, "down up click ");
    EXPECT_THAT(mSounds, ElementsAre(3));
}

TEST_F(WidgetsTest, AnInactiveButtonAnswersOnlyWithItsInactiveAction) {
    auto& button = AddButton();
    // Without an inactive action the first click does nothing and makes no sound. With one, the
    // second click runs it and plays a sound other than that of an enabled button.
    button.SetEnable(false);
    Click();
    button.SetInactiveStateAction([&] { mCalls += "refused "; });
    Click();
    EXPECT_EQ(mCalls, "refused ");
    EXPECT_THAT(mSounds, ElementsAre(5));

    // The action enables the button in the middle of the click, and the same click then goes
    // through. Its press was not reported, so no "down " comes before it.
    button.SetInactiveStateAction([&] { button.SetEnable(true); });
    Click();
    EXPECT_EQ(mCalls, "refused click ");
}

TEST_F(WidgetsTest, AButtonDisabledByItsOwnPressDoesNotStayShrunk) {
    auto& button = AddButton();
    // The button is disabled between press and release, so its scale must be restored even though
    // it no longer takes clicks.
    button.onPointerDown = [&] { button.SetEnable(false); };
    Click();
    EXPECT_THAT(button.Owner().Scale(), IsAt(1, 1));
}

TEST_F(WidgetsTest, TheGreyLookIsASpriteOrAMaterialAndUndoesToTheFirstSprite) {
    auto& button = AddButton();
    Image& image = *button.img();
    image.sprite = &WIDE;
    button.GreyOn();
    // With no grey sprite set, the material turns grey and the sprite stays. The look alone does
    // not disable the button.
    EXPECT_TRUE(image.material.grey && image.sprite == &WIDE && button.Enabled());
    button.GreyOff();
    button.mGreySprite = &SQUARE;
    button.GreyOn();
    EXPECT_TRUE(!image.material.grey && image.sprite == &SQUARE);
    button.GreyOff();
    // The sprite from before the first grey look has to be remembered, as the grey one has taken
    // its place in the image.
    EXPECT_EQ(image.sprite, &WIDE);
}

TEST_F(WidgetsTest, ASwitchFollowsItsValue) {
    auto& slider = AddWidget<CustomToggleSlider>();
    slider.toggleTransform = &slider.Owner().AddChild("Knob");
    slider.offObject = &slider.Owner().AddChild("Off");
    slider.onPosition = {40, 0};
    Click();
    EXPECT_TRUE(slider.IsOn() && !slider.offObject->IsActive());
    EXPECT_THAT(slider.toggleTransform->Offset(), IsAt(40, 0));
    slider.SetOn(false);
    EXPECT_TRUE(slider.offObject->IsActive());
    // One sound for the click; setting the value from code is silent.
    EXPECT_THAT(mSounds, ElementsAre(3));
}

TEST_F(WidgetsTest, ATabChangesOnlyWhatIsSetForBothStatesAndNotWhenLocked) {
    auto& tab = AddWidget<CustomToggleTab>();
    tab.contentsInDeactive = {&tab.Owner().AddChild("Off")};
    // Only the active background is set, so the background is left alone, while both sizes are set
    // and do apply.
    tab.sptActiveBackground = &WIDE;
    tab.sizeActive = {220, 120};
    tab.sizeDeactive = {200, 100};
    tab.isLocked = true;
    // A click on a locked tab runs this instead of switching, without a sound. It unlocks the tab,
    // so the next click switches it on.
    tab.OnClickOnLock = [&] { tab.isLocked = false; };
    Click();
    EXPECT_TRUE(!tab.IsOn() && mSounds.empty());
    Click();
    EXPECT_FALSE(tab.contentsInDeactive[0]->IsActive());
    EXPECT_EQ(tab.ImgBackground()->sprite, nullptr);
    EXPECT_THAT(tab.Owner().Size(), IsAt(220, 120));
}

TEST_F(WidgetsTest, ImagesKeepTheirSpritesProportions) {
    auto& view = AddWidget<ImageWithText>();
    view.mAutoReize = true;
    view.mAutoReizeType = ImageWithText::AutoResizeType::FixedHeight;
    // The height of 100 is kept and the width follows the sprite: 200x50 is four to one, so 400. A
    // missing label is no obstacle, and one added later is found by the next call.
    view.Set(&WIDE, "no label yet");
    EXPECT_THAT(view.Owner().Size(), IsAt(400, 100));
    const auto& label = view.Owner().AddChild("Label").Add<Label>();
    view.Set(&SQUARE, "x3");
    EXPECT_THAT(view.Owner().Size(), IsAt(100, 100));
    EXPECT_EQ(label.text, "x3");

    // The sprite is 100x100. Here true stops growth at the sprite's own size; fitting into 300x200
    // gives the largest square, 200; the native size is cut to the limit on each side by itself,
    // 100x60.
    EXPECT_THAT(ComponentExtension::SketchByHeight(*view.image(), 200, true), IsAt(100, 100));
    EXPECT_THAT(ComponentExtension::Sketch(*view.image(), {300, 200}), IsAt(200, 200));
    EXPECT_THAT(ComponentExtension::SetNativeSize(*view.image(), {300, 60}), IsAt(100, 60));
}

TEST_F(WidgetsTest, AProgressBarCapsItsValueAndShowsTheLeastFill) {
    auto& bar = AddWidget<ProgressBar>();
    bar.imgProgressValue = bar.Owner().Get<Image>();
    bar.txtProgessValue = &bar.Owner().AddChild("Text").Add<Label>();
    bar.minFill = 0.1f;
    bar.SetMax(100);
    // 2 of 100 would fill 0.02, so the least fill of 0.1 is shown.
    bar.SetValue(2);
    EXPECT_EQ(bar.imgProgressValue->fillAmount, 0.1f);
    bar.SetValue(150);
    EXPECT_EQ(bar.txtProgessValue->text, "100/100");
    // As a countdown the text shows what is left: 100 - 25 = 75 seconds, "1:15".
    bar.isTimeCountdown = true;
    bar.SetValue(25);
    EXPECT_EQ(bar.txtProgessValue->text, "1:15");
}

} // namespace
