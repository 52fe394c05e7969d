#include "services/ServiceSettings.h"
#include "services/ads/AdsTest.h"

using namespace Engine;
using namespace Pellbolt;
using namespace testing;

namespace {

struct ForbiddenNetwork : Network {
    bool IsOnline() const override { return true; }
    std::unique_ptr<Transfer> Get(const std::string& url) override { return Refuse(url); }
    std::unique_ptr<Transfer> Post(const std::string& url, const std::vector<FormField>&) override {
        return Refuse(url);
    }
    std::unique_ptr<Transfer> Send(const Mail& mail) override { return Refuse(mail.host); }

    static std::unique_ptr<Transfer> Refuse(const std::string& address) {
        ADD_FAILURE() << "A connection to " << address;
        return std::make_unique<FinishedTransfer>(Reply{.error = "refused"});
    }
};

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
