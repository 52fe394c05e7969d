/*
 * Answers what is visible and clickable by reading the stage of the current frame. Texts walks the
 * drawn items for labels, and ButtonsWhere walks them from the front for controls, trying for each
 * a point that a click would really reach. Find narrows that list by name and scope and picks the
 * best match. Nothing is kept between calls.
 */
#include "play/Sight.h"

#include "engine/graphics/Stage.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <ranges>

using namespace Engine;

namespace Play {
namespace {

Rect VisiblePart(const Stage::Item& item) {
    return item.placement.ToScreen().Bounds(item.placement.rect).Intersection(item.placement.clip);
}

// Tries the object's own name, then ANCESTOR/NAME, then the labels below it. The part before the
// first slash may name an ancestor at any height, and the rest is matched against the same control
// by recursion. A label that itself holds a slash, such as "3/5", is still found, because the last
// test uses the whole name.
bool IsCalled(const Control& control, std::string_view name) {
    const Object& object = control.Owner();
    if (object.name == name)
        return true;
    if (const std::size_t slash = name.find('/'); slash != std::string_view::npos)
        for (const Object* above = object.Parent(); above; above = above->Parent())
            if (above->name == name.substr(0, slash) && IsCalled(control, name.substr(slash + 1)))
                return true;
    return std::ranges::any_of(object.FindAll<Label>(),
                               [name](Label* label) { return StripTags(label->text) == name; });
}

std::optional<Vec2> Reach(const Stage& stage, const Control& control, const Rect& area) {
    // Tries the centre and then a point near each edge, so a partly covered button can still be
    // clicked. For an area of 100 by 40 these lie at (50, 20), (50, 4), (50, 36), (10, 20) and
    // (90, 20) from its corner.
    for (const Vec2 share : {Vec2{0.5f, 0.5f}, {0.5f, 0.1f}, {0.5f, 0.9f}, {0.1f, 0.5f}, {0.9f, 0.5f}})
        if (const Stage::Item* hit = stage.HitTest(area.At(share)))
            if (hit->drawable->Owner().FindAbove<Control>() == &control)
                return area.At(share);
    return std::nullopt;
}

} // namespace

const std::string& Sight::Button::Name() const {
    return control->Owner().name;
}

std::vector<std::string> Sight::Texts() const {
    std::vector<std::string> texts;
    for (const Stage::Item* item : Stage::OfThisFrame().Items()) {
        const auto* label = dynamic_cast<const Label*>(item->drawable);
        // A label may have no extent, and then only its place counts.
        const Vec2 extent = VisiblePart(*item).Size();
        if (label && !label->text.empty() && label->color.a * item->placement.alpha > 0 && extent.x >= 0 &&
            extent.y >= 0)
            texts.push_back(StripTags(label->text));
    }
    return texts;
}

bool Sight::Shows(std::string_view text) const {
    return std::ranges::any_of(Texts(),
                               [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

std::vector<Sight::Button> Sight::Buttons() const {
    return ButtonsWhere([](const Control&) { return true; });
}

std::optional<Sight::Button> Sight::Find(std::string_view name, const Object* scope) const {
    const std::vector<Button> named = ButtonsWhere([=](const Control& control) {
        return (!scope || control.Owner().IsWithin(*scope)) && IsCalled(control, name);
    });
    if (named.empty())
        return std::nullopt;
    // Scores 0 for covered, 1 for reachable but not interactable and 2 for usable. Among equals
    // max returns the first, which is the front-most.
    return std::ranges::max(named, {}, [](const Button& each) { return each.point.has_value() + each.IsUsable(); });
}

std::vector<Sight::Button> Sight::ButtonsWhere(const std::function<bool(const Control&)>& wanted) {
    const Stage& stage = Stage::OfThisFrame();
    std::vector<Button> buttons;
    for (const Stage::Item* item : stage.Items() | std::views::reverse) {
        Control* control = item->drawable->catchesPointer ? item->drawable->Owner().FindAbove<Control>() : nullptr;
        // Only the control's own graphic stands for it, so other drawables inside the button don't
        // list it again.
        if (control && control->Graphic() == item->drawable && !VisiblePart(*item).IsEmpty() && wanted(*control))
            buttons.push_back({control, Reach(stage, *control, VisiblePart(*item))});
    }
    return buttons;
}

} // namespace Play
