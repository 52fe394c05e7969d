/*
 * Checks the static helpers of Config on small inputs whose results can be worked out by hand.
 * They cover time texts, random index lists, the placing of a label beside an icon, and the
 * grouping and sorting of perks. The perk test replaces the perk data first, because races and
 * fusing are looked up from it.
 */
#include "services/Config.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Pellbolt;
using namespace testing;

using ConfigTest = GameTest;

TEST_F(ConfigTest, WritesMinutesAndSeconds) {
    for (const auto& [seconds, text] : {std::pair{0, "00:00"}, {65, "01:05"}, {599, "09:59"}, {6000, "100:00"}})
        EXPECT_EQ(Config::GetTime(seconds), text);
}

TEST_F(ConfigTest, DrawsAscendingIndices) {
    EXPECT_FALSE(Config::GetListRd(0, 3));
    EXPECT_THAT(Config::GetListRd(5, 0), Optional(IsEmpty()));
    EXPECT_THAT(Config::GetListRd(3, 9), Optional(ElementsAre(0, 1, 2)));
    std::set<std::vector<int>> drawn;
    for (int i = 0; i < 100; ++i)
        drawn.insert(*Config::GetListRd(3, 2));
    // Two of three indices allow just three ascending pairs, and 100 draws are enough to meet them
    // all.
    EXPECT_EQ(drawn, (std::set<std::vector<int>>{{0, 1}, {0, 2}, {1, 2}}));
}

TEST_F(ConfigTest, CentresATextAndAnIcon) {
    const Sprite sprite{.size = {40, 40}};
    Label& label = Scene().AddChild("Text").Add<Label>("1200");
    Image& icon = Scene().AddChild("Icon").Add<Image>(&sprite);
    icon.Owner().SetScale(2);
    const float half = label.PreferredSize().x / 2;
    const auto place = [&](Image* with, int type) {
        Config::CenterTextAndIcon(100, label, with, "", type);
        return std::pair{label.Owner().LocalPosition().x, icon.Owner().LocalPosition().x};
    };
    EXPECT_THAT(place(&icon, 3), Pair(0, 0));
    EXPECT_THAT(place(nullptr, 3), Pair(100, 0));
    // The icon is 40 wide at scale 2, so 80. The label moves left by 40 to 60 and the icon's
    // centre goes to 100 + half, so they touch at 60 + half and the pair stays centred on 100.
    EXPECT_THAT(place(&icon, 1), Pair(60, FloatEq(100 + half)));
    EXPECT_THAT(place(&icon, 2), Pair(140, FloatEq(100 - half)));
}

TEST_F(ConfigTest, PutsThePerksThatCanBeFusedFirst) {
    ReinstallWith("Data/Perk", R"([{"id": 1, "raceId": 2, "fuseId": 4}, {"id": 2, "raceId": 1, "fuseId": 4},
                                   {"id": 3, "raceId": 3, "fuseId": 4}, {"id": 4, "raceId": 3}])");
    Config::Perks perks;
    for (const int id : {2, 4, 1, 2, 4, 3, 2, 4, 1, 1, 2, 3}) {
        perks.push_back(std::make_shared<InfoPerk>(id, true, 1));
        perks.back()->GetPerkDefinition();
    }
    const auto ids = [](const Config::Perks& list) {
        std::string text;
        for (const PerkPtr& perk : list)
            text += std::to_string(perk->id);
        return text;
    };
    EXPECT_EQ(ids(Config::GetListPerkByRace(perks)), "444331112222");
    // These are the third copies of ids 2 and 1. Id 3 has only two copies, and id 4 has three but
    // no fuseId.
    EXPECT_THAT(Config::GetListPerkRaceCanFuse(perks, 3), ElementsAre(perks[6], perks[9]));
    EXPECT_EQ(ids(Config::SortPerkByRaceAndFuse(perks)), "111222244433");
}
