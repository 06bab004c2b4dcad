#pragma once
// How the club program's screens open one another. The program fills each slot with the screen
// that serves it; a slot left empty tells the user plainly that the function is not there yet.
#include <cstdint>
#include <functional>

#include "club/MemberExport.h"
#include "club/TeeTimeCalendar.h"
#include "core/Seams.h"

namespace club::screens {

// The three uses of the member scoresheet.
enum class ScoresheetUse { AfterPosting, Display, Edit };

struct Navigator {
    std::function<void()> showAccess;             // back to the access screen
    std::function<void()> openMaintenance;        // the maintenance menu
    std::function<void()> showMaintenance;        // restore the maintenance menu when a screen it opened closes
    std::function<void()> openScoreEntry;         // member mode: the current member is set in the context
    std::function<void()> openReservations;       // tee-time calendar for the current member
    std::function<void(ReservationMode, std::int32_t)> openReservationDay;  // the sheet of a day the calendar accepted
    std::function<void(std::int32_t)> printStartSheet;  // the start sheet of a day (drawn by the reservation sheet)
    std::function<void(ScoresheetUse)> openScoresheet;
    std::function<void()> openDefaultSettings;
    std::function<void()> openCourseMaintenance;  // mode code "A" or "E" in the context
    std::function<void()> openMembership;         // mode code "A" or "E" in the context
    std::function<void()> openBackup;             // mode code "S", "RE" or "SE" in the context
    std::function<void()> quit;                   // end the program (files closed, desktop shown)
    std::function<void()> openReportSelection;    // mode code "C", "M", "S", "L", "R" or "G" in the context
    std::function<void()> openRestrictedTimes;
    std::function<void()> openTeeTimeSettings;    // the tee-time default settings
    std::function<void()> openTotalBookings;      // mode code "DI" (screen) or "PR" (printer) in the context
    std::function<void()> openYearEndReset;
    std::function<void()> openPurge;              // mode code "R" or "T" in the context
    std::function<void()> openPurgeRecords;       // Purge Records screen; mode code "M" or "G" in the context
    std::function<void()> openMemberImport;       // members from a spreadsheet file
    std::function<void(MemberExport)> exportMembers;  // members or score histories to a spreadsheet file

    static constexpr const char* NotAvailableMessage = "This function is not available yet.";

    // Runs the slot, or says that the function is not available yet. True when it ran.
    template <typename... Args>
    static bool go(const std::function<void(Args...)>& slot, core::Prompts& prompts, Args... args) {
        if (!slot) {
            prompts.tell(NotAvailableMessage);
            return false;
        }
        slot(args...);
        return true;
    }
};

}  // namespace club::screens
