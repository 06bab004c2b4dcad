// A whole club season, end to end, through the logic both programs' screens call, in the order they
// call it: the club sets up its folder, its course and its members; the tournament program keeps a
// league over three rounds (grouped, scored hole by hole, printed, posted to the members, added to
// the seasonal totals, cleared); then the club program starts again and finds the rounds in the
// members' histories and their indexes moved.
//
// Every figure asserted below was worked out by hand from the course and the cards (the working
// is in the comments), not taken from the code under test.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "club/Access.h"
#include "club/CourseEntry.h"
#include "club/Membership.h"
#include "club/ProgramSettings.h"
#include "core/ClubData.h"
#include "core/Dates.h"
#include "core/RecordFile.h"
#include "handicap/History.h"
#include "handicap/Recalculation.h"
#include "handicap/StandardRatings.h"
#include "support/Doubles.h"
#include "tournament/CourseSettings.h"
#include "tournament/Groupings.h"
#include "tournament/MainCommands.h"
#include "tournament/MemberPosting.h"
#include "tournament/Players.h"
#include "tournament/Results.h"
#include "tournament/Scoring.h"
#include "tournament/SeasonResults.h"
#include "tournament/TournamentContext.h"
#include "tournament/TournamentFiles.h"
#include "tournament/TournamentSettings.h"

using namespace tournament;
using namespace testing_support;

