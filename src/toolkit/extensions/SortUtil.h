#pragma once

#include <utility>

namespace Utilities::SortUtil {

// Sorts a vector or an array from index `left` to `right`, both included.
template <class List>
void Quicksort(List& elements, int left, int right) {
    while (left < right) {
        const auto pivot = elements[(left + right) / 2];
        int i = left;
        int j = right;
        while (i <= j) {
            while (elements[i] < pivot)
                ++i;
            while (pivot < elements[j])
                --j;
            if (i <= j)
                std::swap(elements[i++], elements[j--]);
        }
        Quicksort(elements, left, j);
        left = i;
    }
}

} // namespace Utilities::SortUtil
