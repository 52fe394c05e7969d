/*
 * Builds the slot machine's screen in two layers: the stage with captive, rotor and knife, and a
 * result hub with the views for prize, hero, game over and chest. Build calls BuildMachine and
 * BuildResult, which calls BuildChest, and together they fill the pointers that SlotPopup's other
 * methods use. Heights derive from a few shared constants, so parts that belong together move
 * together.
 */
#include "battle/scenery/ZCameraShake.h"
#include "game/state/constants/IDs.h"
#include "screens/common/Balances.h"
#include "screens/common/Celebration.h"
#include "screens/common/RewardWidgets.h"
#include "screens/main/luck/SlotPopup.h"
#include "screens/main/luck/SpinWheel.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

// In the order of "Data/Roulette", clockwise from the top.
constexpr std::array PIECES{"iconRandomBooster", "daily_2", "icon_lock", "icon_gear",
                            "icon_lock",         "daily_1", "icon_lock", "icon_skull"};
// Eight pieces give 45 degrees each. The locks sit at indices 2, 4 and 6, the numbers that LOCKS
// in SlotPopup.cpp uses, so a new order of pieces has to be matched there.
constexpr float PIECE_DEGREES = 360.0f / PIECES.size();
constexpr float PIECE_RADIUS = 196;
constexpr float ROTOR_Y = -205;
constexpr float CAGE_Y = 135;
constexpr float PRIZE_Y = 90;
constexpr Color NIGHT = Color::Rgb(0x221650);
constexpr Color DAWN = Color::Rgb(0x453a9c);

SpinWheel& AddRotor(Object& parent) {
    Object& axle = AddGroup(parent, "mSpinWheel", At(0, ROTOR_Y));
    auto& rotor = axle.Add<SpinWheel>();
    rotor.mPieceRotation = PIECE_DEGREES;
    rotor.mRotatorTransform = &AddPicture(axle, "slot_rotor", At(0, 0)).Owner();
    for (float angle = 0; const char* icon : PIECES) {
        Object& piece = AddGroup(*rotor.mRotatorTransform, "Piece", At(0, 0));
        // The angle falls by 45 for each piece: 0, -45, -90 and so on to -315. The group turns
        // about the rotor's centre and its icon sits 196 above that, which spreads the icons round
        // a circle.
        piece.SetRotation(angle);
        angle -= PIECE_DEGREES;
        AddIcon(piece, icon, At(0, PIECE_RADIUS, 108, 108));
    }
    // Hangs on the axle and not on the rotator, so turning the rotator leaves the rim still.
    AddPicture(axle, "slot_rim", At(0, 0));
    return rotor;
}

Object& AddHit(Object& parent, std::string name, float y, Color color) {
    Object& hit = AddGroup(parent, std::move(name), At(0, y));
    AddGlow(hit, At(0, 0, 360, 360), color.WithAlpha(0.6f)).Owner().Add<PopIn>();
    AddStarBurst(hit, At(0, 0));
    return hit;
}

void BuildChestItem(Object& item) {
    // The item sets its own size here, because Spawn is given only a name and this function.
    At(0, 0, 250, 260).ApplyTo(item);
    AddRewardViewer(AddPanel(item, "card", Fill()), At(0, 28, 150, 150), 220);
}

} // namespace

SlotPopup& SlotPopup::Build(Object& object) {
    auto& popup = object.Add<SlotPopup>();
    const Frame frame = AddPage(object, "SLOTS", "mBtnClose");
    popup.mBtnClose = frame.close;
    // Half the header's height below the top edge, which centres the balance in the header.
    popup.mGoldView =
        &AddCurrencyView(object, IDs::CURRENCY_GOLD, At(Anchor::TOP_RIGHT, -120, -HEADER_HEIGHT / 2, 190, 52));
    popup.BuildMachine(AddGroup(object, "Stage", At(0, 0)));

    popup.mTxtTodayFreeChances = &AddLabel(object, "", At(0, -566, 640, 48), HEADING.Sized(32).Tinted(SKY));
    auto& gold = AddPriceButton(object, "mBtnGold", "SPIN", "i_gem_1", At(-168, -672, 312, 128));
    popup.mBtnGold = &gold;
    popup.mTxtGoldCost = gold.labelTMPCost();
    popup.mBtnWatch = &AddVideoButton(object, "mBtnWatch", "FREE", At(168, -672, 312, 128));
    // Keeps the icon's object, so that updateUI can hide the icon without hiding the button.
    popup.mIconVideo = &IconOf(*popup.mBtnWatch).Owner();
    popup.mBtnWatchAnimation = &AddShine(*popup.mBtnWatch);
    popup.BuildResult();
    return popup;
}

