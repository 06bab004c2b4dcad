/*
 * Rounds the buffer inward to 2 MB boundaries and advises the kernel on that part alone.
 */
#include "core/LargePages.h"

#include <sys/mman.h>

#include <cstdint>

namespace core {

void preferLargePages(void* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t Large = std::uintptr_t{2} << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t from = (begin + Large - 1) & ~(Large - 1);
    const std::uintptr_t to = (begin + size) & ~(Large - 1);
    // A small buffer can leave to below from, and the unsigned length would wrap.
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

}  // namespace core
