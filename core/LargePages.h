#pragma once
// Large buffers filled once and whole (a members.txt made in memory): the system is asked to back
// them with large pages, so that filling one costs a few dozen page faults instead of one per
// 4 KB. Under a virtual machine a page fault costs several microseconds, and a full member file
// is some twelve thousand of them.
#include <cstddef>

namespace core {

// Advice only, for the whole 2 MB pages within [data, data + size): nothing changes in what the
// memory holds, and a system that cannot take the advice simply ignores it.
void preferLargePages(void* data, std::size_t size);

}  // namespace core
