#pragma once
// The one way members.txt is written record by record, by both programs.
//
// Two club computers may change one member at the same moment: one posts a round while the other
// books a tee time for the same member. A record read before the lock, or kept from a screen, is
// therefore never written back whole. Every writer hands over a change instead: a function that
// edits only the fields its step owns. The change is applied to the record as it is on disk, read
// again under the data folder's lock, and the result is written through the member journal before
// the lock is let go, so what the other computer wrote in between is kept.
#include <functional>

#include "core/Journal.h"
#include "core/MemberRecord.h"
#include "core/RecordFile.h"

namespace core {

// Edits the fields its step owns on the record as it is now. Returning false refuses the change:
// nothing is written. It runs under the lock, so it may also check other shared state (a number
// still free, the record still the member it was chosen as).
using MemberChange = std::function<bool(MemberRecord&)>;

enum class MemberWriteOutcome {
    Written,   // the changed record is on disk
    Refused,   // the change returned false: nothing written
    NoRecord,  // no such record (or members.txt not open)
    Failed,    // no lock, or the write did not reach the disk whole (the record is as it was)
};

struct MemberWrite {
    MemberWriteOutcome outcome = MemberWriteOutcome::NoRecord;
    MemberRecord member;  // as written; as read under the lock when refused
    bool written() const { return outcome == MemberWriteOutcome::Written; }
};

// Takes the data folder's lock, reads record recordNo of members.txt again, applies change and
// writes the result through the journal, then lets the lock go. alongside runs once the record is
// on disk, still under the lock (the index files that follow a number or a name are rewritten
// there). The caller must not hold the folder lock itself.
MemberWrite changeMember(const RecordFile<MemberRecord>& members, int recordNo, const MemberChange& change,
                         const AlongsideWrite& alongside = nullptr);

// A new member at count + 1 (the count taken under the lock). fill gets a blank record and may
// refuse as a change does; alongside gets the new record number. Returns 0 when nothing was added.
int appendMember(const RecordFile<MemberRecord>& members, const MemberChange& fill,
                 const std::function<void(int)>& alongside = nullptr);

}  // namespace core
