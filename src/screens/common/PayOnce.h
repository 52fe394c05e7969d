#pragma once

#include <optional>
#include <utility>
#include <variant>

namespace Pellbolt::UI {

// An offer or a prize that pays at most once. A video's reward, a button and the player's leaving may all reach for
// it, and only the first of them takes it. Without a type it is a plain promise.
template <class T = std::monostate>
class PayOnce {
public:
    // Owed from now on, until it is taken or withdrawn; a new offer replaces the old one.
    void Offer(T prize = {}) { mOwed = std::move(prize); }
    void Withdraw() { mOwed.reset(); }
    // The prize the first time, and nothing ever after.
    std::optional<T> Take() { return std::exchange(mOwed, std::nullopt); }

    bool IsOwed() const { return mOwed.has_value(); }
    // What would be paid, without paying it; null when nothing is owed.
    const T* Peek() const { return mOwed ? &*mOwed : nullptr; }

private:
    std::optional<T> mOwed;
};

} // namespace Pellbolt::UI
