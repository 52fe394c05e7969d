#pragma once

#include "theme/Frames.h"
#include "theme/Spot.h"
#include "toolkit/pools/ComponentExtension.h"

// What the layouts and lists of the hero screens have in common.
namespace Pellbolt::UI {

// A page with `btnBack` and the player's balances in its header.
Theme::Frame AddHeroPage(Engine::Object& root, std::string title);
// A green tick on the parent's top right corner.
Engine::Object& AddTick(Engine::Object& parent);
// A bright frame around the parent.
Engine::Object& AddSelection(Engine::Object& parent);

// A member of the pool, shown after all that the parent holds.
template <class T>
T& AppendFromPool(std::vector<T*>& pool, Engine::Object& parent) {
    T& member = Utilities::ComponentExtension::Obtain(pool, parent);
    member.Owner().MoveToFront();
    member.SetActive(true);
    return member;
}

} // namespace Pellbolt::UI
