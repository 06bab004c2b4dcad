/*
 * Describes the settings record as typed fields plus accessors that turn raw letters and numbers
 * into usable choices. One list, fields, names the members in file order, and the codec walks it
 * both to decode and to encode. The accessors interpret values on each call and leave the stored
 * bytes alone, so odd content survives a read and write. They also give a blank record usable
 * defaults.
 */
#pragma once
// settings.txt: record 1 holds every club option. A missing file reads as all zero bytes.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/Bytes.h"

namespace core {

struct SettingsRecord : RecordCodec<SettingsRecord, 1871> {
    FixedText<8> OperatorCode;
    FixedText<1> EntryMode;
    FixedText<1> TotalOnly;
    FixedText<1> CodeSelection;
    std::int16_t CodeDigits = 0;
    FixedText<40> HostDir;
    std::int16_t PuttMode = 0;
    std::int16_t GuestEntryNumber = 0;
    std::array<FixedText<40>, 5> Comment{};
    // The number in a reserved name is its byte offset: 57 bytes up to GuestEntryNumber plus 5 x
    // 40 of Comment make 257.
    RawBytes<2> reserved257;
    FixedText<1> StatusHints;
    FixedText<1> AlternateMembersGuests;
    FixedText<1> ShowRandomTimes;
    std::int16_t FirstTeeTime = 0;
    std::int16_t LastTeeTime = 0;
    std::int16_t MinLeadDays = 0;
    std::int16_t MaxLeadDays = 0;
    std::int16_t CartsAvailable = 0;
    RawBytes<2> reserved272;
    // It starts at byte 274, not a multiple of four, so a plain memory copy of this struct would
    // not match the file. The fields have to be passed one at a time.
    float MinutesBetweenTeeOffs = 0;
    std::array<std::array<std::int16_t, 53>, 6> BookedPlayers{};
    std::array<std::int16_t, 53> BookedCarts{};
    std::array<std::int16_t, 53> CancelledPlayers{};
    std::array<std::array<std::int16_t, 12>, 7> ClassRestriction{};
    FixedText<7> RandomDay;
    FixedText<1> EnterNamesInFoursome;
    FixedText<1> AllowCarts;
    FixedText<1> AllowTwosomes;
    FixedText<1> AllowSingleWithThree;
    std::int16_t MaxOpenTwosomesAM = 0;
    std::int16_t MaxOpenTwosomesPM = 0;
    std::array<std::int16_t, 41> TitleCodes{};
    FixedText<318> Bulletin;
    FixedText<1> HideDesktop;
    FixedText<1> UsgaRules;
    RawBytes<160> reserved1711;

    // The order here is the file layout: moving, dropping or resizing an entry shifts everything
    // after it. The sizes must add up to 1871, as 1711 bytes before the last reserved block plus
    // its 160 do. R is deduced so that both const and writable records fit.
    template <typename IO, typename R>
    static void fields(IO& io, R& r) {
        io(r.OperatorCode); io(r.EntryMode); io(r.TotalOnly); io(r.CodeSelection); io(r.CodeDigits);
        io(r.HostDir); io(r.PuttMode); io(r.GuestEntryNumber); io(r.Comment); io(r.reserved257);
        io(r.StatusHints); io(r.AlternateMembersGuests); io(r.ShowRandomTimes); io(r.FirstTeeTime);
        io(r.LastTeeTime); io(r.MinLeadDays); io(r.MaxLeadDays); io(r.CartsAvailable); io(r.reserved272);
        io(r.MinutesBetweenTeeOffs); io(r.BookedPlayers); io(r.BookedCarts); io(r.CancelledPlayers);
        io(r.ClassRestriction); io(r.RandomDay); io(r.EnterNamesInFoursome); io(r.AllowCarts);
        io(r.AllowTwosomes); io(r.AllowSingleWithThree); io(r.MaxOpenTwosomesAM); io(r.MaxOpenTwosomesPM);
        io(r.TitleCodes); io(r.Bulletin); io(r.HideDesktop); io(r.UsgaRules); io(r.reserved1711);
    }

    // The record of a missing or empty settings file: every byte zero.
    static SettingsRecord blank() { return decode(Image{}.data()); }

    // Only the capital letter counts, so a zero byte or a small "y" reads as off. In a blank
    // record memberEntry and operatorEntry are both false.
    bool usga() const { return UsgaRules.bytes[0] == 'Y'; }
    bool memberEntry() const { return EntryMode.bytes[0] == 'M'; }
    bool operatorEntry() const { return EntryMode.bytes[0] == 'C'; }
    bool totalOnly() const { return TotalOnly.bytes[0] == 'Y'; }
    bool hintsOn() const { return StatusHints.bytes[0] == 'Y'; }
    bool hideDesktop() const { return HideDesktop.bytes[0] == 'Y'; }
    bool manualCodes() const { return CodeSelection.bytes[0] == 'M'; }
    // Any value but 4 means 3, including the 0 of a blank record.
    int codeDigits() const { return CodeDigits == 4 ? 4 : 3; }
    // The step between tee-offs, kept between a minute and a day: a damaged or hand-edited value
    // must not send the slot arithmetic past what an int holds.
    double teeInterval() const {
        // NaN has to be caught first, since it fails every comparison below and would be returned
        // as it is. So 0 or -5 gives 7.5, 0.5 gives 1, 2000 gives 1440 and 10 stays 10.
        const double m = MinutesBetweenTeeOffs;
        if (!std::isfinite(m) || m <= 0) return 7.5;
        return m < 1 ? 1.0 : m > 1440 ? 1440.0 : m;
    }
};

// "Y"/"N" switches as the settings screens store them.
inline void setSwitch(FixedText<1>& field, bool on) { field.set(on ? "Y" : "N"); }

}  // namespace core
