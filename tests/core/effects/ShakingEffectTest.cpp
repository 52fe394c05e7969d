/*
 * Drives a shaking effect by hand in fixed time steps and checks how far the object strays from
 * home, and where it ends.
 */
#include "core/effects/ShakingEffect.h"

#include "support/WorldTest.h"

using namespace Engine;

namespace {

class ShakingEffectTest : public WorldTest {
protected:
    static constexpr Vec3 HOME{3, 4, 5};

    ShakingEffectTest() {
        mObject.SetPosition(HOME);
        mShaker.shake(1, 10);
    }

    Object& mObject = Scene().AddChild("Shaken");
    Lumafen::ShakingEffect mShaker{mObject};
};

TEST_F(ShakingEffectTest, DiesDownAndReturnsHomeEvenWhenExtended) {
    mShaker.onManagedUpdate(0.25f);
    // The shorter shake does not cut off the 0.75 seconds left. The fade may then reach 0.5 / 0.75
    // = 0.67 and 0.25 / 0.75 = 0.34, and the last step passes the end.
    mShaker.shake(0.1f, 1);
    for (const float reach : {0.67f, 0.34f}) {
        mShaker.onManagedUpdate(0.25f);
        EXPECT_NE(mObject.Position(), HOME);
        EXPECT_LE(std::abs(mObject.Position().x - HOME.x), reach);
        EXPECT_LE(std::abs(mObject.Rotation()), reach * 10);
    }
    mShaker.onManagedUpdate(0.3f);
    EXPECT_EQ(mObject.Position(), HOME);
    EXPECT_EQ(mObject.Rotation(), 0);
}

TEST_F(ShakingEffectTest, ANegativeDurationStopsItWhereItIs) {
    mShaker.onManagedUpdate(0.1f);
    const Vec3 shaken = mObject.Position();
    // Stopping this way leaves out the return home.
    mShaker.shake(-1, 0);
    mShaker.onManagedUpdate(2);
    EXPECT_EQ(mObject.Position(), shaken);
}

} // namespace
