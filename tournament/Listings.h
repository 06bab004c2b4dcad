#pragma once
// Player listings and mailing labels of the Selection screen: which players, in which order, then
// grid rows for the results window, printed lines, or label lines.
#include <string>
#include <vector>

#include "core/Dates.h"
#include "report/Grid.h"
#include "report/LabelSheet.h"
#include "report/Report.h"
#include "tournament/Records.h"
#include "tournament/TournamentData.h"

namespace tournament {

enum class ListingRange { ByFlight, All, SinglePlayer };
enum class ListingOrder { Alphabetical, ByHandicap, ByGrouping, MailingLabels };

inline constexpr int LabelSizeCount = 6;
// The label sizes as the list shows them.
std::string labelSizeText(int size);

struct ListingRequest {
    ListingRange range = ListingRange::ByFlight;
    ListingOrder order = ListingOrder::Alphabetical;
    int flight = 0;
    bool print = false;
    bool doubleSpace = false;
    bool guestsOnly = true;
    int labelSize = 0;     // 0..5, as listed
    int singleRecord = 0;  // "Single Player": the record picked, 0 when none
};

// What Continue does with the request.
enum class ListingStart { Run, Beep, NoFlight };
ListingStart listingStart(const ListingRequest& r);
inline constexpr const char* NoFlightMessage = "No Flight Entered";

// The players of a listing, in its order. For "By Grouping" a group line (group number) comes
// before each group's players.
struct ListingItem {
    int record = 0;  // 0 for a group line
    int group = 0;   // the group of a group line
    bool operator==(const ListingItem&) const = default;
};
std::vector<ListingItem> playerListing(const ListingRequest& r, const std::vector<PlayerRecord>& players,
                                       const PlayerIndexes& indexes);

// "HH:MM AM" tee-off time of group g.
std::string groupTeeTime(int group, const TournamentSettingsRecord& settings);

report::Grid listingGrid(const std::vector<ListingItem>& items, const std::vector<PlayerRecord>& players,
                         const TournamentSettingsRecord& settings);
report::Report listingReport(const std::vector<ListingItem>& items, const std::vector<PlayerRecord>& players,
                             const TournamentSettingsRecord& settings, bool doubleSpace, const core::Date& today);

// The labels' players: the one picked, or the name order limited to the flight, without blank
// last names or streets, and guests only when asked.
std::vector<int> labelPlayers(const ListingRequest& r, const std::vector<PlayerRecord>& players,
                              const PlayerIndexes& indexes);
// The label stock of a size: two across (sheets, or continuous stock printed two across), or one
// label for a single player.
report::LabelStock labelStock(int labelSize, bool single);
report::Report labelReport(const ListingRequest& r, const std::vector<int>& records,
                           const std::vector<PlayerRecord>& players);

}  // namespace tournament
