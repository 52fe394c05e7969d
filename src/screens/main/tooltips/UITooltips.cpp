/*
 * Runs three boards that float over the screen: a short message, a list of options and a trade
 * button. Showing any of them goes through Open, which notes the frame and switches updates on.
 * From then on each update closes the boards that a press has missed, and turns the layer off once
 * none is left. The message also ends by itself when its movement is done.
 */
#include "screens/main/tooltips/UITooltips.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/content/registry/AssetsCollection.h"
#include "screens/main/hub/UICamera.h"
#include "toolkit/effects/SimpleLeanFX.h"
#include "toolkit/lists/OptimizedVerticalScrollView.h"
#include "toolkit/widgets/ImageWithText.h"
#include "toolkit/widgets/PriceTMPButton.h"

using namespace Engine;

namespace Pellbolt::UI {

namespace {

constexpr Vec3 TOAST_START{0, 20, 0};
constexpr float TOAST_SWELL = 1.6f;

// The scale is reset first, so a board reopened in the middle of a bounce starts from its normal
// size.
void Bounce(Object& board) {
    board.SetScale(1);
    Utilities::SimpleLeanFX::instance().Bubble(board, 0.25f);
}

bool Covers(const Object& board, Vec2 point) {
    return board.IsActive() && board.WorldRect().Contains(point);
}

} // namespace

void UITooltips::Init() {
    BtnBlock_Pressed();
    mTradeRect->SetActive(false);
    HideOptionsToolTip();
    mInitialized = true;
}

void UITooltips::OnStart() {
    mBtnBlock->onClick.Add(this, &UITooltips::BtnBlock_Pressed);
}

void UITooltips::Open(Object& board, bool blockInput) {
    // Has to come before the board is activated, because Init hides all three.
    if (!mInitialized)
        Init();
    board.SetActive(true);
    mBtnBlock->SetActive(blockInput);
    mOpenedInFrame = Time::Frame();
    SetEnabled(true);
}

void UITooltips::OnUpdate() {
    // The press that opened a board does not also close it.
    if (const Input& input = Input::Instance(); input.WasPointerPressed() && Time::Frame() != mOpenedInFrame)
        CloseBoardsBeside(UICamera::Instance().Camera().ScreenToWorld(input.PointerPosition()).XY());
    if (!mIwtMessage->IsActive() && !mTradeRect->IsActive() && !mOptionsGrid->IsActive()) {
        SetEnabled(false);
        SetActive(false);
    }
}

// Each board is judged by itself, so a press on one closes the others. The cancel button counts as
// part of the option list, and mLockOptionsGrid keeps that list open wherever the press lands.
void UITooltips::CloseBoardsBeside(Vec2 point) {
    if (!Covers(mIwtMessage->Owner(), point))
        BtnBlock_Pressed();
    if (!Covers(*mTradeRect, point))
        mTradeRect->SetActive(false);
    if (!mLockOptionsGrid && !Covers(OptionsGrid(), point) && !Covers(mBtnCancelOption->Owner(), point))
        HideOptionsToolTip();
}

void UITooltips::ShowSimpleMessage(Object& /*target*/, const Message& message) {
    Object& toast = mIwtMessage->Owner();
    Open(toast, message.blockInput);
    mIwtMessage->label()->text = message.message;
    for (Drawable* part : std::array<Drawable*, 2>{mIwtMessage->image(), mIwtMessage->label()}) {
        // A message can follow another that is still fading, so the old tween is stopped and the
        // full colour restored before the new fade.
        Tweens::Kill(*part);
        part->color = WHITE;
        Tweens::Fade(*part, 0, 0.33f).SetDelay(0.66f).RealTime();
    }

    // Also drops the earlier movement, whose completion would hide the new message too soon.
    Tweens::Kill(toast);
    toast.SetLocalPosition(TOAST_START);
    toast.SetScale(1);
    // The target height is read after the toast is back at its start. The movement ends after 0.2
    // + 0.8 = 1 second, just after the fade at 0.66 + 0.33 = 0.99, so the board is switched off
    // when it can no longer be seen.
    Tweens::MoveY(toast, toast.Position().y + 1, 0.8f).SetDelay(0.2f).RealTime().OnComplete([this] {
        BtnBlock_Pressed();
    });
    Tweens::Scale(toast, TOAST_SWELL, 0.1f).RealTime();
    Tweens::Scale(toast, 1.0f, 0.1f).SetDelay(0.1f).RealTime();
}

void UITooltips::BtnBlock_Pressed() {
    mIwtMessage->SetActive(false);
    mBtnBlock->SetActive(false);
}

Object& UITooltips::OptionsGrid() const {
    return mOptionsGrid->Owner();
}

const UITooltips::Option& UITooltips::GetOption(int index) const {
    // The index is held within the list: with three options 5 gives the last and -1 the first. An
    // empty list has no valid index, and at() throws.
    return mOptions.at(std::max(0, std::min(index, static_cast<int>(mOptions.size()) - 1)));
}

void UITooltips::ShowOptions(Object& target, std::vector<Option> options, float fixedWidth, Action cancelAction) {
    Object& list = OptionsGrid();
    Open(list, false);
    // Must be stored before Initialize, since the rows fetch their content through GetOption.
    mOptions = std::move(options);
    // Zero or less keeps the width the list already has, including one set by an earlier call.
    if (fixedWidth > 0) {
        for (Object* part : {&list, mOptionsGrid->content()})
            part->SetSize({fixedWidth, part->Size().y});
        mOptionsGrid->itemFixedWidth = fixedWidth;
    }
    mOptionsGrid->Initialize(static_cast<int>(mOptions.size()), true);
    PlaceOptions(target);

    // Tested here, before the action is moved into the handler below. The handler calls it
    // unchecked, as the button shows only if there is one.
    mBtnCancelOption->SetActive(bool(cancelAction));
    mBtnCancelOption->onClick.Clear();
    mBtnCancelOption->onClick.Add([this, cancelAction = std::move(cancelAction)] {
        cancelAction();
        HideOptionsToolTip();
    });
    Bounce(list);
}

void UITooltips::PlaceOptions(const Object& target) {
    Object& list = OptionsGrid();
    list.SetPosition(target.Position());
    // Raises the list by a quarter of the target's height and half of its own: 20 + 200 for
    // heights of 80 and 400.
    list.SetOffset(WithY(list.Offset(), list.Offset().y + (target.Size().y / 4 + list.Size().y / 2)));
    // How far the list would stick out above the layer. At an offset of 700 with a scroll height
    // of 400 and a top edge of 800 it is 100, so the list comes down to 600. A negative excess
    // changes nothing.
    const float excess = list.Offset().y + mOptionsGrid->scrollHeight() / 2 - Owner().LocalRect().max.y;
    list.SetOffset(WithY(list.Offset(), list.Offset().y - std::max(excess, 0.0f)));
    // Placed from the list's final offset, so it has to follow the correction above.
    mBtnCancelOption->Owner().SetOffset(list.Offset() + WithZ(list.Size() / 2));
}

void UITooltips::HideOptionsToolTip() {
    mOptionsGrid->SetActive(false);
    mBtnCancelOption->SetActive(false);
}

void UITooltips::ShowTradeOption(Object& target, const QuickTrade& option) {
    Open(*mTradeRect, false);
    mTradeRect->SetPosition(target.Position());
    // Raised by half its own height, so that the board lies above the target's position and not
    // across it.
    mTradeRect->SetOffset(WithY(mTradeRect->Offset(), mTradeRect->Offset().y + mTradeRect->Size().y / 2));

    mBtnTrade->labelTMP()->text = option.description;
    mBtnTrade->labelTMPCost()->text = std::to_string(option.cost);
    mBtnTrade->imgCurrency()->sprite = AssetsCollection::instance().GetCurrencyIcon(option.currencyId);
    // The one button serves each trade in turn, so the action of the last must not run with the
    // new one.
    mBtnTrade->onClick.Clear();
    mBtnTrade->onClick.Add([this, onTrade = option.onTrade] {
        if (onTrade)
            onTrade();
        mTradeRect->SetActive(false);
    });
    mBtnTrade->SetEnable(option.enabled);
    Bounce(*mTradeRect);
}

} // namespace Pellbolt::UI