void SlotPopup::BuildMachine(Object& stage) {
    // Comes to -205 + 196 = -9, the centre of the piece at the top of the rotor. The knife and the
    // hits for a prize and a game over are placed there, while the lock's hit is up by the
    // captive, at 135 + 60 = 195.
    constexpr float TARGET_Y = ROTOR_Y + PIECE_RADIUS;
    mZCameraShake = &stage.Add<ZCameraShake>();
    mZCameraShake->unscaledDeltaTime = true;
    AddGlow(stage, At(0, CAGE_Y + 170, 760, 640), GOLD.WithAlpha(0.3f));
    mNpcAnimation = &AddFigure(stage, "slot_captive", At(0, CAGE_Y));
    mSpinWheel = &AddRotor(stage);
    mTxtMessage = &AddLabel(AddBubble(stage, At(0, 582, 640, 88)), "", Fill(24, 8, 24, 14), SPEECH.Sized(32));
    mFxSlotGameOver = &AddHit(stage, "mFxSlotGameOver", TARGET_Y, RED);
    mFxSlotOpenLock = &AddHit(stage, "mFxSlotOpenLock", CAGE_Y + 60, SKY);
    mFxSlotReward = &AddHit(stage, "mFxSlotReward", TARGET_Y, GOLD);
    mKnifeAnimation = &AddFigure(stage, "slot_knife", At(0, TARGET_Y));
}

void SlotPopup::BuildResult() {
    // Holds the whole result, the chest's parts included, so switching this one object hides or
    // shows it all.
    mRewardHub = &AddGroup(Owner(), "mRewardHub");
    Object& hub = *mRewardHub;
    mRewardBackground = &AddShade(hub, NIGHT);
    mRewardIconBackground = &AddGlow(hub, At(0, PRIZE_Y, 700, 700), GOLD.WithAlpha(0.4f));
    // A child of the glow, so both appear and vanish together.
    AddHalo(mRewardIconBackground->Owner(), At(0, 0, 700, 700));

    mRewardIconHub = &AddGroup(hub, "mRewardIconHub", At(0, PRIZE_Y));
    mRewardViewer = &AddRewardViewer(*mRewardIconHub, At(0, 0, 200, 200), 440);
    mHeroAnimation = &AddFigure(hub, {}, At(0, PRIZE_Y - 200), 2);
    mFxHeroUnlocked = &AddConfetti(hub, At(0, PRIZE_Y));
    mGameOverAnimation = &AddFigure(hub, "slot_game_over", At(0, PRIZE_Y + 60));
    // PopIn goes on the parent of the part that AddRibbon returns, not on that part itself.
    AddRibbon(mGameOverAnimation->Owner(), "GAME OVER", At(0, -290, 540, 104)).Owner().Parent()->Add<PopIn>();

    mTxtRewardName = &AddLabel(hub, "", At(0, 490, 660, 90), TITLE.Sized(68).Tinted(GOLD));
    // A child of the name label, so its height counts from there: 490 - 720 = -230 in the hub.
    // Moving the name moves it too.
    mTxtRewardRarity = &AddLabel(mTxtRewardName->Owner(), "", At(0, -720, 660, 70), TITLE.Sized(54));
    BuildChest();
    mBtnContinue = &AddButton(hub, "mBtnContinue", "Continue", At(0, -460, 380, 120));
    mBtnContinue->Owner().Add<PopIn>();
}

void SlotPopup::BuildChest() {
    Object& hub = *mRewardHub;
    mChestRewardBackground = &AddShade(hub, DAWN);
    mChestAnimation = &AddFigure(hub, "item_chest_SkeletonData", At(0, -120), 1.5f);
    mChestAnimation->SetSkin("skin_2");

    // Keeps the halo, ribbon and items apart from the chest figure, so that the chest can be on
    // view without them.
    mChestRewardHub = &AddGroup(hub, "mChestRewardHub");
    AddHalo(*mChestRewardHub, At(0, PRIZE_Y, 1100, 1100));
    AddRibbon(*mChestRewardHub, "You Received:", At(0, 470, 540, 104));
    mChestRewardViewGroup = &AddGrid(*mChestRewardHub, At(0, PRIZE_Y, 560, 560), 2, 28);
    // Has to stay the group's first child, since that one serves as the template.
    mChestRewardViewGroup->Spawn("Item", &BuildChestItem);
    mChestRewardOpenFx = &AddStarBurst(hub, At(0, PRIZE_Y), 0.7f);
}

} // namespace Pellbolt::UI
