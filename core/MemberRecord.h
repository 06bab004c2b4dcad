/*
 * Describes one member record and the exact order in which its fields lie in the file. The members
 * hold the values in memory, and fields() walks them for whatever io object is passed in, so one
 * list can serve both directions of the codec that RecordCodec supplies. The field widths add up
 * to 1487 bytes with no padding between them, which ties the array sizes, the field types and the
 * walk together.
 */
#pragma once
// members.txt: one 1487-byte record per club member, shared by both programs.
#include <array>
#include <cstdint>

#include "core/Bytes.h"

namespace core {

// A history slot takes 20 bytes over its six arrays (4 + 8 + 1 + 2 + 3 + 2), so 40 slots fill 800
// bytes, from offset 227 up to Ringer at 1027. Another slot count would move everything behind
// them.
inline constexpr int HistorySlots = 40;
inline constexpr int TournamentListSlots = 41;

struct MemberRecord : RecordCodec<MemberRecord, 1487> {
    FixedText<12> FirstName;
    FixedText<15> LastName;
    FixedText<32> Street;
    // The number in a reserved name is its byte offset: 12 + 15 + 32 = 59. These bytes are carried
    // through a read and write like the others.
    FixedText<32> reserved59;
    FixedText<32> City;
    FixedText<10> PostalCode;
    FixedText<12> Phone1;
    FixedText<12> Phone2;
    std::int16_t Sex = 0;
    FixedText<1> PurgeMark;
    std::int16_t ClassCode = 0;
    FixedText<20> CreditCard;
    std::int16_t HeldNineScore = 0;
    std::int16_t HeldNineRating = 0;
    std::int16_t HeldNineSlope = 0;
    std::int16_t MemberNumber = 0;
    std::int16_t TeeTimeCount = 0;
    std::int16_t Games18 = 0;
    std::int16_t EscLimit18 = 0;
    std::int16_t CourseHandicap18 = 0;
    float HandicapIndex18 = 0;
    float TournamentIndex = 0;
    FixedText<3> Leagues;
    float FeePaid = 0;
    float Storage = 0;
    float OtherPaid = 0;
    std::int16_t HeldNinePutts = 0;
    std::int16_t AvgScore18 = 0;
    std::int16_t AvgPutts18 = 0;
    // The six history arrays run in parallel: index i means the same slot in all of them, so code
    // that shifts or clears a slot must treat them together.
    std::array<float, HistorySlots> Differential{};
    std::array<FixedText<8>, HistorySlots> ScoreDate{};
    std::array<FixedText<1>, HistorySlots> ScoreFlag{};
    std::array<std::int16_t, HistorySlots> Putts{};
    std::array<FixedText<3>, HistorySlots> ScoreCourseId{};
    std::array<std::int16_t, HistorySlots> Score{};
    std::array<std::int16_t, 18> Ringer{};
    std::array<std::int16_t, 18> reserved1063{};
    std::array<float, 6> TournamentBest{};
    std::int16_t PuttEntry = 0;
    float HandicapIndex9 = 0;
    std::int16_t CourseHandicap9 = 0;
    std::int16_t AvgScore9 = 0;
    std::int16_t AvgPutts9 = 0;
    std::int16_t EscLimit9 = 0;
    std::int16_t Games9 = 0;
    FixedText<10> reserved1139;
    std::int16_t reserved1149 = 0;
    std::int32_t reserved1151 = 0;
    RawBytes<4> reserved1155;
    std::array<float, TournamentListSlots> TournDiff{};
    std::array<std::int32_t, TournamentListSlots> TournDateKey{};

    template <typename IO, typename R>
    static void fields(IO& io, R& r) {
        // The order here sets the file layout, not the order of the declarations. Swapping two
        // calls would still compile, yet existing records would be read into the wrong fields.
        io(r.FirstName); io(r.LastName); io(r.Street); io(r.reserved59); io(r.City); io(r.PostalCode);
        io(r.Phone1); io(r.Phone2); io(r.Sex); io(r.PurgeMark); io(r.ClassCode); io(r.CreditCard);
        io(r.HeldNineScore); io(r.HeldNineRating); io(r.HeldNineSlope); io(r.MemberNumber);
        io(r.TeeTimeCount); io(r.Games18); io(r.EscLimit18); io(r.CourseHandicap18);
        io(r.HandicapIndex18); io(r.TournamentIndex); io(r.Leagues); io(r.FeePaid); io(r.Storage);
        io(r.OtherPaid); io(r.HeldNinePutts); io(r.AvgScore18); io(r.AvgPutts18);
        io(r.Differential); io(r.ScoreDate); io(r.ScoreFlag); io(r.Putts); io(r.ScoreCourseId); io(r.Score);
        io(r.Ringer); io(r.reserved1063); io(r.TournamentBest); io(r.PuttEntry); io(r.HandicapIndex9);
        io(r.CourseHandicap9); io(r.AvgScore9); io(r.AvgPutts9); io(r.EscLimit9); io(r.Games9);
        io(r.reserved1139); io(r.reserved1149); io(r.reserved1151); io(r.reserved1155);
        io(r.TournDiff); io(r.TournDateKey);
    }

    // A history slot is empty when its score is 0.
    bool slotUsed(int i) const { return Score[static_cast<std::size_t>(i)] != 0; }
};

}  // namespace core
