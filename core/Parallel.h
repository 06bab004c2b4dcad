#pragma once
// Batch work over a whole file's worth of items, shared among the machine's processors. Only for
// work whose items are independent: each piece reads what they share and writes its own items.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace core {

// Calls work(begin, end) for consecutive pieces that together cover [0, count), each on a thread
// of its own when there are at least `perThread` items for every thread (a few processors'
// worth at most), else once, in the calling thread, for the whole range. Returns when every piece
// is done. An exception a piece throws is thrown here once all have stopped (the earliest
// piece's); a thread the system will not start runs its piece in the calling thread.
void inPieces(std::size_t count, std::size_t perThread, const std::function<void(std::size_t, std::size_t)>& work);

// How many pieces inPieces makes of count items at perThread a thread (1 when it works in the
// calling thread): for work that cuts its items where it can (a text at its line breaks) and
// hands inPieces one piece a thread.
std::size_t piecesFor(std::size_t count, std::size_t perThread);

// Blocks 0..count-1 made by make() on a thread of its own, a few blocks ahead, while the calling
// thread hands each in turn to use(): for a stream whose making and using take about as long
// (records made while the ones before them are written). Stops at the first use() that returns
// false, and returns false then. An exception make() throws is thrown here once the thread has
// stopped. Without a second processor (or a thread) the blocks are made and used in turn here.
bool madeAhead(std::size_t count, const std::function<void(std::size_t block, std::vector<std::uint8_t>& bytes)>& make,
               const std::function<bool(const std::vector<std::uint8_t>& bytes)>& use);

}  // namespace core