namespace {

// Oakdale, white tees. Men and ladies play the same pars; the rankings are the card's.
constexpr std::array<int, 18> Pars{4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 5, 4, 4, 4, 3, 5, 4};
constexpr std::array<int, 18> Rankings{7, 3, 15, 1, 11, 5, 17, 9, 13, 8, 14, 2, 10, 6, 12, 18, 4, 16};

HoleArray card(std::array<int, 18> holes) {
    HoleArray h{};
    for (std::size_t i = 0; i < 18; ++i) h[i] = static_cast<std::int16_t>(holes[i]);
    return h;
}

// The season's cards by last name; a player without a card that day did not play.
using Round = std::map<std::string, HoleArray>;

const Round RoundOne = {
    {"ASHTON", card({5, 4, 3, 6, 4, 5, 3, 4, 6, 4, 4, 5, 5, 4, 4, 3, 5, 5})},   // 79
    {"BRENNER", card({4, 4, 3, 5, 5, 4, 3, 4, 5, 4, 3, 5, 4, 4, 5, 3, 5, 4})},  // 74
    {"CALDER", card({6, 5, 4, 6, 5, 5, 4, 5, 6, 5, 4, 6, 5, 5, 6, 4, 6, 5})},   // 92
    {"DUNMORE", card({5, 4, 4, 5, 5, 4, 3, 5, 5, 5, 4, 5, 4, 5, 4, 4, 5, 5})},  // 81
    {"WALSH", card({5, 5, 4, 6, 5, 5, 4, 5, 6, 5, 4, 6, 5, 5, 5, 4, 6, 5})},    // 90
};
const Round RoundTwo = {
    {"ASHTON", card({4, 5, 3, 5, 4, 4, 3, 5, 5, 4, 3, 6, 4, 5, 4, 3, 5, 4})},   // 76
    {"BRENNER", card({4, 4, 4, 5, 4, 4, 3, 5, 5, 4, 3, 5, 4, 5, 4, 3, 5, 4})},  // 75
    {"CALDER", card({6, 6, 4, 7, 5, 5, 4, 5, 6, 5, 4, 6, 5, 6, 5, 4, 7, 5})},   // 95
    {"WALSH", card({5, 5, 4, 6, 5, 4, 4, 5, 6, 5, 4, 6, 5, 5, 4, 4, 5, 5})},    // 87
};
const Round RoundThree = {
    {"ASHTON", card({5, 4, 4, 5, 5, 4, 3, 5, 5, 5, 3, 5, 5, 4, 5, 3, 6, 4})},   // 80
    {"BRENNER", card({4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 5, 5, 4, 4, 3, 5, 4})},  // 73
    {"CALDER", card({5, 5, 4, 6, 5, 5, 4, 5, 6, 5, 4, 6, 5, 5, 5, 4, 6, 5})},   // 90
    {"DUNMORE", card({5, 5, 4, 6, 5, 4, 4, 5, 5, 5, 4, 5, 5, 5, 4, 3, 6, 4})},  // 84
    {"WALSH", card({5, 5, 4, 6, 5, 4, 4, 5, 5, 5, 4, 6, 5, 5, 4, 4, 5, 5})},    // 86
};

std::string lastName(const PlayerRecord& p) { return p.LastName.trimmed(); }

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class ClubSeason : public ::testing::Test {
protected:
    // ---- The club program ----------------------------------------------------------------------

    // The access screen opens the club's files; the operator then sets the club's defaults, enters
    // the home course and the members, each on its maintenance screen.
    void setUpClub() {
        clock.date = {2026, 4, 1};
        ASSERT_TRUE(club.openDataFiles().ok());

        // Program Default Settings: USGA rulings, member numbers typed by the operator.
        club::ProgramSettingsEntries entries = club::programSettingsShown(club.settings);
        entries.usga = true;
        entries.manualCodes = true;
        std::string openedFolder = club::hostDirShown(club.settings);
        ASSERT_FALSE(club::saveProgramSettings(club, entries, openedFolder).codeRefused);

        // Golf Course Data, add mode: the two nines' pars, then set 1 "WHITE" as both standards.
        club::CourseEditor course(club.courses, club.courseIndex, false);
        for (club::Nine nine : {club::Nine::Front, club::Nine::Back}) {
            club::NineParBoxes boxes;
            for (std::size_t h = 0; h < 9; ++h) {
                boxes.men[h] = Pars[9 * static_cast<std::size_t>(nine) + h];
                boxes.ladies[h] = boxes.men[h];
            }
            ASSERT_EQ(course.entry.storeNine(nine, boxes).outcome, club::NineStore::Outcome::Stored);
        }
        club::RatingSetBoxes white;
        white.name = "WHITE";
        white.men = {35.5, 120, 36.0, 126, 0, 0};
        white.ladies = {37.0, 125, 37.5, 129, 0, 0};
        white.menStandard = white.ladiesStandard = true;
        ASSERT_EQ(course.entry.accept(white, nullptr).outcome, club::AcceptResult::Outcome::Stored);
        const club::CourseSave saved = course.save("OAKDALE", club::courseIdFromName("OAKDALE"));
        ASSERT_EQ(saved.outcome, club::CourseSave::Outcome::Saved) << saved.message;

        // Add Membership Record: each member with the index and games the club carried over; the
        // history starts with that many rounds at the differential the index stands for.
        struct NewMember {
            const char* last;
            const char* first;
            const char* number;
            const char* index;
            char league;
        };
        const NewMember newMembers[] = {
            {"ASHTON", "PETER", "101", "14.2", 'A'},   // rounds of 14.8 (14.2 / 0.96)
            {"BRENNER", "PAUL", "102", "8.6", 'A'},    // rounds of 9.0
            {"CALDER", "MARK", "103", "20.6", 'A'},    // rounds of 21.5
            {"DUNMORE", "LUKE", "104", "11.5", 'A'},   // rounds of 12.0
            {"EVANS", "ROY", "105", "16.3", ' '},      // not in the league
        };
        club::MembershipEditor membership(club, false);
        for (const NewMember& n : newMembers) {
            club::MemberEntries e;
            e.lastName = n.last;
            e.firstName = n.first;
            e.memberNumber = n.number;
            e.index = n.index;
            e.games = "10";
            e.leagues = {n.league, ' ', ' '};
            const club::MemberSave s = membership.save(e, clock.today());
            ASSERT_TRUE(s.saved()) << n.last << ": " << s.message;
        }
        ASSERT_EQ(club.members.count(), 5);
        evansBefore = *club.members.read(5);
        // The maintenance menu starts the tournament program and waits for it.
    }

    // ---- The tournament program ----------------------------------------------------------------

    void startTournamentProgram() {
        tdata.openProgramFiles();
        ASSERT_TRUE(checkMemberFolder(tdata.settings, tdata.folder(), prompts));

        // Program and Tournament Settings: USGA rulings like the club, scores entered by foursome.
        SettingsBoxes boxes = settingsShown(tdata.settings);
        boxes.usga = true;
        boxes.byFoursome = true;
        TournamentSettingsRecord updated = tdata.settings;
        ASSERT_EQ(applySettings(updated, boxes, boxes.hostDir).refusal, SettingsRefusal::None);
        tdata.settings = updated;
        ASSERT_TRUE(tdata.writeSettings() && tdata.flush());

        // Course Settings: the operator types the club's course in, from its record, and the card's
        // stroke rankings.
        EXPECT_EQ(commandGate(CommandNeed::CourseSetting, tctx), CommandGate::EnterRatingFirst);
        const core::CourseRecord oakdale = *club.courses.read(1);
        CourseWorkingCopy copy;
        for (CourseSide* side : {&copy.men, &copy.ladies}) {
            const bool men = side == &copy.men;
            const auto& rating = men ? oakdale.MenRating : oakdale.LadyRating;
            for (std::size_t h = 0; h < 18; ++h) {
                side->par[h] = men ? oakdale.MenPar[h] : oakdale.LadyPar[h];
                side->hcpHole[h] = static_cast<std::int16_t>(Rankings[h]);
            }
            side->rating = {rating[0], rating[2], static_cast<float>(totalRating(rating[0], rating[2]))};
            side->slope = {static_cast<std::int16_t>(rating[1]), static_cast<std::int16_t>(rating[3]),
                           static_cast<std::int16_t>(totalSlope(static_cast<int>(rating[1]), static_cast<int>(rating[3])))};
        }
        ASSERT_EQ(addSetting(tdata, copy, "OAKDALE WHITE"), SettingSave::Saved);
        const CourseSettingRecord setting = *tdata.readSetting(1);
        EXPECT_EQ(setting.MenParTotal, 72);
        EXPECT_EQ(setting.MenSlope[2], 123);  // (120 + 126) / 2
        EXPECT_FLOAT_EQ(setting.MenRating[2], 71.5f);

        // Select Tournament File: a new file bound to that setting.
        ASSERT_EQ(commandGate(CommandNeed::CourseSetting, tctx), CommandGate::Open);
        const NewFileName name = newTournamentName(tdata, "League");
        ASSERT_EQ(name.outcome, NewFileName::Outcome::Ok);
        ASSERT_EQ(tdata.createTournament(name.name, 1), 0);
        tctx.tournamentLoaded = true;
        EXPECT_EQ(name.name, "LEAGUE.TNT");
    }

    // Add/Edit Tournament Players opened: the settings normalised, the club's member file opened.
    void openPlayersScreen() {
        ASSERT_EQ(commandGate(CommandNeed::Tournament, tctx), CommandGate::Open);
        if (normaliseForPlayers(tdata.settings)) tdata.writeSettings();
        ASSERT_TRUE(openMembers(tdata, members));
        memberIndexes = tournamentMemberIndexes(members);
    }
    void closePlayersScreen() { members.close(); }

    void addLeagueAndGuest() {
        openPlayersScreen();
        // Leagues tab: league A, 18 holes.
        const LeagueAdd league = addLeague(tdata, members, 'A', HoleSelector::Eighteen);
        EXPECT_EQ(league.added, 4);
        // Name tab, Add without a member chosen: a guest with the handicap typed.
        PlayerRecord guest;
        guest.LastName = "WALSH";
        guest.FirstName = "TOM";
        guest.InCompetition = "Y";
        guest.Flight = 1;
        guest.Handicap = 15;
        guest.CourseSettingNo = static_cast<std::int16_t>(tdata.courseSettingNo());
        ASSERT_EQ(tdata.appendPlayer(guest), TournamentData::AppendResult::Added);
        closePlayersScreen();
    }

    // The record of the player of that last name.
    int recordOf(const std::string& last) const {
        for (int r = 1; r <= tdata.playerCount(); ++r)
            if (lastName(*tdata.readPlayer(r)) == last) return r;
        ADD_FAILURE() << last << " is not a player";
        return 0;
    }
    PlayerRecord player(const std::string& last) const { return *tdata.readPlayer(recordOf(last)); }

    // Player Groupings: by handicap in fours.
    void groupPlayers() {
        ASSERT_EQ(commandGate(CommandNeed::Players, tctx), CommandGate::Open);
        PlayerGroupList groups = readGroupFields(tdata);
        SortOptions options;
        options.method = GroupMethod::ByHandicap;
        const StoredSort sorted = sortAndStore(tdata, groups, options, random);
        ASSERT_FALSE(sorted.result.refused);
        ASSERT_TRUE(sorted.written);
        EXPECT_EQ(tdata.settings.GroupCount, 2);
    }

    // Score entry, in the order of its list (by foursome): each player who played gets the card
    // typed into the hole boxes (TOT follows the boxes) and saved.
    void enterScores(const Round& round) {
        std::vector<int> nameOrder;
        for (const auto& e : tdata.indexes().name) nameOrder.push_back(e.record);
        const std::vector<int> order = scoreEntryOrder(tdata.settings.EntryOrder, tdata.indexes().teeOrder, nameOrder);
        ASSERT_EQ(order.size(), 5u);
        const CourseSettingRecord setting = *tdata.attachedSetting();
        int saved = 0;
        for (int record : order) {
            const PlayerRecord shown = *tdata.readPlayer(record);
            const auto played = round.find(lastName(shown));
            if (played == round.end()) continue;
            const EnteredScore entry = enteredScore(played->second, sumHoles(played->second), 0, shown, setting);
            const StoredScore stored = storeScore(tdata, record, shown, entry);
            ASSERT_EQ(stored.save.outcome, SaveOutcome::Saved) << played->first;
            ASSERT_TRUE(stored.written);
            ++saved;
        }
        EXPECT_EQ(saved, static_cast<int>(round.size()));
    }

    // Select Tournament Sort: Standard, Gross, Individual, All, printed; as the results screen
    // runs the stroke-play list.
    report::Report printGrossList() {
        const std::vector<PlayerRecord> players = readPlayers(tdata);
        const auto& ix = tdata.indexes();
        const ResultsInput in{players, ix.gross, ix.net, Competition::Standard};
        const StrokePlayResult result = individualResults(in, Sorting::Gross, 0);
        const HoleStatistics stats = computeHoleStatistics(in, *tdata.attachedSetting(), 0);
        storeHoleStatistics(tdata.settings, stats);
        fillTitleCodes(tdata.settings);
        report::Report paper = strokePlayReport(result, in, tdata.settings, clock.today(), &stats);
        EXPECT_TRUE(tdata.writeSettings());
        return paper;
    }
    // The same with the sorting Net, on the display: who is listed, in order.
    std::vector<std::string> netOrder() {
        const std::vector<PlayerRecord> players = readPlayers(tdata);
        const auto& ix = tdata.indexes();
        const ResultsInput in{players, ix.gross, ix.net, Competition::Standard};
        std::vector<std::string> names;
        for (const ResultEntry& e : individualResults(in, Sorting::Net, 0).entries) {
            EXPECT_FALSE(e.grossPlace);
            names.push_back(lastName(players[static_cast<std::size_t>(e.record - 1)]));
        }
        return names;
    }

    // Update tab, member update button, with "&Tournament" and "&Ringerboard" checked, as the page
    // runs it: the question, then the pass.
    MemberUpdate updateMembersFromTab() {
        const PostedState state = postedState(tdata);
        EXPECT_FALSE(state.anyMarked) << "a fresh round asks \"" << UpdateMembersQuestion << "\"";
        MemberUpdateChoices choices{PostAs::Tournament, true};
        return updateMembers(tdata, members, memberIndexes, choices, handicap::rulesOf(tdata.settings.usga()),
                             clock.today(), state.allScoredMarked);
    }

    // Update tab, totals button: handicaps from the members' new indexes, the round added to the
    // seasonal totals and the scores cleared for the next round.
    void updateTotalsFromTab() {
        TotalsChoices choices;
        choices.updateHandicaps = true;
        choices.addToSeason = true;
        choices.clearScores = true;
        ASSERT_EQ(updateTotals(tdata, members, memberIndexes, choices).outcome, TotalsOutcome::Done);
    }

    // The printed line of a player's card: line 2 after the name line.
    static std::string cardLine(const report::Report& paper, const std::string& last) {
        for (std::size_t i = 0; i + 1 < paper.lines.size(); ++i)
            if (paper.lines[i].text.find(" " + last + " ") != std::string::npos) return paper.lines[i + 1].text;
        return "";
    }
    static std::string nameLine(const report::Report& paper, const std::string& last) {
        for (const report::Line& l : paper.lines)
            if (l.text.find(" " + last + " ") != std::string::npos) return l.text;
        return "";
    }

    core::MemberRecord memberNumbered(int number) {
        const auto record = memberIndexes.findRecord(number);
        EXPECT_TRUE(record.has_value());
        return record ? *members.read(*record) : core::MemberRecord{};
    }

    TempDir dir;
    FakePrompts prompts;
    FixedClock clock;
    FixedRandom random;
    core::ClubData club{dir.path()};
    TournamentData tdata{dir.path()};
    TournamentContext tctx{tdata, prompts, clock, random};
    core::RecordFile<core::MemberRecord> members;  // the players screen's own handle on members.txt
    core::MemberIndexes memberIndexes;
    core::MemberRecord evansBefore;
};

}  // namespace

