#pragma once

#include "engine/math/Affine.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A function that fills a fresh object with components and children. The object keeps it, to be copied by another
// call, so it captures by value only.
using Template = std::function<void(Object&)>;

// A named place in the scene tree. It owns its components and its children.
class Object final : public Tracked {
public:
    explicit Object(std::string pName) : name(std::move(pName)) {}
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // ---- Building

    Object& AddChild(std::string childName);

    // Makes a child from a template. Nothing in it wakes before the template has returned, and then only if it was
    // left active. Gives what the template gives (a reference), or else the child.
    template <class F>
    auto& Spawn(std::string childName, F build) {
        using Result = std::invoke_result_t<F&, Object&>;
        Object& child = AddSleepingChild(std::move(childName), build);
        if constexpr (std::is_void_v<Result>) {
            build(child);
            child.Wake();
            return child;
        } else {
            Result result = build(child);
            child.Wake();
            return result;
        }
    }

    // A fresh, inactive object from the template that made this one.
    Object& CopyTo(Object& parent) const;

    // Outside a template, a component added to an active object is created and enabled at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // At the end of the frame; with a delay, after that much game time.
    void Destroy(float delay = 0);

    // ---- Finding

    template <class T>
    T* Get() const {
        for (const auto& component : mComponents)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    // Here or further up.
    template <class T>
    T* FindAbove() const {
        T* found = Get<T>();
        return found || !mParent ? found : mParent->FindAbove<T>();
    }

    // Here and further down, in tree order.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitComponents(includeInactive, [&found](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component))
                found.push_back(match);
        });
        return found;
    }

    template <class T>
    T* Find(bool includeInactive = false) const {
        const std::vector<T*> found = FindAll<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    // The first object of that name anywhere beneath this one.
    Object* FindNamed(std::string_view wanted) const;

    // ---- The tree

    Object* Parent() const { return mParent; }
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    Object& Child(int index) const { return *mChildren.at(index); }
    // A snapshot, so the tree may change while going through it.
    std::vector<Object*> Children() const;
    bool IsWithin(const Object& ancestor) const;
    // Whether it lies under World::Templates() rather than in a scene.
    bool IsTemplate() const;

    void SetParent(Object& parent, bool keepWorldPlacement = true);
    int SiblingIndex() const;
    // Later siblings are drawn on top. The index is clamped.
    void SetSiblingIndex(int index);
    void MoveToFront();

    bool IsActive() const { return mActive; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);
    // Changes whenever the object stops being active in the hierarchy.
    unsigned Activation() const { return mActivation; }

    // ---- Placement

    // Each object keeps its world placement and rectangle from the last read. Every setter, and a change of parent,
    // throws away what it and all beneath it kept.

    Vec3 Offset() const { return mOffset; } // of the pivot from its anchor point
    void SetOffset(Vec3 offset) { Change(mOffset, offset); }
    float Rotation() const { return mRotation; } // degrees, anticlockwise
    void SetRotation(float degrees) { Change(mRotation, degrees); }
    Vec2 Scale() const { return mScale; }
    void SetScale(Vec2 scale) { Change(mScale, scale); }
    void SetScale(float both) { SetScale({both, both}); }
    Vec2 AnchorMin() const { return mAnchorMin; } // shares of the parent's rectangle
    void SetAnchorMin(Vec2 anchor) { Change(mAnchorMin, anchor); }
    Vec2 AnchorMax() const { return mAnchorMax; }
    void SetAnchorMax(Vec2 anchor) { Change(mAnchorMax, anchor); }
    Vec2 Pivot() const { return mPivot; } // shares of its own rectangle
    void SetPivot(Vec2 pivot) { Change(mPivot, pivot); }
    Vec2 SizeDelta() const { return mSizeDelta; } // its size beyond what the anchors span
    void SetSizeDelta(Vec2 delta) { Change(mSizeDelta, delta); }
    // Another number whenever any of the above changes, and never the same for two objects, so that a layout can
    // tell that nothing moved from one word.
    std::uint64_t PlacementStamp() const { return mPlacementStamp; }

    // From the parent's pivot. Without rectangles this is the same as `Offset()`.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);

    Affine LocalToWorld() const { return Located().toWorld; }
    Vec3 ToWorld(Vec3 local) const;
    Vec3 ToLocal(Vec3 world) const;

    Vec2 Size() const;
    void SetSize(Vec2 size);
    // The rectangle in the object's own space, and the upright one around it in the world.
    Rect LocalRect() const { return Located().rect; }
    Rect WorldRect() const;

    // Gives the rectangle a size and puts its centre at `position` from that point of the parent (see Anchor.h).
    Object& Place(Vec2 anchor, Vec2 position, Vec2 size);
    // Makes the rectangle follow the parent's.
    Object& Stretch(Insets margin = {});

    // One step down from a parent of that rectangle: the kept placement is made of these, level by level.
    Rect RectWithin(const Rect& parent) const {
        const Vec2 size = parent.Size() * (mAnchorMax - mAnchorMin) + mSizeDelta;
        const Vec2 corner = -size * mPivot;
        return {corner, corner + size};
    }
    Affine ToParent(const Rect& parent) const {
        return Affine::Of(AnchorPoint(parent) + mOffset.XY(), mRotation, mScale);
    }

    std::string name;

private:
    friend class Component;
    friend class Stage;
    friend class World;

    Object& AddSleepingChild(std::string childName, Template build);
    void Wake();
    Component& Attach(std::unique_ptr<Component> component);
    void VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const;

    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& touched);
    std::unique_ptr<Object> Detach();
    void DestroyNow();
    void RemoveNow(Component& component);

    // Its rectangle, its placement in the world and its depth, kept until something above or at it moves.
    struct Placed {
        Rect rect;
        Affine toWorld;
        float depth = 0;
    };
    const Placed& Located() const;
    // Forgets the placement here and beneath. What is already forgotten has nothing kept beneath it.
    void Moved();
    // Only other bits count as a change: as floats, a zero would equal one of the other sign.
    template <class T>
    void Change(T& field, T value) {
        if (std::memcmp(&field, &value, sizeof(T)) == 0)
            return;
        field = value;
        mPlacementStamp = NewStamp();
        Moved();
    }
    static std::uint64_t NewStamp();

    Rect ParentRect() const { return mParent ? mParent->LocalRect() : Rect{}; }
    Vec2 AnchorPoint(const Rect& parent) const { return parent.At(mAnchorMin + (mAnchorMax - mAnchorMin) * mPivot); }

    Vec3 mOffset;
    float mRotation = 0;
    Vec2 mScale{1, 1};
    Vec2 mAnchorMin{0.5f, 0.5f};
    Vec2 mAnchorMax{0.5f, 0.5f};
    Vec2 mPivot{0.5f, 0.5f};
    Vec2 mSizeDelta;
    std::uint64_t mPlacementStamp = NewStamp();
    mutable Placed mPlaced;
    mutable bool mPlacedKept = false;

    Object* mParent = nullptr;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::vector<std::unique_ptr<Object>> mChildren;
    Template mTemplate;
    unsigned mActivation = 0;
    bool mActive = true;
    bool mAsleep = false;
    bool mActiveInHierarchy = false;
};

// The same component in a fresh, inactive copy of its object.
template <class T>
T& CopyOf(const T& original, Object& parent) {
    return *original.Owner().CopyTo(parent).template Get<T>();
}

} // namespace Engine
