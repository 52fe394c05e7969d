/*
 * Checks the level formula of a container filled by hand, and the lookup by id in rows read from
 * JSON text.
 */
#include "core/attributes/AttributesCollection.h"
#include "core/attributes/AttributesContainer.h"
#include "engine/json/Json.h"

#include <gmock/gmock.h>

using namespace Lumafen;

namespace {

TEST(Attributes, GrowFromTheirUnlockUpToTheirCap) {
    AttributesContainer container;
    container.Add(std::vector<BaseAttribute>{{1, 10, 0, 2}, {2, 10, 3, 2}, {3, 10.5f, 1, 2, 5}});
    // A value is the base plus the growth for each level past the unlock, or past level 1 when the
    // unlock is 0. Id 2 gives 10 + (4 - 3) * 2 = 12 at level 4; id 3 gains at most 5, although
    // nine steps would add 18.
    const std::tuple<int, int, float> cases[] = {{1, 0, 8},  {1, 1, 10}, {1, 5, 18},     {2, 2, 0},
                                                 {2, 3, 10}, {2, 4, 12}, {3, 10, 15.5f}, {4, 1, 0}};
    for (const auto& [id, level, value] : cases)
        EXPECT_EQ(container.GetAttributeValue(id, level), value) << id << " at level " << level;
    EXPECT_EQ(container.LogValues(), "Id:1, Value:10/Id:2, Value:10/Id:3, Value:10.5");
}

TEST(Attributes, AreReadFromATable) {
    const auto rows =
        Engine::Json::Read<AttributesCollection>(R"({"Attributes":[{"id":4,"values":[1,2.5]},{"id":4}]})");
    EXPECT_THAT(rows.value().GetValue(4)->values, testing::ElementsAre(1, 2.5f));
    EXPECT_EQ(rows.value().GetValue(5), nullptr);
}

} // namespace
