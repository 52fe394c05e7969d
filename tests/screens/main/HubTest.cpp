/*
 * Tests the hub as the keeper of the panel stack and of the message queue, along with the loading
 * bar and a reload of the scene. Blank panels and made-up messages stand in for real screens, so a
 * test sees only the hub's own behaviour: what lies on top, where the dimming layer sits, and
 * whether time runs. After an answer a few frames must pass before the next panel can be checked.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "screens/ScreensTest.h"
#include "screens/main/hud/GameplayPanel.h"
#include "screens/main/loading/LoadingPanel.h"
#include "toolkit/scenes/DontDestroyObject.h"

using namespace Engine;
using namespace Pellbolt;
using namespace Pellbolt::UI;
using Message = MessagesPopup::Message;

namespace {

class HubTest : public ScreensTest {
protected:
    // Shows the message at once and also returns it, so that a test can hand the same object to
    // the hub again.
    static std::shared_ptr<Message> Ask(
        std::string content, Action yes = [] {}) {
        auto message = std::make_shared<Message>(Message{.content = std::move(content), .yesAction = std::move(yes)});
        Hub().ShowMessagePopup(message);
        return message;
    }

    void Answer(std::string_view button) {
        Run(0.3);
        Click(button);
        Step(3);
    }

    static PellboltBasePanel& PushBlank() {
        auto& panel = Hub().Owner().Spawn("Blank", [](Object& object) -> PellboltBasePanel& {
            // Switched off before the panel is added, so it does not appear until the hub pushes
            // it.
            object.SetActive(false);
            return object.Add<PellboltBasePanel>();
        });
        Hub().PushPanelToTop(&panel);
        return panel;
    }
};

TEST_F(HubTest, StartsWithTheHudAloneAndNeverClosesIt) {
    EXPECT_THAT(Hub().Owner().FindAll<PellboltBasePanel>(), testing::ElementsAre(&Hub(), &Hud()));
    EXPECT_FALSE(Shown("mBtnBackLayer"));
    PressBack();
    EXPECT_TRUE(Hub().IsHudOnTop());
}

TEST_F(HubTest, DimsBeneathTheTopPanelAndPausesUntilTheHudIsBack) {
    const auto dimsBeneathTop = [] {
        // Exactly one place below the top panel: any lower and a covered panel would lie undimmed
        // between them.
        return Shown("mBtnBackLayer")->SiblingIndex() == Hub().TopPanel()->Owner().SiblingIndex() - 1;
    };
    const PellboltBasePanel& first = PushBlank();
    EXPECT_TRUE(dimsBeneathTop());
    PushBlank();
    EXPECT_TRUE(dimsBeneathTop());

    PressBack();
    Step(3);
    EXPECT_EQ(Hub().TopPanel(), &first);
    EXPECT_TRUE(dimsBeneathTop());
    EXPECT_EQ(Time::Scale(), 0);

    // The blank panel has nothing to hit, so the tap reaches the layer behind it and closes the
    // panel.
    Tap({});
    Step(3);
    EXPECT_FALSE(Shown("mBtnBackLayer"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HubTest, ShowsMessagesInTurnEvenWhenAnAnswerAsksAnother) {
    // Ask() has already shown "first", so this passes the same message twice, yet it needs one
    // answer only. "third" is asked while "second" is waiting and therefore comes after it.
    Hub().ShowMessagePopup(Ask("first", [] { Ask("third"); }));
    Ask("second");
    for (const char* text : {"first", "second", "third"}) {
        EXPECT_TRUE(Says(text)) << text;
        Answer("mBtnYes");
    }
    EXPECT_TRUE(Hub().IsHudOnTop());
}

TEST_F(HubTest, AMessageOffersOnlyItsOwnWaysOut) {
    std::string answers;
    // With no yesAction there is no mBtnYes, and lockPopup takes away btnBack and the back key.
    // The additional action may be used repeatedly without closing the popup; the no button closes
    // it.
    Hub().ShowMessagePopup(std::make_shared<Message>(Message{.noAction = [&] { answers += "no "; },
                                                             .additionalAction = [&] { answers += "more "; },
                                                             .popupSize = {900, 500},
                                                             .lockPopup = true}));
    EXPECT_FALSE(Shown("mBtnYes") || Shown("btnBack"));
    EXPECT_TRUE(Hub().IsBusy());
    PressBack();
    Answer("mBtnAdditionalDo");
    Answer("mBtnAdditionalDo");
    EXPECT_LT(Shown("mBtnNo")->Parent()->Size().x, Hub().Owner().Size().x);
    Answer("mBtnNo");
    EXPECT_EQ(answers, "more more no ");

    Hub().ShowMessagePopup(MessagesPopup::LockFeatureMessage());
    PressBack();
    EXPECT_TRUE(Hub().IsHudOnTop());
}

TEST_F(HubTest, TheLoadingBarShowsTheMostReportedAtOnce) {
    auto& panel = Scene().Spawn("LoadingPanel", &LoadingPanel::Build);
    const auto images = panel.Owner().FindAll<Image>();
    const Image& bar = **std::ranges::find(images, Image::Fill::Horizontal, &Image::fill);
    // The second report is lower than the first, and the bar stays at 0.3 instead of going back.
    for (const auto& [progress, shown] : {std::pair{0.3f, 0.3f}, {0.2f, 0.3f}, {0.6f, 0.6f}}) {
        panel.ShowProgress(progress);
        EXPECT_FLOAT_EQ(bar.fillAmount, shown) << progress;
    }
}

TEST_F(HubTest, AReloadUnderAPopupStartsTheBattleAgain) {
    // A handle becomes null when its object is destroyed, which shows below that the hub was
    // really replaced.
    const Handle<MainPanel> old = &Hub();
    Ask("paused");
    Scenes::Instance().Load("Home");
    Run(1);

    EXPECT_FALSE(old);
    EXPECT_TRUE(Hub().IsHudOnTop());
    EXPECT_EQ(Time::Scale(), 1);
    // The object that outlives a scene must not be joined by a second one when the scene loads
    // again.
    EXPECT_EQ(World().Root().FindAll<Utilities::DontDestroyObject>().size(), 1);
}

} // namespace
