/*
 * Rolls the credits text upwards through a clipped window, starting over each time it has passed.
 * Init must set the text and its height before a roll, because Roll works out its distance from
 * that height. The first roll is started by IEStart, and later ones by OnEnabled.
 */
#include "screens/meta/settings/CreditPanel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/ClipRect.h"
#include "game/content/texts/Localization.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

constexpr float PIXELS_PER_SECOND = 80;

} // namespace

CreditPanel& CreditPanel::Build(Object& object) {
    auto& panel = object.Stretch().Add<CreditPanel>();
    panel.mStartY = RUN_OUT / 4;
    // The window is 2 * 400 = 800 high and centred, while the content hangs from its top edge, so
    // an offset of 400 puts the text's top at the window's top.
    panel.mViewPort = &AddGroup(object, "mViewPort", Across(Anchor::CENTER, 0, 2 * RUN_OUT, 24));
    panel.mViewPort->Add<ClipRect>();
    panel.mContent = &AddGroup(*panel.mViewPort, "mContent", Across(Anchor::CENTER, panel.mStartY, 0));
    panel.mContent->SetPivot(Anchor::TOP);
    panel.mTxtDescripton = &AddLabel(*panel.mContent, "", Fill(), BODY.Aligned(Anchor::TOP));
    panel.mTxtDescripton->shrinkToFit = false;
    return panel;
}

// The duration follows the distance, which keeps the speed constant for any length. Content 1000
// high at offset 100 goes to 1400, and 1300 / 80 takes 16.25 seconds.
Tween CreditPanel::Roll(Object& content) {
    const float target = content.Size().y + RUN_OUT;
    return Tweens::LocalMoveY(content, target, (target - content.Offset().y) / PIXELS_PER_SECOND)
        .SetEase(Ease::Linear)
        .RealTime();
}

void CreditPanel::Init() {
    mTxtDescripton->text = Localization::Get(Localization::CREDIT_DESCRIPTION);
    mContent->SetSizeDelta(WithY(mContent->SizeDelta(), mTxtDescripton->PreferredSize().y));
}

void CreditPanel::MoveToTop() {
    mTweener = Roll(*mContent).OnComplete([this] {
        mContent->SetOffset(WithY(mContent->Offset(), RUN_OUT - mContent->Size().y));
        MoveToTop();
    });
}

Routine CreditPanel::IEStart() {
    mContent->SetActive(false);
    co_await NextFrame();
    mContent->SetActive(true);
    co_await NextFrame();
    // OnDisabled may have cleared the flag during the two waits. Taking and clearing it in one
    // step means the first roll starts here at most once.
    if (std::exchange(mJustStart, false))
        MoveToTop();
}

void CreditPanel::OnEnabled() {
    // On the first showing IEStart starts the roll, so starting one here as well would set two
    // tweens on the same content.
    if (mJustStart)
        return;
    mContent->SetOffset(WithY(mContent->Offset(), mStartY));
    MoveToTop();
}

void CreditPanel::OnDisabled() {
    PellboltBasePanel::OnDisabled();
    mTweener.Kill();
    // Hidden in its first two frames, it must still roll the next time.
    mJustStart = false;
    mContent->SetActive(true);
}

} // namespace Pellbolt::UI
