#pragma once
// The start sheet: one day's tee times as the reservation book holds them, for the printer.
#include <cstdint>
#include <string>

#include "core/ClubData.h"
#include "report/Report.h"

namespace club {

// The day as "dddd, mmm dd, yyyy" ("Sunday, Dec 13, 2026"); empty for a key that is no date.
std::string longDayText(std::int32_t dayKey);

// Every slot of the day at the plain step with its bookings, the tournaments that hold free
// slots, the day's totals and its cancellations. The bookings are taken as the book holds them
// (a draw day's times are given by the reservation screen that draws the day before printing).
// Places the program title's character codes in the settings buffer.
report::Report startSheet(std::int32_t dayKey, core::ClubData& data);

}  // namespace club
