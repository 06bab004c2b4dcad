#pragma once
// The gap-halving exchange sort that orders every in-memory index. Equal keys are never
// exchanged, yet their relative order may change across stages; files depend on this order.
#include <cstddef>
#include <utility>
#include <vector>

namespace core {

// Each stage leaves every chain of elements `gap` apart in order, equal keys in the order the
// stage found them: that is what the original repeated exchange passes (until a pass exchanges
// nothing) produce. Straight insertion reaches the same arrangement with one move per
// out-of-order pair instead of a pass over the whole array for each, which at tens of thousands
// of entries is the difference between a rebuild that keeps up with a read of the file and one
// that takes many times as long.
template <typename T, typename Greater>
void exchangeSort(std::vector<T>& a, Greater greater) {
    const std::size_t n = a.size();
    for (std::size_t gap = n / 2; gap > 0; gap /= 2) {
        for (std::size_t i = gap; i < n; ++i) {
            if (!greater(a[i - gap], a[i])) continue;
            T moving = std::move(a[i]);
            std::size_t j = i;
            do {
                a[j] = std::move(a[j - gap]);
                j -= gap;
            } while (j >= gap && greater(a[j - gap], moving));
            a[j] = std::move(moving);
        }
    }
}

}  // namespace core
