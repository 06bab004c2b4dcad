#include "core/Parallel.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace core {

namespace {
// Beyond this the pieces are too short for a thread to pay for itself on any club's computer.
constexpr std::size_t MostThreads = 8;
}  // namespace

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
    for (auto& t : threads) t.join();
    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace core
