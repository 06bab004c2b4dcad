// Work shared among processors: every item is worked on exactly once whatever the count, and a
// piece that fails is reported to the caller after every piece has stopped.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "core/Parallel.h"

TEST(InPieces, EveryItemOnceWhateverTheCount) {
    for (std::size_t count : {0u, 1u, 7u, 100u, 4099u, 50000u}) {
        std::vector<std::atomic<int>> seen(count);
        core::inPieces(count, 100, [&](std::size_t begin, std::size_t end) {
            ASSERT_LE(begin, end);
            for (std::size_t i = begin; i < end; ++i) ++seen[i];
        });
        for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(seen[i].load(), 1) << "item " << i << " of " << count;
    }
}

TEST(InPieces, AFailingPieceIsThrownOnceAllHaveStopped) {
    std::atomic<std::size_t> done{0}, firstEnd{0};
    EXPECT_THROW(core::inPieces(40000, 100,
                                [&](std::size_t begin, std::size_t end) {
                                    if (begin == 0) {
                                        firstEnd = end;
                                        throw std::runtime_error("first piece");
                                    }
                                    done += end - begin;
                                }),
                 std::runtime_error);
    // Every other piece ran to its end before the call returned.
    EXPECT_EQ(done.load(), 40000u - firstEnd.load());
}
