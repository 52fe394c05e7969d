/*
 * Checks the toolkit's free-standing helpers for colours, rectangles, cameras, child order,
 * sorting, cloning and the device's id. The tests share nothing but the fixture's world and
 * canvas, and the expected coordinates follow from a screen of 720 by 1560 pixels at 100 pixels
 * per world unit.
 */
#include "WidgetTest.h"
#include "toolkit/extensions/CameraExtension.h"
#include "toolkit/extensions/ColorExtension.h"
#include "toolkit/extensions/ObjectCopier.h"
#include "toolkit/extensions/RandomExtension.h"
#include "toolkit/extensions/SortUtil.h"
#include "toolkit/extensions/SystemHelper.h"
#include "toolkit/extensions/TransformExtension.h"

#include <numeric>

using namespace Engine;
using namespace Utilities;

namespace {

struct Record {
    // Lists what the JSON conversion covers, which is what lets ObjectCopier copy the record.
    void Fields(JsonFields& field) { field("shared", shared); }
    std::shared_ptr<int> shared = std::make_shared<int>();
};

using ExtensionTest = WidgetTest;

TEST_F(ExtensionTest, Colours) {
    EXPECT_EQ(ColorHelper::HexToColor("#FF8000"), Color::Rgb(0xff8000));
    // Eight digits end in the alpha: 80 is 128 of 255.
    EXPECT_EQ(ColorHelper::HexToColor("0x01020380"), Color::Rgb(0x010203, 128.0f / 255));
    EXPECT_FALSE(ColorHelper::HexToColor("#FF80ZZ"));
    EXPECT_EQ(ColorExtension::ToHex(Color::Rgb(0x0a80ff)), "0A80FF");
    EXPECT_TRUE(ColorExtension::IsApproximatelyWhite(WHITE));
    EXPECT_FALSE(ColorExtension::IsApproximatelyWhite(Color::Rgb(0xff0000)));
}

TEST_F(ExtensionTest, RectanglesAndCameras) {
    Object& rect = mCanvas->AddChild("Rect").Place(Anchor::CENTER, {}, {100, 50});
    EXPECT_THAT(TransformExtension::TopLeft(rect), IsAt(-50, 25));
    // Index 2 is the top right corner: the screen's middle (360, 780) plus half the size, (50,
    // 25).
    EXPECT_THAT(TransformExtension::GetScreenCoordinateOfUIRect(rect)[2], IsAt(410, 805));

    auto& camera = Scene().AddChild("Camera").Add<Camera>();
    camera.MakeMain();
    camera.SetPosition({1, 0, -10});
    // The view reaches 3.6 units to each side and 7.8 up and down. Around the camera at x = 1 it
    // spans -2.6 to 4.6, so 4.5 is inside below and -3 is not.
    EXPECT_THAT(CameraExtension::ConvertToWorldPosition(camera, Vec2{0, 0}), IsAt(-2.6, -7.8));
    // The point is (1, 1) away from the camera, which makes 100 canvas pixels each way.
    EXPECT_THAT(CameraHelper::WorldToCanvasPoint({2, 1, 0}, *mCanvas), IsAt(100, 100));
    EXPECT_TRUE(CameraExtension::InsideCamera(camera, {4.5f, 0, 0}));
    EXPECT_FALSE(CameraExtension::InsideCamera(camera, {-3, 0, 0}));
}

TEST_F(ExtensionTest, ChildrenAreSortedAndListedBreadthFirst) {
    Object& root = Scene().AddChild("r");
    root.AddChild("b").AddChild("d");
    root.AddChild("a").AddChild("c");
    TransformExtension::Sort(root, [](const Object& child) { return child.name; });
    std::string names;
    for (const Object* object : TransformExtension::GetAllChildren(root))
        names += object->name;
    // Sorting puts a before b, and breadth first lists both before their own children; depth first
    // would give "racbd".
    EXPECT_EQ(names, "rabcd");
}

TEST_F(ExtensionTest, QuicksortUndoesAShuffle) {
    std::vector<int> sorted(50);
    // Fills 40 of the 50 places with -40 to -1 and leaves ten zeros, so the sort meets negative
    // numbers and duplicates.
    std::iota(sorted.begin(), sorted.begin() + 40, -40);
    std::vector<int> list = sorted;
    RandomExtension::Shuffle(list);
    EXPECT_NE(list, sorted);
    // The last index is inclusive.
    SortUtil::Quicksort(list, 0, 49);
    EXPECT_EQ(list, sorted);
}

TEST_F(ExtensionTest, ACloneSharesNothing) {
    const auto record = std::make_shared<Record>();
    *record->shared = 4;
    const auto clone = ObjectCopier::Clone(record);
    *record->shared = 5;
    // The original's number was changed after cloning, so a clone sharing the pointer would read
    // 5.
    EXPECT_EQ(*clone->shared, 4);
}

TEST_F(ExtensionTest, TheDeviceIdIsPlainLowerCase) {
    EXPECT_THAT(SystemHelper::DeviceUniqueID(), testing::MatchesRegex("android_[a-z0-9]+"));
}

} // namespace
