/*
 * Lays out a booking record and a record of four tournaments as fixed-size fields, each with one
 * fields list whose order is the byte order for reading and writing.
 */
#pragma once
// ttimes.txt (one record per booking) and rtimes.txt (scheduled tournaments of one date).
#include <array>
#include <cstdint>

#include "core/Bytes.h"

namespace core {

struct TeeTimeRecord : RecordCodec<TeeTimeRecord, 111> {
    std::int16_t BookerNumber = 0;
    std::int16_t BookerClass = 0;
    std::int32_t TeeDate = 0;
    std::int16_t TeeTime = 0;
    std::int16_t Players = 0;
    std::int16_t DrawKey = 0;
    FixedText<12> BookerFirstName;
    FixedText<15> Name1;
    FixedText<1> Status;
    std::int16_t Carts = 0;
    // Keeps the two bytes at offset 44, after Carts, so that Name2 starts at 46 and the record
    // fills its 111 bytes.
    std::int16_t reserved44 = 0;
    FixedText<15> Name2;
    FixedText<15> Name3;
    FixedText<15> Name4;
    FixedText<20> GuestContact;

    template <typename IO, typename R>
    static void fields(IO& io, R& r) {
        io(r.BookerNumber); io(r.BookerClass); io(r.TeeDate); io(r.TeeTime); io(r.Players); io(r.DrawKey);
        io(r.BookerFirstName); io(r.Name1); io(r.Status); io(r.Carts); io(r.reserved44); io(r.Name2);
        io(r.Name3); io(r.Name4); io(r.GuestContact);
    }
};

// Values are stored array by array, so one tournament's data is spread out: index 1 has its
// players at byte 2, carts at 10, name at 45, start at 122 and end at 130.
struct RestrictedTimeRecord : RecordCodec<RestrictedTimeRecord, 136> {
    std::array<std::int16_t, 4> TournPlayers{};
    std::array<std::int16_t, 4> TournCarts{};
    std::int32_t TournDate = 0;
    std::array<FixedText<25>, 4> TournName{};
    std::array<std::int16_t, 4> TournStart{};
    std::array<std::int16_t, 4> TournEnd{};

    template <typename IO, typename R>
    static void fields(IO& io, R& r) {
        io(r.TournPlayers); io(r.TournCarts); io(r.TournDate); io(r.TournName); io(r.TournStart); io(r.TournEnd);
    }
};

}  // namespace core
