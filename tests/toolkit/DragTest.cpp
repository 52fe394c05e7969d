/*
 * Sends pointer events to a draggable widget and checks what follows the pointer and what is left
 * after the release. AddItem sets up the controller with its container, mHeld, and an item in the
 * middle of the canvas. While dragged, a copy or the item itself sits in that container, whereas a
 * world item shows an object in the scene instead.
 */
#include "WidgetTest.h"
#include "toolkit/drag/UIDragController.h"
#include "toolkit/drag/UIDragableWorldItem.h"

using namespace Engine;
using namespace Utilities;

namespace {

class DragTest : public WidgetTest {
protected:
    template <class T>
    T& AddItem(Object* worldPrefab = nullptr) {
        mHeld = mCanvas->Add<UIDragController>().dragContainer = &mCanvas->AddChild("Held");
        return mCanvas->Spawn("Item", [worldPrefab](Object& object) -> T& {
            object.Place(Anchor::CENTER, {}, {100, 100}).Add<Image>().catchesPointer = true;
            auto& item = object.Add<T>();
            // For a plain UIDragableItem this finds nothing, and the prefab is not used.
            if (auto* worldItem = object.Get<UIDragableWorldItem>())
                worldItem->worldObjPrefab = worldPrefab;
            return item;
        });
    }

    void DragAway() {
        Point(Kind::Press);
        // 100 pixels make one world unit, so the held thing is expected at (2, 3).
        Point(Kind::Move, {200, 300});
    }

    Object* mHeld = nullptr;
};

TEST_F(DragTest, ACopyOrTheItemItselfFollowsThePointerAndGoesBack) {
    auto& item = AddItem<UIDragableItem>();
    // The copy is tried twice to see that a second drag works like the first.
    for (const bool original : {false, false, true}) {
        item.dragOriginal = original;
        DragAway();
        const auto* held = mHeld->Find<UIDragableItem>();
        ASSERT_TRUE(held && held->dragging);
        EXPECT_EQ(held == &item, original);
        EXPECT_THAT(held->Position(), IsAt(2, 3));
        Point(Kind::Release, {200, 300});
        EXPECT_FALSE(mHeld->Find<UIDragableItem>());
        // One copy stays in the container after each release, and Find passes over it. The second
        // drag adds no other, and in the third round the item itself leaves again.
        EXPECT_EQ(mHeld->ChildCount(), 1);
        EXPECT_THAT(item.Position(), IsAt(0, 0));
    }
    item.enableDrag = false;
    DragAway();
    EXPECT_FALSE(item.dragging);
}

TEST_F(DragTest, AWorldItemShowsItsObjectInsteadOfTheWidget) {
    AddItem<UIDragableWorldItem>(&World().Templates().Spawn("Tower", [](Object&) {}));
    DragAway();
    const Object* tower = Scene().FindNamed("Tower");
    ASSERT_TRUE(tower && tower->IsActive());
    EXPECT_THAT(tower->Position(), IsAt(2, 3));
    EXPECT_FALSE(mHeld->Find<UIDragableItem>());
    Point(Kind::Release, {200, 300});
    // The object is switched off rather than destroyed, so the pointer to it can still be read
    // here.
    EXPECT_FALSE(tower->IsActive());
}

} // namespace