TEST_F(ClubSeason, ThreeLeagueRoundsPostedFromTheTournamentMoveTheMembersIndexesInTheClubProgram) {
    // ---- April: the club sets up its folder, and the league is formed in the tournament program.
    setUpClub();
    startTournamentProgram();
    addLeagueAndGuest();
    ASSERT_EQ(tdata.playerCount(), 5);
    // Tournament handicaps from the members' indexes: round(I x (120 + 126) / 226 + 0.01).
    EXPECT_EQ(player("ASHTON").Handicap, 15);   // 14.2 -> 15.46
    EXPECT_EQ(player("BRENNER").Handicap, 9);   // 8.6 -> 9.36
    EXPECT_EQ(player("CALDER").Handicap, 22);   // 20.6 -> 22.42
    EXPECT_EQ(player("DUNMORE").Handicap, 13);  // 11.5 -> 12.52
    EXPECT_EQ(player("ASHTON").MemberNumber, 101);
    EXPECT_EQ(player("WALSH").MemberNumber, 0);

    // ---- Round 1, 9 May: everyone plays.
    clock.date = {2026, 5, 9};
    groupPlayers();
    enterScores(RoundOne);
    {
        const report::Report paper = printGrossList();
        // Gross places: BRENNER 74, ASHTON 79, DUNMORE 81, WALSH 90, CALDER 92.
        EXPECT_EQ(nameLine(paper, "BRENNER").substr(0, 5), "    1");
        EXPECT_EQ(nameLine(paper, "ASHTON").substr(0, 5), "    2");
        EXPECT_EQ(nameLine(paper, "DUNMORE").substr(0, 5), "    3");
        EXPECT_EQ(nameLine(paper, "WALSH").substr(0, 5), "    4");
        EXPECT_EQ(nameLine(paper, "CALDER").substr(0, 5), "    5");
        // Gross, handicap, net (gross less handicap: no hole nets below 1).
        EXPECT_TRUE(endsWith(cardLine(paper, "BRENNER"), " 74  9  65")) << cardLine(paper, "BRENNER");
        EXPECT_TRUE(endsWith(cardLine(paper, "ASHTON"), " 79 15  64")) << cardLine(paper, "ASHTON");
        EXPECT_TRUE(endsWith(cardLine(paper, "CALDER"), " 92 22  70")) << cardLine(paper, "CALDER");
        EXPECT_TRUE(endsWith(cardLine(paper, "WALSH"), " 90 15  75")) << cardLine(paper, "WALSH");
        EXPECT_EQ(tdata.settings.HoleAverageCount, 5);
        // The hole averages add up to the field's average round: 416 strokes / 5 players.
        const auto texts = paper.texts();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return endsWith(t, " 83.2"); }));
    }
    EXPECT_EQ(netOrder(), (std::vector<std::string>{"ASHTON", "BRENNER", "DUNMORE", "CALDER", "WALSH"}));

    openPlayersScreen();
    {
        const MemberUpdate posted = updateMembersFromTab();
        EXPECT_EQ(posted.posted, 4);
        EXPECT_EQ(posted.passedOver, 1);  // the guest
        EXPECT_FALSE(posted.failed);
        // A differential from each nine on half the score: D(39.5, 35.5, 120) + D(39.5, 36.0, 126)
        // = 3.8 + 3.1 for ASHTON's 79.
        const core::MemberRecord ashton = memberNumbered(101);
        EXPECT_EQ(ashton.Score[0], 79);
        EXPECT_FLOAT_EQ(ashton.Differential[0], 6.9f);
        // 11 rounds: the best 4 (6.9 and three 14.8) average 12.825; 96 percent truncated: 12.3.
        EXPECT_FLOAT_EQ(ashton.HandicapIndex18, 12.3f);
    }
    updateTotalsFromTab();
    closePlayersScreen();
    // New handicaps from the new indexes: ASHTON 12.3 -> 13, BRENNER 7.0 -> 8, CALDER 20.0 -> 22,
    // DUNMORE 10.7 -> 12; the guest keeps 15.
    EXPECT_EQ(player("ASHTON").Handicap, 13);
    EXPECT_EQ(player("BRENNER").Handicap, 8);
    EXPECT_EQ(player("CALDER").Handicap, 22);
    EXPECT_EQ(player("DUNMORE").Handicap, 12);
    EXPECT_EQ(player("WALSH").Handicap, 15);
    EXPECT_EQ(player("ASHTON").GrossScore, 0);  // cleared for round 2
    EXPECT_FALSE(postedState(tdata).anyMarked);

    // ---- Round 2, 13 June: DUNMORE is away.
    clock.date = {2026, 6, 13};
    groupPlayers();
    enterScores(RoundTwo);
    {
        const report::Report paper = printGrossList();
        EXPECT_EQ(nameLine(paper, "BRENNER").substr(0, 5), "    1");  // 75
        EXPECT_EQ(nameLine(paper, "ASHTON").substr(0, 5), "    2");   // 76
        EXPECT_EQ(nameLine(paper, "WALSH").substr(0, 5), "    3");    // 87
        EXPECT_EQ(nameLine(paper, "CALDER").substr(0, 5), "    4");   // 95
        EXPECT_EQ(nameLine(paper, "DUNMORE"), "");                    // no score, not listed
        EXPECT_TRUE(endsWith(cardLine(paper, "ASHTON"), " 76 13  63")) << cardLine(paper, "ASHTON");
        EXPECT_TRUE(endsWith(cardLine(paper, "BRENNER"), " 75  8  67")) << cardLine(paper, "BRENNER");
        EXPECT_EQ(tdata.settings.HoleAverageCount, 4);
    }
    EXPECT_EQ(netOrder(), (std::vector<std::string>{"ASHTON", "BRENNER", "WALSH", "CALDER"}));
    openPlayersScreen();
    {
        const MemberUpdate posted = updateMembersFromTab();
        EXPECT_EQ(posted.posted, 3);
        EXPECT_EQ(posted.passedOver, 1);
        EXPECT_FALSE(player("DUNMORE").MemberPosted.str() == "Y");  // nothing to post
    }
    updateTotalsFromTab();
    closePlayersScreen();
    // ASHTON 9.7 -> 11, BRENNER 5.6 -> 6; CALDER and DUNMORE keep 20.0 and 10.7.
    EXPECT_EQ(player("ASHTON").Handicap, 11);
    EXPECT_EQ(player("BRENNER").Handicap, 6);
    EXPECT_EQ(player("CALDER").Handicap, 22);
    EXPECT_EQ(player("DUNMORE").Handicap, 12);

    // ---- Round 3, 11 July: the last of the season.
    clock.date = {2026, 7, 11};
    groupPlayers();
    enterScores(RoundThree);
    {
        const report::Report paper = printGrossList();
        EXPECT_EQ(nameLine(paper, "BRENNER").substr(0, 5), "    1");  // 73
        EXPECT_EQ(nameLine(paper, "ASHTON").substr(0, 5), "    2");   // 80
        EXPECT_EQ(nameLine(paper, "DUNMORE").substr(0, 5), "    3");  // 84
        EXPECT_EQ(nameLine(paper, "WALSH").substr(0, 5), "    4");    // 86
        EXPECT_EQ(nameLine(paper, "CALDER").substr(0, 5), "    5");   // 90
        EXPECT_TRUE(endsWith(cardLine(paper, "DUNMORE"), " 84 12  72")) << cardLine(paper, "DUNMORE");
        EXPECT_TRUE(endsWith(cardLine(paper, "CALDER"), " 90 22  68")) << cardLine(paper, "CALDER");
    }
    EXPECT_EQ(netOrder(), (std::vector<std::string>{"BRENNER", "CALDER", "ASHTON", "WALSH", "DUNMORE"}));
    openPlayersScreen();
    EXPECT_EQ(updateMembersFromTab().posted, 4);

    // The operator presses Update again before clearing: every player is marked, so the page asks
    // whether to repeat (Cancel by default), and going on with the rest posts nobody twice.
    {
        const PostedState state = postedState(tdata);
        EXPECT_TRUE(state.anyMarked);
        EXPECT_TRUE(state.allScoredMarked);
        const auto before = core::readWholeFile(dir.file("members.txt"));
        const MemberUpdate again = updateMembers(tdata, members, memberIndexes, {PostAs::Tournament, true},
                                                 handicap::Rules::Usga, clock.today(), false);
        EXPECT_EQ(again.posted, 0);
        EXPECT_EQ(before, core::readWholeFile(dir.file("members.txt")));
    }
    updateTotalsFromTab();
    closePlayersScreen();

    // ---- The season's totals in the tournament file.
    const PlayerRecord brenner = player("BRENNER");
    EXPECT_EQ(brenner.RoundsAdded, 3);
    EXPECT_EQ(wholeStrokes(brenner.GrossRound[0]), 74);
    EXPECT_EQ(wholeStrokes(brenner.GrossRound[1]), 75);
    EXPECT_EQ(wholeStrokes(brenner.GrossRound[2]), 73);
    EXPECT_DOUBLE_EQ(brenner.GrossRoundTotal, brenner.GrossRound[0] + brenner.GrossRound[1] + brenner.GrossRound[2]);
    EXPECT_GE(brenner.GrossRoundTotal, 222.0);  // 74 + 75 + 73 and three tie-break fractions below 0.5
    EXPECT_LT(brenner.GrossRoundTotal, 223.5);
    EXPECT_EQ(wholeStrokes(brenner.NetRound[2]), 67);
    const PlayerRecord dunmore = player("DUNMORE");
    EXPECT_EQ(dunmore.RoundsAdded, 3);  // the round he missed holds 0
    EXPECT_EQ(dunmore.GrossRound[1], 0);
    EXPECT_DOUBLE_EQ(dunmore.GrossRoundTotal, dunmore.GrossRound[0] + dunmore.GrossRound[2]);
    const PlayerRecord walsh = player("WALSH");
    EXPECT_EQ(walsh.RoundsAdded, 3);
    EXPECT_GE(walsh.GrossRoundTotal, 263.0);  // 90 + 87 + 86
    EXPECT_LT(walsh.GrossRoundTotal, 264.5);
    for (int r = 1; r <= tdata.playerCount(); ++r) {
        EXPECT_EQ(tdata.readPlayer(r)->GrossScore, 0) << "cleared after the last round";
        EXPECT_EQ(tdata.readPlayer(r)->MemberPosted.str(), " ");
    }
    // Multiple rounds, gross: fewest strokes over the season first (DUNMORE played two rounds).
    {
        const std::vector<PlayerRecord> players = readPlayers(tdata);
        std::vector<std::string> standing;
        for (const SeasonRow& row : seasonStandings(players, SeasonCompetition::Standard, ResultSort::Gross))
            standing.push_back(lastName(players[static_cast<std::size_t>(row.record - 1)]));
        EXPECT_EQ(standing, (std::vector<std::string>{"DUNMORE", "BRENNER", "ASHTON", "WALSH", "CALDER"}));
    }
    tdata.closeAll();
    club.closeAll();

    // ---- Back in the club program: it starts as it always does, from its files and index files.
    core::ClubData clubAgain{dir.path()};
    ASSERT_TRUE(clubAgain.openDataFiles().ok());
    ASSERT_EQ(clubAgain.members.count(), 5);  // the guest never reached the member file
    for (int r = 1; r <= 5; ++r) EXPECT_NE(clubAgain.members.read(r)->LastName.trimmed(), "WALSH");

    // Each member as the access screen finds them by the number typed.
    auto memberAt = [&](const char* typed) {
        const auto found = club::identifyMember(typed, clubAgain);
        EXPECT_TRUE(found.has_value()) << typed;
        return found ? *clubAgain.members.read(found->recordNo) : core::MemberRecord{};
    };
    const core::Date lastRound{2026, 7, 11};

    // ASHTON: 79, 76 and 80 newest first, dated, marked tournament rounds, over the starting ten.
    // Differentials: 79 -> 3.8 + 3.1 = 6.9; 76 -> D(38, ...) 2.4 + 1.8 = 4.2; 80 -> 4.2 + 3.6 = 7.8.
    // 13 rounds: the best 5 (4.2, 6.9, 7.8, 14.8, 14.8) average 9.7; 96 percent: 9.3 (was 14.2).
    const core::MemberRecord ashton = memberAt("101");
    const struct { int score; float differential; const char* date; } ashtonRounds[] = {
        {80, 7.8f, "07-11-26"}, {76, 4.2f, "06-13-26"}, {79, 6.9f, "05-09-26"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ashton.Score[i], ashtonRounds[i].score) << "slot " << i;
        EXPECT_FLOAT_EQ(ashton.Differential[i], ashtonRounds[i].differential) << "slot " << i;
        EXPECT_EQ(ashton.ScoreDate[i].str(), ashtonRounds[i].date);
        EXPECT_EQ(handicap::scoreFlag(ashton, static_cast<int>(i)), 'T');
        EXPECT_EQ(ashton.ScoreCourseId[i].str(), "TNT");
    }
    EXPECT_EQ(ashton.ScoreDate[3].str(), "04-01-26");  // the starting history follows
    EXPECT_FLOAT_EQ(ashton.Differential[3], 14.8f);
    EXPECT_EQ(ashton.ScoreCourseId[3].str(), "OAK");
    EXPECT_EQ(ashton.Score[13], 0);
    EXPECT_FLOAT_EQ(ashton.HandicapIndex18, 9.3f);
    // The second-best tournament differential, 6.9, is not 3.0 below the index 9.3: no tournament index.
    EXPECT_FLOAT_EQ(ashton.TournamentIndex, 0.0f);
    EXPECT_EQ(ashton.Games18, 13);
    EXPECT_EQ(ashton.Ringer[0], 4);  // hole 1: 5, 4, 5
    EXPECT_EQ(ashton.Ringer[3], 5);  // hole 4: 6, 5, 5

    // BRENNER: 2.3, 3.2 and 1.3 with ten of 9.0: best 5 average 4.96, index 4.7 (was 8.6).
    const core::MemberRecord brennerMember = memberAt("102");
    EXPECT_EQ(brennerMember.Score[0], 73);
    EXPECT_FLOAT_EQ(brennerMember.Differential[0], 1.3f);
    EXPECT_FLOAT_EQ(brennerMember.Differential[1], 3.2f);
    EXPECT_FLOAT_EQ(brennerMember.Differential[2], 2.3f);
    EXPECT_FLOAT_EQ(brennerMember.HandicapIndex18, 4.7f);
    EXPECT_EQ(brennerMember.Games18, 13);

    // CALDER: 18.9, 21.6 and 17.0 with ten of 21.5: best 5 average 20.08, index 19.2 (was 20.6).
    const core::MemberRecord calder = memberAt("103");
    EXPECT_FLOAT_EQ(calder.Differential[0], 17.0f);
    EXPECT_FLOAT_EQ(calder.Differential[1], 21.6f);
    EXPECT_FLOAT_EQ(calder.Differential[2], 18.9f);
    EXPECT_FLOAT_EQ(calder.HandicapIndex18, 19.2f);

    // DUNMORE played rounds 1 and 3 only: 8.7 and 11.5 with ten of 12.0: best 4 average 11.05,
    // index 10.6 (was 11.5); two games more.
    const core::MemberRecord dunmoreMember = memberAt("104");
    EXPECT_EQ(dunmoreMember.Score[0], 84);
    EXPECT_EQ(dunmoreMember.ScoreDate[0].str(), "07-11-26");
    EXPECT_EQ(dunmoreMember.Score[1], 81);
    EXPECT_EQ(dunmoreMember.ScoreDate[1].str(), "05-09-26");
    EXPECT_EQ(dunmoreMember.ScoreDate[2].str(), "04-01-26");
    EXPECT_FLOAT_EQ(dunmoreMember.HandicapIndex18, 10.6f);
    EXPECT_EQ(dunmoreMember.Games18, 12);

    // EVANS is not in the league: his record is as the club left it, byte for byte.
    EXPECT_EQ(memberAt("105").encode(), evansBefore.encode());

    // What the tournament wrote is the club program's own result: recalculating any posted member
    // again at the club on the day of the last round (course handicap on the home course, ESC
    // value and averages included) changes nothing, so the scoresheet shows no stale figure.
    const core::CourseRecord home = handicap::homeCourse(clubAgain.courses);
    for (const char* typed : {"101", "102", "103", "104"}) {
        const core::MemberRecord stored = memberAt(typed);
        core::MemberRecord again = stored;
        handicap::recalculate(again, home, handicap::Kind::Eighteen, handicap::Rules::Usga, lastRound);
        EXPECT_EQ(again.encode(), stored.encode()) << typed;
    }
}
