#pragma once
// The tournament program's three record files: tntset.txt (one settings record of 504 bytes),
// tntcrs.txt (course settings of 215 bytes) and the tournament files NAME.TNT (players of 948 bytes).
#include <array>
#include <cmath>
#include <cstdint>

#include "core/Bytes.h"

namespace tournament {

using core::FixedText;
using core::RawBytes;

inline constexpr const char* SettingsFileName = "tntset.txt";
inline constexpr const char* CourseSettingsFileName = "tntcrs.txt";
inline constexpr const char* CourseSettingsBackupName = "tntcrs.bak";

inline constexpr int FlightSlots = 9;
inline constexpr int RoundSlots = 26;

// tntset.txt, record 1. A missing or empty file reads as all zero bytes.
struct TournamentSettingsRecord : core::RecordCodec<TournamentSettingsRecord, 504> {
    std::array<std::int16_t, FlightSlots> FlightLimit{};
    FixedText<1> AllowPuttEntry;
    FixedText<1> Exclusive918;
    std::int16_t StartTime = 0;
    float TeeInterval = 0;
    FixedText<25> HostDir;
    std::int16_t LadiesPercent = 0;
    std::int16_t MenPercent = 0;
    float HandicapMultiplier = 0;
    std::array<std::int16_t, 6> HiddenHole{};
    std::array<std::int16_t, 6> QuotaPoints{};
    std::array<std::int16_t, 41> TitleCodes{};
    RawBytes<2> reserved165;
    std::array<float, 18> HoleAverage{};
    std::int16_t HoleAverageCount = 0;
    RawBytes<72> reserved241;
    std::int16_t LowestScores = 0;
    FixedText<1> HelpTips;
    FixedText<1> ClgaRetrogression;
    std::int16_t GroupCount = 0;
    RawBytes<2> reserved319;
    std::int16_t MenCount = 0;
    std::int16_t LadiesCount = 0;
    std::int16_t MaxPlayers = 0;
    RawBytes<4> reserved327;
    std::int16_t MaxSettings = 0;
    std::int16_t EntryOrder = 0;
    RawBytes<6> reserved335;
    FixedText<1> UsgaRules;
    RawBytes<162> reserved342;

    template <typename IO, typename R>
    static void fields(IO& io, R& r) {
        io(r.FlightLimit); io(r.AllowPuttEntry); io(r.Exclusive918); io(r.StartTime); io(r.TeeInterval);
        io(r.HostDir); io(r.LadiesPercent); io(r.MenPercent); io(r.HandicapMultiplier); io(r.HiddenHole);
        io(r.QuotaPoints); io(r.TitleCodes); io(r.reserved165); io(r.HoleAverage); io(r.HoleAverageCount);
        io(r.reserved241); io(r.LowestScores); io(r.HelpTips); io(r.ClgaRetrogression); io(r.GroupCount);
        io(r.reserved319); io(r.MenCount); io(r.LadiesCount); io(r.MaxPlayers); io(r.reserved327);
        io(r.MaxSettings); io(r.EntryOrder); io(r.reserved335); io(r.UsgaRules); io(r.reserved342);
    }

    // The record of a missing or empty file: every byte zero.
    static TournamentSettingsRecord blank() { return decode(Image{}.data()); }

    bool helpTipsOn() const { return HelpTips.bytes[0] == 'Y'; }
    bool puttEntryShown() const { return AllowPuttEntry.bytes[0] != 'N'; }
    bool usga() const { return UsgaRules.bytes[0] == 'Y'; }
};

// tntcrs.txt: record n is course setting n.
struct CourseSettingRecord : core::RecordCodec<CourseSettingRecord, 215> {
    FixedText<25> SettingName;
    std::int16_t MenParTotal = 0;
    std::int16_t LadyParTotal = 0;
    std::array<std::int16_t, 18> LadyPar{};
    std::array<std::int16_t, 18> LadyHcpHole{};
    std::array<std::int16_t, 18> MenPar{};
    std::array<std::int16_t, 18> MenHcpHole{};
    std::array<float, 3> MenRating{};
    std::array<std::int16_t, 3> MenSlope{};
    RawBytes<6> reserved191;
    std::array<float, 3> LadyRating{};
    std::array<std::int16_t, 3> LadySlope{};

