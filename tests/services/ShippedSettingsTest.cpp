/*
 * Plays a rewarded video, a change of focus, a minute away and a relaunch on the shipped settings,
 * then checks the payment, the error log and the attribution key. The forbidden network is
 * installed ahead of the base set-up, so services meet it from their start.
 */
#include "services/ServiceSettings.h"
#include "services/ads/AdsTest.h"
#include "support/ForbiddenNetwork.h"

using namespace Engine;
using namespace Pellbolt;
using namespace testing;

namespace {

class ShippedSettingsTest : public AdsTest {
    void BeforeGameStarts() override {
        Device::Install(std::make_shared<ForbiddenNetwork>());
        AdsTest::BeforeGameStarts();
    }
};

} // namespace

TEST_F(ShippedSettingsTest, ARunOpensNoConnectionLogsNoErrorAndKeepsTheKeyToItself) {
    Offer();
    Run(40);
    World().NotifyFocus(false);
    World().NotifyFocus(true);
    Away(60);
    Relaunch();

    EXPECT_EQ(mPaid, 1);
    EXPECT_THAT(mErrors, IsEmpty());
    EXPECT_THAT(ServiceSettings::Instance().attributionKey, MatchesRegex("[A-Za-z0-9]{22}"));
    EXPECT_FALSE(Logged(ServiceSettings::Instance().attributionKey));
}
