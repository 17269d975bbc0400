// Sorting the handful of results a query finds (a dozen is typical): insertion sort beats
// std::sort's set-up on so few, and gives the same order under a strict total order. For a few
// dozen keys that spread over a known range, a counting pass into buckets first leaves the
// insertion sort almost nothing to do (std::sort's mispredicted branches cost several times more).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class T, class Less>
void InsertionSort(T* first, T* last, Less less) {
    for (T* i = first + (first != last); i < last; ++i) {
        T item = std::move(*i);
        T* j = i;
        for (; j > first && less(item, j[-1]); --j) *j = std::move(j[-1]);
        *j = std::move(item);
    }
}

/// Sorts [first, last) by `less`, which must order the items totally (no two equal) so that
/// the result does not depend on the algorithm.
template <class T, class Less>
void SortFew(T* first, T* last, Less less) {
    constexpr std::ptrdiff_t kFew = 24;
    if (last - first > kFew)
        std::sort(first, last, less);
    else
        InsertionSort(first, last, less);
}

template <class T, class Less>
void SortFew(std::vector<T>& items, Less less) {
    SortFew(items.data(), items.data() + items.size(), less);
}

/// Sorts distinct keys [first, last), given `bucketOf(key)`: a map onto [0, buckets) that never
/// decreases as the keys grow. `scratch` and `counts` are the caller's buffers (kept, so that a
/// steady caller allocates nothing).
template <class BucketOf>
void SortByBuckets(std::uint64_t* first, std::uint64_t* last, std::size_t buckets,
                   BucketOf bucketOf, std::vector<std::uint64_t>& scratch,
                   std::vector<std::uint32_t>& counts) {
    if (counts.size() < buckets + 1) counts.resize(buckets + 1);  // grows geometrically
    std::fill(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(buckets + 1), 0u);
    for (const std::uint64_t* k = first; k < last; ++k) ++counts[bucketOf(*k) + 1];
    for (std::size_t b = 1; b <= buckets; ++b) counts[b] += counts[b - 1];
    if (scratch.size() < static_cast<std::size_t>(last - first)) scratch.resize(last - first);
    for (const std::uint64_t* k = first; k < last; ++k) scratch[counts[bucketOf(*k)]++] = *k;
    std::copy(scratch.begin(), scratch.begin() + (last - first), first);
    // The buckets are in order; what is left is within them.
    InsertionSort(first, last, std::less<std::uint64_t>{});
}

}  // namespace platform
