/*
 * Tries the random, rounding and geometry helpers on plain numbers, with values at or near the
 * borders where their answers switch.
 */
#include "core/math/MathUtils.h"

#include "core/math/Geometry.h"
#include "support/WorldTest.h"

using namespace Lumafen::MathUtils;
using Engine::Rect;

namespace {

using MathUtilsTest = WorldTest;

TEST_F(MathUtilsTest, DrawsIncludeBothEndsAndChancesAreFair) {
    std::set<int> numbers;
    std::set<char> elements;
    int wholeHits = 0;
    int floatHits = 0;
    for (int i = 0; i < 2000; ++i) {
        numbers.insert(random(3, 5));
        elements.insert(random(std::vector{'a', 'b'}));
        wholeHits += randomChance(1, 2);
        floatHits += randomChance(1.0f, 4.0f);
    }
    EXPECT_THAT(numbers, testing::ElementsAre(3, 4, 5));
    EXPECT_THAT(elements, testing::ElementsAre('a', 'b'));
    // Over 2000 draws the standard deviation is about 22 here and 19 below, so a margin of 80 is
    // rarely exceeded by chance.
    EXPECT_NEAR(wholeHits, 1000, 80);
    EXPECT_NEAR(floatHits, 500, 80);
}

TEST_F(MathUtilsTest, Rounding) {
    // Halves go to the even neighbour: 2.5 to 2, and 0.125 to 0.12.
    EXPECT_EQ(round(2.5f, 0), 2);
    EXPECT_EQ(round(0.125f, 2), 0.12f);
    EXPECT_EQ(floorToInt(-0.2f), -1);
    EXPECT_EQ(ceilToInt(1e20f), std::numeric_limits<int>::max());
}

TEST_F(MathUtilsTest, Geometry) {
    EXPECT_TRUE(isPointInsideEllipse({1.9f, 0}, {}, 2, 1));
    EXPECT_FALSE(isPointInsideEllipse({2, 0}, {}, 2, 1));
    EXPECT_EQ(intersectEllipseLine({}, 2, 1, {-1, 0}, {1, 0}), Intersection_IN_SIDE);
    // This line only touches the top of the ellipse at (0, 1), which counts as a cut.
    EXPECT_EQ(intersectEllipseLine({}, 2, 1, {-1, 1}, {1, 1}), Intersection_CUT);
    EXPECT_EQ(intersectEllipseLine({}, 2, 1, {3, 0}, {4, 0}), Intersection_OUT_SIDE);
    // The point lies at about -170 degrees, which must be read as 190 to fall in the range.
    EXPECT_TRUE(inAngle({}, {-1, -0.17f}, 170, 200));

    // The box lies wholly inside the ellipse, so the areas overlap but the outline is not crossed.
    // It sits around 180 degrees, and the last flag decides whether the range of angles counts.
    const Rect left{{-1.5f, -0.2f}, {-1, 0.2f}};
    EXPECT_TRUE(checkLineIntersect({}, {-1.2f, 0}, left));
    EXPECT_FALSE(checkLineIntersect({}, {-0.9f, 0}, left));
    EXPECT_TRUE(rectInsideEllipse({}, 2, 1, left));
    EXPECT_FALSE(intersectEllipseRectangle({}, 2, 1, left));
    EXPECT_TRUE(intersectOrOverlapEllipseRectangle({}, 2, 1, left, -30, 30, false));
    EXPECT_FALSE(intersectOrOverlapEllipseRectangle({}, 2, 1, left, -30, 30, true));
    EXPECT_TRUE(intersectOrOverlapEllipseRectangle({}, 2, 1, left, 0, 360, true));
}

} // namespace
