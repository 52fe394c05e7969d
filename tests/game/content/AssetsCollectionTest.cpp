/*
 * Checks lookups in the asset collection by id, index and name, and what a miss leaves behind. A
 * failed lookup gives null or -1, while a listed file that does not exist is reported as a bad
 * asset and still takes up its index.
 */
#include "game/content/registry/AssetsCollection.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/graphics/Sprite.h"
#include "engine/skeleton/SkeletonData.h"
#include "support/WorldTest.h"

using namespace Pellbolt;
using namespace testing;

namespace {

using AssetsCollectionTest = WorldTest;

TEST_F(AssetsCollectionTest, FindsAssetsByIdOrNameAndLogsMisses) {
    AssetsCollection& assets = AssetsCollection::instance();
    ClearLog();
    EXPECT_EQ(assets.GetAvatarHero(1)->name, "avatar_1");
    EXPECT_EQ(assets.GetFatalityIcon(6)->name, "move_2_3");
    EXPECT_EQ(assets.IconCommonByName().GetAsset("I_COIN_1"), assets.GetCurrencyIcon(1));
    EXPECT_EQ(assets.GetCurrencyIcon(3), nullptr);
    EXPECT_EQ(assets.GetAvatarHero(0), nullptr);
    // GetAsset has just found this very name, yet it has no index: the two lookups do not match
    // names the same way.
    EXPECT_EQ(assets.IconCommonByName().GetAssetIndex("I_COIN_1"), -1);
    EXPECT_THAT(mErrors, ElementsAre("Index -1 Sprite is invalid!", "Not found Sprite with name I_COIN_1"));
}

TEST_F(AssetsCollectionTest, AMissingEntryIsABadAssetAndKeepsItsPlace) {
    Engine::Resources::ReplaceText("Collection/AssetsCollection",
                                   R"({"heroAnimationDataAssets": ["nobody", "knight"]})");
    AssetsCollection::Init();
    // Init only records the missing file; the exception comes when the report is asked for.
    EXPECT_THAT([] { Engine::ThrowReportedBadAsset(); },
                Throws<Engine::AssetError>(Property(&Engine::AssetError::File, "figures/nobody.json")));
    const auto& heroes = AssetsCollection::instance().heroAnimations();
    EXPECT_EQ(heroes.GetAsset(0), nullptr);
    EXPECT_EQ(heroes.GetAsset(1)->name, "knight");
    EXPECT_EQ(heroes.GetAsset("Knight"), heroes.GetAsset(1));
}

} // namespace
