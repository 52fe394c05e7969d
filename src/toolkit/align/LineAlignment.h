#pragma once

#include "toolkit/align/MyAlignment.h"

#include <vector>

namespace Utilities {

// Puts the active children in a line at even steps; an inactive one takes no place. It aligns as it starts.
class LineAlignment : public MyAlignment {
public:
    using Places = std::vector<Engine::Vec2>;

    static constexpr float MOVE_SECONDS = 0.25f;

    void Align() override;
    void AlignByTweener(Engine::Action onFinish) override;
    Engine::Routine IEArrangeChildren(Places from, Places to, float duration);

protected:
    // Which of the children lies on the origin.
    enum class Origin { First, Last, Middle };

    // The step from child to child is `along` the line plus a `slant` across it.
    static Places Line(int count, Origin origin, Engine::Vec2 along, Engine::Vec2 slant);
    virtual Places PlacesFor(int count) = 0;
    // Whether places count from the children's anchors rather than from the parent's pivot.
    virtual bool IsAnchored() const { return false; }

    void OnStart() override { Align(); }
    // Looks the children up, and gives where they are now.
    Places Collect();
    void Blend(const Places& from, const Places& to, float share);

private:
    Engine::Routine IE_Move(Engine::Action onFinish);

    std::vector<Engine::Handle<Engine::Object>> mChildren;
};

} // namespace Utilities
