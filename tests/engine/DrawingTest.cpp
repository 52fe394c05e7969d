/*
 * Builds small scenes, has them drawn, and judges the result by the colour of single pixels. RgbAt
 * takes a new picture at each call, so it shows what a change does without a frame in between,
 * while Step lets the world run one first. The draw calls and the walks over the tree are counted
 * as well, to keep drawing cheap.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Placement.h"
#include "engine/graphics/WorldSprite.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/window/Photographer.h"
#include "support/WorldTest.h"

using namespace Engine;

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

Sprite RedSprite(int side) {
    return {.size = Vec2{1, 1} * static_cast<float>(side), .load = [side] {
                Bitmap bitmap(side, side);
                std::ranges::fill(bitmap.pixels, Bitmap::Pixel{255, 0, 0, 255});
                return bitmap;
            }};
}

// Counts the walks over its object.
class Walked : public Component {
public:
    explicit Walked(int& walks) : mWalks(walks) {}

private:
    // Adjust is const, but the count lies outside the component and is reached by reference, so it
    // can still be raised.
    void Adjust(Placement& /*placement*/) const override { ++mWalks; }

    int& mWalks;
};

// Through real OpenGL.
class DrawingTest : public WorldTest {
protected:
    WorldSprite& Square(Color color, float z = 0) {
        auto& square = Scene().AddChild("square").Add<WorldSprite>();
        square.size = Vec2{2, 2};
        square.color = color;
        square.Owner().SetOffset(WithZ(square.Owner().Offset().XY(), z));
        return square;
    }

    // Pixels from the middle of the screen, y up.
    unsigned RgbAt(int x = 0, int y = 0) {
        const Bitmap picture = photographer.Take();
        // Rows of the bitmap run downwards, hence the minus for y. The result is packed as
        // 0xRRGGBB, without alpha.
        const Bitmap::Pixel pixel = picture.At(picture.width / 2 + x, picture.height / 2 - y);
        return pixel.r << 16 | pixel.g << 8 | pixel.b;
    }

    Photographer photographer;
};

TEST_F(DrawingTest, OrderComesBeforeDepthAndACanvasSortsAmongTheWorld) {
    Square(RED, 1);
    WorldSprite& far = Square(BLUE, 2);
    EXPECT_EQ(RgbAt(), 0xff0000);
    // The canvas has order 1 and the squares the default order, so it covers both although nothing
    // was said of its depth.
    Scene().AddChild("canvas").Add<Canvas>(1).Owner().AddChild("cover").Stretch().Add<Image>();
    EXPECT_EQ(RgbAt(), 0xffffff);
    far.sortingOrder = 2;
    // Like a move, a new order alone is drawn from the next frame on.
    EXPECT_EQ(RgbAt(), 0xffffff);
    Step();
    EXPECT_EQ(RgbAt(), 0x0000ff);
    EXPECT_EQ(photographer.DrawCalls(), 1);
}

TEST_F(DrawingTest, MaterialsChangeTheLook) {
    const Sprite red = RedSprite(8);
    Square(BLUE, 1);
    WorldSprite& square = Square(WHITE);
    square.sprite = &red;
    // Grey weighs the channels by brightness: 0.299 * 255 is 76, or 0x4c. Additive puts the red on
    // top of the blue square behind, and a fill of 1 leaves just the square's white.
    const std::pair<Material, unsigned> cases[] = {
        {{}, 0xff0000}, {GREY_MATERIAL, 0x4c4c4c}, {{.additive = true}, 0xff00ff}, {{.fill = 1}, 0xffffff}};
    for (const auto& [material, expected] : cases) {
        square.material = material;
        EXPECT_EQ(RgbAt(), expected);
    }
}

TEST_F(DrawingTest, TheCameraMovesTheWorldButNotACanvas) {
    Square(RED);
    Object& canvas = Scene().AddChild("canvas").Add<Canvas>().Owner();
    auto& dial = canvas.AddChild("dial").Place({0.5f, 0.5f}, {}, {100, 100}).Add<Image>();
    dial.fill = Image::Fill::Clockwise;
    dial.fillAmount = 0.25f;
    auto& camera = Scene().AddChild("camera").Add<Camera>();
    camera.MakeMain();
    camera.SetPosition({0, -2, 0});
    // Moving the camera down lifts the square on the screen, and half the height shown doubles its
    // size. The dial stays in the middle, a quarter filled clockwise from the top, so it is white
    // at the right and empty at the left.
    camera.halfHeight /= 2;
    EXPECT_EQ(RgbAt(190, 590), 0xff0000);
    EXPECT_EQ(RgbAt(20, 20), 0xffffff);
    EXPECT_EQ(RgbAt(-20, 20), 0);
}

TEST_F(DrawingTest, AFrameThatIsTouchedAndDrawnWalksTheTreeOnce) {
    int walks = 0;
    Object& canvas = Scene().AddChild("canvas").Add<Canvas>().Owner();
    canvas.AddChild("cover").Stretch().Add<Image>().catchesPointer = true;
    canvas.Add<Walked>(walks);
    const auto frame = [this](float x) {
        Input::Instance().Post({.kind = InputEvent::Kind::Move, .position = Screen::Size() * Vec2{x, 0.5f}});
        Step();
        return RgbAt();
    };
    EXPECT_EQ(frame(0.25f), 0xffffff);
    // The first frame is left out of the count. In the others the hit test for the moved pointer
    // and the drawing must share one walk, which makes 3.
    walks = 0;
    for (const float x : {0.5f, 0.75f, 0.5f})
        EXPECT_EQ(frame(x), 0xffffff);
    EXPECT_EQ(walks, 3);
    EXPECT_EQ(Input::Instance().WidgetAt(Screen::Size() / 2), canvas.FindNamed("cover"));
}

TEST_F(DrawingTest, AFullAtlasStartsAfreshWithoutLosingAPicture) {
    // Forty separate sprites, though alike, need a place each: 40 * 460 * 460 is about 8.5 million
    // pixels, which forces more than one draw call.
    const std::vector<Sprite> sprites(40, RedSprite(460));
    for (const Sprite& sprite : sprites)
        Scene().AddChild("sprite").Add<WorldSprite>(&sprite);
    Object& above = Square(BLUE, 1).Owner();
    above.SetOffset(WithY(above.Offset(), 5));
    EXPECT_EQ(RgbAt(), 0xff0000);
    EXPECT_EQ(RgbAt(0, 500), 0x0000ff);
    EXPECT_GT(photographer.DrawCalls(), 1);
}

} // namespace