    template <typename IO, typename R>
    static void fields(IO& io, R& r) {
        io(r.SettingName); io(r.MenParTotal); io(r.LadyParTotal); io(r.LadyPar); io(r.LadyHcpHole);
        io(r.MenPar); io(r.MenHcpHole); io(r.MenRating); io(r.MenSlope); io(r.reserved191);
        io(r.LadyRating); io(r.LadySlope);
    }
};

// NAME.TNT: record n is player n. A cleared record is all blanks and zeros.
struct PlayerRecord : core::RecordCodec<PlayerRecord, 948> {
    FixedText<12> FirstName;
    FixedText<15> LastName;
    FixedText<31> Street;
    FixedText<31> City;
    FixedText<1> RoundRobinAdded;
    FixedText<10> PostalCode;
    FixedText<12> Phone;
    FixedText<25> HomeCourse;
    FixedText<1> InCompetition;
    std::int16_t MemberNumber = 0;
    std::int16_t Flight = 0;
    std::int16_t Handicap = 0;
    float HandicapIndex = 0;
    FixedText<1> MemberPosted;
    FixedText<1> reserved149;
    std::int16_t TotalPutts = 0;
    std::int16_t Sex = 0;
    std::int16_t EscLimit = 0;
    std::int16_t TeeOrder = 0;
    std::int16_t GroupNumber = 0;
    std::int16_t GroupPosition = 0;
    std::int16_t CourseSettingNo = 0;
    float RoundRobinPoints = 0;
    float RoundRobinTotal = 0;
    std::int16_t RoundsAdded = 0;
    std::array<std::int16_t, 18> HoleScore{};
    std::array<std::int16_t, 18> NetHoleScore{};
    double NetScore = 0;
    double GrossScore = 0;
    std::array<double, RoundSlots> GrossRound{};
    double GrossRoundTotal = 0;
    std::array<double, RoundSlots> NetRound{};
    double NetRoundTotal = 0;
    std::array<std::int16_t, RoundSlots> QuotaGrossRound{};
    std::int16_t QuotaGrossTotal = 0;
    std::array<std::int16_t, RoundSlots> QuotaNetRound{};
    std::int16_t QuotaNetTotal = 0;
    std::array<std::int16_t, RoundSlots> CallawayRound{};
    std::int16_t CallawayTotal = 0;
    std::array<std::int16_t, RoundSlots> HiddenHoleRound{};
    std::int16_t HiddenHoleTotal = 0;
    std::int16_t HiddenHoleHandicap = 0;
    double HiddenHoleNet = 0;
    std::int16_t CallawayDeduction = 0;
    std::int16_t DoubleParReduction = 0;
    double CallawayNet = 0;
    RawBytes<8> reserved932;
    std::int16_t QuotaGross = 0;
    std::int16_t QuotaNet = 0;
    std::int16_t RoundNumber = 0;
    std::int16_t RoundsTotal = 0;

    template <typename IO, typename R>
    static void fields(IO& io, R& r) {
        io(r.FirstName); io(r.LastName); io(r.Street); io(r.City); io(r.RoundRobinAdded); io(r.PostalCode);
        io(r.Phone); io(r.HomeCourse); io(r.InCompetition); io(r.MemberNumber); io(r.Flight); io(r.Handicap);
        io(r.HandicapIndex); io(r.MemberPosted); io(r.reserved149); io(r.TotalPutts); io(r.Sex);
        io(r.EscLimit); io(r.TeeOrder); io(r.GroupNumber); io(r.GroupPosition); io(r.CourseSettingNo);
        io(r.RoundRobinPoints); io(r.RoundRobinTotal); io(r.RoundsAdded); io(r.HoleScore); io(r.NetHoleScore);
        io(r.NetScore); io(r.GrossScore); io(r.GrossRound); io(r.GrossRoundTotal); io(r.NetRound);
        io(r.NetRoundTotal); io(r.QuotaGrossRound); io(r.QuotaGrossTotal); io(r.QuotaNetRound);
        io(r.QuotaNetTotal); io(r.CallawayRound); io(r.CallawayTotal); io(r.HiddenHoleRound);
        io(r.HiddenHoleTotal); io(r.HiddenHoleHandicap); io(r.HiddenHoleNet); io(r.CallawayDeduction);
        io(r.DoubleParReduction); io(r.CallawayNet); io(r.reserved932); io(r.QuotaGross); io(r.QuotaNet);
        io(r.RoundNumber); io(r.RoundsTotal);
    }

    // The first five characters of LastName as stored: the name key.
    std::string nameKey() const { return std::string(LastName.bytes.data(), 5); }
};

// One rule for the sex of a player or member everywhere in the tournament program (strokes, net
// holes, handicaps, pars, ratings, counts): 0 is a man, anything else a lady. A league add copies
// the member's value as stored, so values other than 0 and 1 reach the tournament file.
inline bool ladySex(int sex) { return sex != 0; }

// A float or double from a damaged record can be NaN, which breaks any ordering; it sorts as 0.
inline double sortKey(double value) { return std::isnan(value) ? 0.0 : value; }

}  // namespace tournament
