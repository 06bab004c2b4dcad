/*
 * Shares work among threads in two ways: a range of items cut into near-equal pieces that run side
 * by side, or a stream of blocks made on one thread and used on another. An exception in a worker
 * is caught there, kept, and rethrown in the calling thread after the join, since one that left
 * its thread would end the program. Where threads would not help or cannot be started, the calling
 * thread does the work.
 */
#include "core/Parallel.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace core {

namespace {
// Beyond this the pieces are too short for a thread to pay for itself on any club's computer.
constexpr std::size_t MostThreads = 8;
}  // namespace

// The smallest limit wins, but never below 1: 1000 items at 300 a thread give 3 pieces on eight
// processors, and a count of 0 still gives 1. hardware_concurrency() may return 0 when it cannot
// tell.
std::size_t piecesFor(std::size_t count, std::size_t perThread) {
    const std::size_t processors = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    return std::max<std::size_t>(1, std::min({processors, MostThreads, perThread == 0 ? count : count / perThread, count}));
}

void inPieces(std::size_t count, std::size_t perThread, const std::function<void(std::size_t, std::size_t)>& work) {
    const std::size_t pieces = piecesFor(count, perThread);
    if (pieces <= 1) {
        if (count > 0) work(0, count);
        return;
    }
    std::vector<std::exception_ptr> failures(pieces);
    auto run = [&](std::size_t piece) {
        try {
            // Neighbouring pieces compute their shared border alike, so there is no gap or
            // overlap: 10 items in 3 pieces give 0-3, 3-6 and 6-10.
            work(count * piece / pieces, count * (piece + 1) / pieces);
        } catch (...) {
            failures[piece] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(pieces - 1);
    std::vector<std::size_t> unstarted;
    for (std::size_t piece = 1; piece < pieces; ++piece) {
        try {
            threads.emplace_back(run, piece);
        } catch (const std::system_error&) {
            unstarted.push_back(piece);
        }
    }
    run(0);
    for (std::size_t piece : unstarted) run(piece);
    // Joined before any rethrow, because the threads use failures and work by reference.
    for (auto& t : threads) t.join();
    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

bool madeAhead(std::size_t count, const std::function<void(std::size_t block, std::vector<std::uint8_t>& bytes)>& make,
               const std::function<bool(const std::vector<std::uint8_t>& bytes)>& use) {
    auto inTurn = [&] {
        // One buffer serves all blocks and is not cleared between them, so make() must replace
        // what it finds there.
        std::vector<std::uint8_t> bytes;
        for (std::size_t b = 0; b < count; ++b) {
            make(b, bytes);
            if (!use(bytes)) return false;
        }
        return true;
    };
    if (count < 2 || std::thread::hardware_concurrency() < 2) return inTurn();

    // Three buffers: one being used, one made and waiting, one being made.
    constexpr std::size_t Buffers = 3;
    std::array<std::vector<std::uint8_t>, Buffers> buffers;
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t made = 0, used = 0;  // blocks made so far, blocks used so far
    bool stop = false;
    std::exception_ptr failure;
    std::thread maker;
    try {
        maker = std::thread([&] {
            for (std::size_t b = 0; b < count; ++b) {
                {
                    std::unique_lock lock(mutex);
                    // Block b shares its buffer with block b - 3 and waits until that one is used:
                    // block 3 starts once used is 1.
                    changed.wait(lock, [&] { return stop || b - used < Buffers; });
                    if (stop) return;
                }
                try {
                    make(b, buffers[b % Buffers]);
                } catch (...) {
                    std::lock_guard lock(mutex);
                    failure = std::current_exception();
                    stop = true;
                    changed.notify_all();
                    return;
                }
                std::lock_guard lock(mutex);
                ++made;
                changed.notify_all();
            }
        });
    } catch (const std::system_error&) {
        return inTurn();
    }
    bool ok = true;
    try {
        for (std::size_t b = 0; b < count && ok; ++b) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stop || made > b; });
                // Blocks finished before a failure still go to use(): if make() throws on block 2,
                // blocks 0 and 1 come first.
                if (made <= b) break;  // the maker failed
            }
            // Runs without the lock; the maker leaves this buffer alone until used goes up.
            ok = use(buffers[b % Buffers]);
            std::lock_guard lock(mutex);
            ++used;
            if (!ok) stop = true;
            changed.notify_all();
        }
    } catch (...) {
        {
            std::lock_guard lock(mutex);
            stop = true;
            changed.notify_all();
        }
        maker.join();
        throw;
    }
    maker.join();
    if (failure) std::rethrow_exception(failure);
    return ok;
}

}  // namespace core
