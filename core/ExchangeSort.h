#pragma once
// The gap-halving exchange sort that orders every in-memory index. Equal keys are never
// exchanged, yet their relative order may change across stages; files depend on this order.
#include <utility>
#include <vector>

namespace core {

template <typename T, typename Greater>
void exchangeSort(std::vector<T>& a, Greater greater) {
    const int n = static_cast<int>(a.size());
    // Elements are numbered from 1 as in the index files: element i is a[i - 1].
    for (int gap = n / 2; gap > 0; gap /= 2) {
        int limit = n - gap;
        for (;;) {
            int lastExchange = 0;
            for (int i = 1; i <= limit; ++i) {
                if (greater(a[static_cast<std::size_t>(i - 1)], a[static_cast<std::size_t>(i - 1 + gap)])) {
                    std::swap(a[static_cast<std::size_t>(i - 1)], a[static_cast<std::size_t>(i - 1 + gap)]);
                    lastExchange = i;
                }
            }
            if (lastExchange == 0) break;
            limit = lastExchange;
        }
    }
}

}  // namespace core
