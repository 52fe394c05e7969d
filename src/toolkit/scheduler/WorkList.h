#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Utilities {

// One of the scheduler's lists, of items that have an `id`.
template <class T>
class WorkList {
public:
    using Item = std::shared_ptr<T>;

    void Put(const Item& item) {
        const auto same = item->id != 0 ? std::ranges::find(mItems, item->id, &T::id) : mItems.end();
        if (same != mItems.end())
            *same = item;
        else
            mItems.push_back(item);
    }

    void Remove(int id) { Erase(std::ranges::find(mItems, id, &T::id)); }
    void Remove(const Item& item) { Erase(std::ranges::find(mItems, item)); }
    void Clear() { mItems.clear(); }
    bool IsEmpty() const { return mItems.empty(); }

    // Works from the last item to the first, and drops those for which `work` is true. It may change the list: what it
    // adds waits for the next round, and what it removes is skipped.
    template <class F>
    void WorkThrough(F work) {
        for (const Item& item : std::vector<Item>(mItems.rbegin(), mItems.rend()))
            if (std::ranges::find(mItems, item) != mItems.end() && work(*item))
                Remove(item);
    }

private:
    void Erase(typename std::vector<Item>::iterator place) {
        if (place != mItems.end())
            mItems.erase(place);
    }

    std::vector<Item> mItems;
};

} // namespace Utilities
