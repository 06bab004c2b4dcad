#pragma once
// Batch work over a whole file's worth of items, shared among the machine's processors. Only for
// work whose items are independent: each piece reads what they share and writes its own items.
#include <cstddef>
#include <functional>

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

}  // namespace core
