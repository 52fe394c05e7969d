/*
 * Reports bad assets and checks where each surfaces: the first stays held for
 * ThrowReportedBadAsset, while a later file goes to the error log once, until a restart forgets
 * the held one.
 */
#include "engine/assets/AssetError.h"

#include "support/WorldTest.h"

using namespace Engine;
using namespace testing;

namespace {

using AssetErrorTest = WorldTest;

TEST_F(AssetErrorTest, TheFirstBadAssetOfAWorldIsKeptForTheStartAndLaterFilesAreLoggedOnce) {
    EXPECT_NO_THROW(ThrowReportedBadAsset());
    ReportBadAsset({"Data/Hero.json", "has no records"});
    ReportBadAsset({"sprites.json", "is missing"});
    ReportBadAsset({"sprites.json", "lists nothing"});
    // This file is already held, so its second problem neither replaces the message nor gets
    // logged.
    ReportBadAsset({"Data/Hero.json", "lists nothing"});
    EXPECT_THAT(mErrors, ElementsAre("the asset sprites.json is missing"));
    for (int time = 0; time < 2; ++time)
        EXPECT_THAT([] { ThrowReportedBadAsset(); },
                    ThrowsMessage<AssetError>(StrEq("the asset Data/Hero.json has no records")));
    Restart();
    EXPECT_NO_THROW(ThrowReportedBadAsset());
}

} // namespace
