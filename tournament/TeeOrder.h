#pragma once
// One element of TeeOrderList: a grouped player's tee order and record number.

namespace tournament {

struct TeeOrderEntry {
    int TeeOrder = 0;
    int record = 0;
    bool operator==(const TeeOrderEntry&) const = default;
};

}  // namespace tournament
