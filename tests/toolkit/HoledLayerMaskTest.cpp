/*
 * Covers a clickable image with the tutorial mask and checks where clicks still get through, how
 * the hole follows its target and how a sprite shapes it. The canvas holds the image, the target
 * and the mask in that order, so the mask lies on top. Clicks that reach the image raise mClicks,
 * and mForced records each call of the hook that reports a forced tutorial.
 */
#include "toolkit/tutorial/HoledLayerMask.h"

#include "WidgetTest.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;
using namespace Utilities;
using testing::ElementsAre;

namespace {

class HoledLayerMaskTest : public WidgetTest {
protected:
    void OnWorldStarted() override {
        WidgetTest::OnWorldStarted();
        Hooks::Instance().setTutorialForced = [this](bool forced) { mForced.push_back(forced); };
        mCanvas->AddChild("Behind").Stretch().Add<Image>();
        mCanvas->Child(0).Add<JustButton>().onClick.Add([this] { ++mClicks; });
        mTarget = &mCanvas->AddChild("Target");
        // The pivot differs from the centre on purpose: the target covers 0 to 200 across and -350
        // to -250 upwards, and its offset is its lower left corner, not its middle.
        mTarget->SetPivot(Anchor::BOTTOM_LEFT);
        mTarget->Place(Anchor::CENTER, {100, -300}, {200, 100});
        mMask = &mCanvas->Spawn(
            "Mask", [](Object & object) -> auto& { return HoledLayerMask::Build(object, nullptr); });
    }

    bool Reaches(Vec2 point) {
        mClicks = 0;
        Click(point);
        return mClicks > 0;
    }

    Object* mTarget = nullptr;
    HoledLayerMask* mMask = nullptr;
    std::vector<bool> mForced;
    int mClicks = 0;
};

TEST_F(HoledLayerMaskTest, AForcedStepLetsThePointerThroughOnlyOverTheTarget) {
    mMask->FocusToTargetImmediately(*mTarget, true);
    // The first four points miss the target by 5 pixels on each side; the others lie far off near
    // the corners of the screen.
    for (const Vec2 outside : {Vec2{-5, -300}, {205, -300}, {100, -245}, {100, -355}, {-350, 770}, {350, -770}})
        EXPECT_FALSE(Reaches(outside)) << outside.x << ", " << outside.y;
    EXPECT_TRUE(Reaches({5, -345}));
    EXPECT_TRUE(Reaches({195, -255}));

    mMask->FocusToTargetImmediately(*mTarget, false);
    // An unforced focus does not lift the block of the forced one before it; that takes
    // Active(false), after which the same focus lets clicks through.
    EXPECT_FALSE(Reaches({}));
    mMask->Active(false);
    EXPECT_THAT(mForced, ElementsAre(true, false));
    mMask->FocusToTargetImmediately(*mTarget, false);
    EXPECT_TRUE(Reaches({}));
}

TEST_F(HoledLayerMaskTest, HoleAndHandFollowTheTargetForFiveFrames) {
    mMask->FocusToTargetImmediately(*mTarget, true);
    mMask->ShowInfo(true);
    EXPECT_FALSE(mMask->mHand->IsActive());
    for (int frame = 0; frame < 8; ++frame) {
        mTarget->SetOffset(WithX(mTarget->Offset(), mTarget->Offset().x + 10));
        Step();
    }
    EXPECT_TRUE(mMask->mHand->IsActive());
    // The target moves 80 in eight frames, but only the first five count. The hand goes from the
    // target's corner (0, -350) to (50, -350), the hole from its middle (100, -300) to (150,
    // -300).
    EXPECT_THAT(mMask->mHand->Offset(), IsAt(50, -350));
    EXPECT_THAT(mMask->imgHole->Owner().Offset(), IsAt(150, -300));

    mTarget->SetScale(0.5f);
    Step();
    // The size is still followed after those five frames: half of 200 by 100.
    EXPECT_THAT(mMask->imgHole->Owner().Size(), IsAt(100, 50));
}

TEST_F(HoledLayerMaskTest, AShapedHoleIsTheSpritesInverse) {
    static const Sprite dot{"dot", {2, 1}, 1, {}, [] {
                                Bitmap bitmap(2, 1);
                                // The faintest alpha is enough to open the hole: 1 becomes 0, not
                                // 254, and the untouched pixel's 0 becomes 255.
                                bitmap.At(0, 0).a = 1;
                                return bitmap;
                            }};
    mMask->CreateHoleFromSprite(&dot);
    const Bitmap hole = mMask->imgHole->sprite->load();
    EXPECT_TRUE(hole.At(0, 0).a == 0 && hole.At(1, 0).a == 255);
    mMask->CreateHoleFromSprite(nullptr);
    // Without a sprite the old shape is dropped and one error is logged.
    EXPECT_TRUE(!mMask->imgHole->sprite && mErrors.size() == 1);
}

} // namespace
