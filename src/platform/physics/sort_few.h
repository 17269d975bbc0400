// Sorting the handful of results a query finds (a dozen is typical): insertion sort beats
// std::sort's set-up on so few, and gives the same order under a strict total order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

/// Sorts `items` by `less`, which must order them totally (no two equal) so that the result
/// does not depend on the algorithm.
template <class T, class Less>
void SortFew(std::vector<T>& items, Less less) {
    constexpr std::size_t kFew = 24;
    if (items.size() > kFew) {
        std::sort(items.begin(), items.end(), less);
        return;
    }
    for (std::size_t i = 1; i < items.size(); ++i) {
        T item = std::move(items[i]);
        std::size_t j = i;
        for (; j > 0 && less(item, items[j - 1]); --j) items[j] = std::move(items[j - 1]);
        items[j] = std::move(item);
    }
}

}  // namespace platform
