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

// A stream made ahead on another thread: every block reaches its user once and in order, a user
// that stops ends the stream, and a failure in the making reaches the caller.
TEST(MadeAhead, BlocksAreUsedInOrderUntilTheUserStops) {
    auto make = [](std::size_t b, std::vector<std::uint8_t>& bytes) { bytes.assign(1000 + b, static_cast<std::uint8_t>(b)); };
    std::vector<std::size_t> seen;
    EXPECT_TRUE(core::madeAhead(50, make, [&](const std::vector<std::uint8_t>& bytes) {
        seen.push_back(bytes.size() - 1000);
        return bytes.front() == static_cast<std::uint8_t>(seen.back());
    }));
    std::vector<std::size_t> all(50);
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    EXPECT_EQ(seen, all);

    seen.clear();
    EXPECT_FALSE(core::madeAhead(50, make, [&](const std::vector<std::uint8_t>& bytes) {
        seen.push_back(bytes.size() - 1000);
        return seen.size() < 7;
    }));
    EXPECT_EQ(seen.size(), 7u);

    EXPECT_THROW(core::madeAhead(
                     50,
                     [](std::size_t b, std::vector<std::uint8_t>& bytes) {
                         if (b == 20) throw std::runtime_error("block 20");
                         bytes.assign(1, 0);
                     },
                     [](const std::vector<std::uint8_t>&) { return true; }),
                 std::runtime_error);
}
