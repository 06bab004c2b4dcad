/*
 * Builds a made-up golf club from a member count and a seed, and writes it out as the program's
 * data files. makeSampleClub sets up the settings and three courses, draws the member numbers,
 * then creates each member with a score history and has the handicap engine recalculate the
 * figures. One SampleRandom is passed by reference through all the drawing functions, so adding,
 * removing or moving a draw changes everything drawn after it. writeSampleClub encodes the result
 * and deletes the index files found in the folder.
 */
#include "club/SampleData.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include "core/ClubData.h"
#include "core/Dates.h"
#include "core/RecordFile.h"
#include "core/Rounding.h"
#include "handicap/Recalculation.h"

namespace club {

namespace {

// splitmix64: tiny and fully specified, so a seed gives the same club with any standard library
// (the std distributions are not portable).
class SampleRandom {
public:
    explicit SampleRandom(std::uint64_t seed) : state_(seed) {}
    // The arithmetic relies on unsigned 64-bit wraparound. Each call advances the state, so two
    // calls in one expression are two different draws.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them to 0 up to but not
    // including 1. pickSkewed needs that open upper end to stay inside its array.
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // lo..hi inclusive.
    int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }
    bool chance(double p) { return unit() < p; }
    template <typename T, std::size_t N>
    const T& pick(const std::array<T, N>& items) { return items[static_cast<std::size_t>(between(0, static_cast<int>(N) - 1))]; }
    // Early entries come up far more often, as common surnames and first names do.
    template <typename T, std::size_t N>
    const T& pickSkewed(const std::array<T, N>& items) {
        // Squaring pulls the draw toward 0. With 72 surnames, u = 0.5 gives 0.25 * 72 = 18, so
        // half of all draws land on the first 18 names.
        double u = unit();
        return items[static_cast<std::size_t>(u * u * static_cast<double>(N))];
    }

private:
    std::uint64_t state_;
};

// Families of surnames that share their first five letters, so the name index holds many equal keys.
// A few are short, one is longer than the field, one carries a Windows-1252 letter above 127.
constexpr std::array<std::string_view, 72> LastNames{
    "SMITH",     "BROWN",      "JOHNSON",   "WILLIAMS",  "MARTIN",    "ANDERSON",   "THOMPSON",   "MACDONALD",
    "ROBERTSON", "CAMPBELL",   "STEWART",   "WILSON",    "TAYLOR",    "ROBERTS",    "BROWNE",     "JOHNSTON",
    "LEBLANC",   "TREMBLAY",   "GAGNON",    "ROY",       "WHITE",     "HARRIS",     "HARRISON",   "WILLIAMSON",
    "SMITHERS",  "BROWNING",   "MARTINEZ",  "ANDERSEN",  "RICHARDS",  "RICHARDSON", "PETERS",     "PETERSON",
    "PETERSEN",  "MACDOUGALL", "MACKENZIE", "MACKINNON", "JOHNSTONE", "BROWNLEE",   "SMITHSON",   "MARTINDALE",
    "WHITEHEAD", "WILKINSON",  "WILKINS",   "GILLIS",    "GILLIAM",   "LEE",        "NG",         "WONG",
    "CHEN",      "PATEL",      "SINGH",     "NGUYEN",    "KOWALSKI",  "O'BRIEN",    "VAN DYKE",   "DESJARDINS",
    "BOUCHARD",  "MORIN",      "COTE",      "FRASER",    "FRASIER",   "MCLEAN",     "MCLEOD",     "MCLENNAN",
    "HENDERSON", "HENDRY",     "HENDRICKS", "ARMSTRONG", "ARMSTEAD",  "FITZPATRICK", "M\xDC" "LLER",
    "MONTGOMERY-SMITH"};

constexpr std::array<std::string_view, 40> MenNames{
    "JOHN",   "ROBERT",  "DAVID",  "JAMES",   "MICHAEL", "WILLIAM", "RICHARD", "THOMAS", "PAUL",   "DONALD",
    "BRIAN",  "KEVIN",   "GARY",   "STEVEN",  "MARK",    "PETER",   "GEORGE",  "KENNETH", "DOUGLAS", "RONALD",
    "GORDON", "BRUCE",   "WAYNE",  "DENNIS",  "GERALD",  "LARRY",   "RAYMOND", "FRANK",  "JEAN-PAUL", "ANDRE",
    "WALTER", "HAROLD",  "KEITH",  "MURRAY",  "RAJ",     "WEI",     "TOM",     "AL",     "CHRISTOPHER", "MAXIMILLIANO"};

constexpr std::array<std::string_view, 32> LadyNames{
    "MARY",   "LINDA",  "BARBARA",  "SUSAN",   "MARGARET", "PATRICIA", "DONNA",    "CAROL",
    "JUDY",   "JOAN",   "SHARON",   "NANCY",   "KAREN",    "DIANE",    "HELEN",    "SANDRA",
    "ANNE",   "JANET",  "BEVERLEY", "CATHERINE", "ELIZABETH", "LOUISE", "MARIE-CLAUDE", "JO",
    "PRIYA",  "MEI",    "DOROTHY",  "MARILYN", "GAIL",     "HEATHER",  "JACQUELINE", "BO"};

constexpr std::array<std::string_view, 24> Streets{
    "MAPLE AVE",   "OAK ST",       "KING ST W",   "QUEEN ST E",   "CHURCH ST",    "LAKESHORE RD",
    "PINE CRES",   "BIRCH DR",     "ELM ST",      "FAIRWAY DR",   "LINKS RD",     "RIVERSIDE DR",
    "MAIN ST",     "VICTORIA AVE", "WELLINGTON ST", "CEDAR LANE",  "HILLCREST RD", "GREENVIEW BLVD",
    "SUNSET BLVD", "COUNTY RD 12", "WILLOW WAY",  "PARK AVE",     "DUFFERIN ST",  "TEE BOX CRT"};

// The city, area code and postal code style travel together, so a member's address and phone
// numbers agree.
struct Place {
    std::string_view city;
    std::string_view area;  // telephone area code
    bool canadian;
};
constexpr std::array<Place, 10> Places{{{"FAIRLOW, ON", "519", true},
                                        {"LONDON, ON", "519", true},
                                        {"KITCHENER, ON", "519", true},
                                        {"GUELPH, ON", "226", true},
                                        {"STRATFORD, ON", "519", true},
                                        {"TORONTO, ON", "416", true},
                                        {"MONTREAL, QC", "514", true},
                                        {"DETROIT, MI", "313", false},
                                        {"BUFFALO, NY", "716", false},
                                        {"NAPLES, FL", "239", false}}};

core::FixedText<1> flag(char c) { return std::string(1, c); }

std::string postalCode(SampleRandom& rng, bool canadian) {
    if (!canadian) return std::to_string(rng.between(10000, 99999));
    static constexpr std::string_view letters = "ABCEGHJKLMNPRSTVXY";  // the letters postal codes use
    auto letter = [&] { return letters[static_cast<std::size_t>(rng.between(0, static_cast<int>(letters.size()) - 1))]; };
    auto digit = [&] { return static_cast<char>('0' + rng.between(0, 9)); };
    // A braced list is evaluated from left to right, which fixes the order of these six draws.
    return std::string{letter(), digit(), letter(), ' ', digit(), letter(), digit()};
}

std::string phone(SampleRandom& rng, std::string_view area) {
    return std::string(area) + "-555-" + std::to_string(rng.between(1000, 9999));
}

// Ratings as the engine reads them: the member's standard set by sex, each nine on its own.
struct Rating {
    // A slope of 0 means the nine or course is not rated; differential and eighteenRating both
    // test for it.
    double rating = 0;
    double slope = 0;
};

// The stored value is an offset into the rating array, not a set number. The limit of 24 leaves
// room for a whole set of six values in the 30.
int standardSet(const core::CourseRecord& c, int sex) { return std::clamp<int>(sex ? c.LadyStdSet : c.MenStdSet, 0, 24); }
const std::array<float, 30>& ratings(const core::CourseRecord& c, int sex) { return sex ? c.LadyRating : c.MenRating; }

Rating nineRating(const core::CourseRecord& c, int sex, int nine) {
    const auto& r = ratings(c, sex);
    // A set holds a rating and a slope for each of three nines. The home course's men's set at
    // offset 6 has its back nine at 8 and 9: 36.1 and 127. The nine must be 0 to 2.
    const auto s = static_cast<std::size_t>(standardSet(c, sex) + 2 * nine);
    return {r[s], r[s + 1]};
}

// Eighteen holes in one entry: the front and back nines, or the front nine twice on a nine-hole course.
Rating eighteenRating(const core::CourseRecord& c, int sex) {
    Rating front = nineRating(c, sex, 0), back = nineRating(c, sex, 1);
    Rating out;
    // The home course's men's standard set gives 35.4 + 36.1 = 71.5 with slope (121 + 127) / 2 =
    // 124. On the nine-hole course the men's front nine doubles to 66.4 and its slope of 109
    // stands.
    out.rating = back.rating < 1 ? 2 * front.rating : front.rating + back.rating;
    out.slope = back.slope < 1 ? front.slope : core::roundHalfEven((front.slope + back.slope) / 2);
    return out;
}

// Counts by the men's ratings alone, which works because each sample course rates the same nines
// for both sexes. fillHistory draws a nine from 0 to this count less one, so the rated nines have
// to come first.
int ninesOf(const core::CourseRecord& c) {
    int n = 0;
    for (int k = 0; k < 3; ++k)
        if (nineRating(c, 0, k).rating > 0) ++n;
    return n;
}

// A score of 90 on the home course's men's standard set gives (90 - 71.5) * 113 / 124 = 16.86,
// stored as 16.9. An unrated course gives 0 instead of a division by zero.
float differential(int score, const Rating& r) {
    if (r.slope == 0) return 0;
    return core::toFloat32(core::roundTenths((score - r.rating) * 113 / r.slope));
}

// Set numbers run from 0 to 4, and set 2 starts at index 12. At most six values belong in a call,
// or they run into the next set. Nines left out keep the record's initial values, which is how
// ninesOf and eighteenRating tell that they are missing.
void setRatings(std::array<float, 30>& into, int set, std::initializer_list<float> values) {
    std::size_t i = static_cast<std::size_t>(6 * set);
    for (float v : values) into[i++] = v;
}

void setPars(std::array<std::int16_t, 27>& into, std::initializer_list<int> pars) {
    std::size_t i = 0;
    for (int p : pars) into[i++] = static_cast<std::int16_t>(p);
}

// The order of the returned courses matters: fillHistory takes entry 0 as home and draws away
// rounds from entries 1 and 2.
std::vector<core::CourseRecord> sampleCourses() {
    core::CourseRecord home;
    home.CourseName = "FAIRLOW GOLF CLUB";
    home.CourseId = "FAI";
    home.RatingName[0] = "BLUE";
    home.RatingName[1] = "WHITE";
    home.RatingName[2] = "RED";
    setRatings(home.MenRating, 0, {36.1f, 128, 36.6f, 131});
    setRatings(home.MenRating, 1, {35.4f, 121, 36.1f, 127});
    setRatings(home.MenRating, 2, {33.9f, 114, 34.3f, 117});
    setRatings(home.LadyRating, 0, {38.4f, 134, 38.9f, 137});
    setRatings(home.LadyRating, 1, {37.6f, 129, 38.1f, 132});
    setRatings(home.LadyRating, 2, {36.2f, 122, 36.7f, 125});
    setPars(home.MenPar, {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 5, 3, 4, 4, 4, 3, 5, 4});
    setPars(home.LadyPar, {4, 5, 3, 5, 4, 4, 3, 4, 5, 4, 5, 3, 4, 5, 4, 3, 5, 4});
    home.PurgeMark = " ";
    // Offsets, as nineRating expects them: 6 is the second set and 12 the third.
    home.MenStdSet = 6;    // WHITE
    home.LadyStdSet = 12;  // RED

    core::CourseRecord river;  // 27 holes
    river.CourseName = "RIVERSIDE LINKS";
    river.CourseId = "RIV";
    river.RatingName[0] = "GOLD";
    river.RatingName[1] = "SILVER";
    setRatings(river.MenRating, 0, {35.8f, 125, 36.2f, 128, 35.5f, 123});
    setRatings(river.MenRating, 1, {34.9f, 118, 35.3f, 121, 34.6f, 116});
    setRatings(river.LadyRating, 0, {38.0f, 131, 38.3f, 133, 37.7f, 129});
    setRatings(river.LadyRating, 1, {37.1f, 126, 37.4f, 127, 36.8f, 124});
    setPars(river.MenPar, {4, 3, 5, 4, 4, 3, 4, 5, 4, 5, 4, 3, 4, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 3, 4, 4, 5});
    setPars(river.LadyPar, {4, 3, 5, 5, 4, 3, 4, 5, 4, 5, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4, 3, 5, 4, 5});
    river.PurgeMark = " ";
    river.MenStdSet = 6;
    river.LadyStdSet = 6;

    core::CourseRecord pines;  // nine holes, one set
    pines.CourseName = "PINE HOLLOW NINE";
    pines.CourseId = "PIN";
    pines.RatingName[0] = "WHITE";
    setRatings(pines.MenRating, 0, {33.2f, 109});
    setRatings(pines.LadyRating, 0, {35.0f, 115});
    setPars(pines.MenPar, {4, 3, 4, 5, 3, 4, 4, 3, 5});
    setPars(pines.LadyPar, {4, 3, 5, 5, 3, 4, 4, 3, 5});
    pines.PurgeMark = " ";
    return {home, river, pines};
}

core::SettingsRecord sampleSettings(int memberCount) {
    core::SettingsRecord s = core::SettingsRecord::blank();
    s.OperatorCode = "1234";  // typed on the number panel, which takes digits only
    s.EntryMode = "C";
    s.TotalOnly = "N";
    s.CodeSelection = "A";
    // The same limit as in memberNumbers, because 100 to 999 holds exactly 900 codes. Change the
    // two together.
    s.CodeDigits = static_cast<std::int16_t>(memberCount > 900 ? 4 : 3);
    s.HostDir = "";
    s.PuttMode = 1;
    s.Comment[0] = "NICE WORK - KEEP IT UP";
    s.Comment[1] = "GREAT IMPROVEMENT!";
    s.Comment[2] = "OUTSTANDING - CHECK YOUR SCORECARD";
    s.Comment[3] = "A TOUGH STRETCH - TIME FOR A LESSON?";
    s.Comment[4] = "SEE THE PRO SHOP FOR A TUNE-UP";
    s.StatusHints = "Y";
    s.AlternateMembersGuests = "N";
    s.ShowRandomTimes = "N";
    s.FirstTeeTime = 360;
    s.LastTeeTime = 1079;
    s.MinLeadDays = 0;
    s.MaxLeadDays = 7;
    s.CartsAvailable = 24;
    s.MinutesBetweenTeeOffs = 7.5f;
    s.RandomDay = "IIIIIII";
    s.EnterNamesInFoursome = "Y";
    s.AllowCarts = "Y";
    s.AllowTwosomes = "Y";
    s.AllowSingleWithThree = "N";
    s.MaxOpenTwosomesAM = 2;
    s.MaxOpenTwosomesPM = 4;
    constexpr std::string_view title = "FAIRLOW GOLF HANDICAPPING";
    // One character code goes into each slot, so a new title must not be longer than TitleCodes.
    for (std::size_t i = 0; i < title.size(); ++i) s.TitleCodes[i] = static_cast<std::int16_t>(title[i]);
    s.Bulletin = "WELCOME TO THE 2026 SEASON\r\nMEN'S NIGHT THURSDAYS FROM 4 PM\r\n"
                 "LADIES' DAY TUESDAYS 9 AM SHOTGUN\r\nCLUB CHAMPIONSHIP AUGUST 15-16";
    s.HideDesktop = "N";
    s.UsgaRules = "Y";
    return s;
}

// Member codes drawn without repeats from the range the code length allows.
std::vector<std::int16_t> memberNumbers(SampleRandom& rng, int count) {
    // Each range must hold at least count codes: 900 of three digits, 9000 of four, and beyond
    // that everything from 1 to MaxSampleMembers. That maximum has to fit a 16-bit signed number,
    // the type of the pool.
    int lo = 100, hi = 999;
    if (count > 900) lo = 1000, hi = 9999;
    if (count > 9000) lo = 1, hi = MaxSampleMembers;
    std::vector<std::int16_t> pool;
    for (int v = lo; v <= hi; ++v) pool.push_back(static_cast<std::int16_t>(v));
    // A shuffle that stops after count steps. Position i swaps with a position from i to the end
    // of the pool, so the codes already placed are never drawn again.
    for (int i = 0; i < count; ++i) std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(rng.between(i, hi - lo))]);
    pool.resize(static_cast<std::size_t>(count));
    return pool;
}

// The month must be 1 to 12. Century years are leap years only when divisible by 400: 2000 has 29
// days in February, 2100 has 28.
int daysIn(int month, int year) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) return 29;
    return days[month - 1];
}

// Steps a date back by some days, jumping over the winter: golf is played April to October.
core::Date stepBack(core::Date d, int days) {
    d.day -= days;
    // May 5 less 10 days is day -5, and April's 30 days make it April 25. April 3, 2026 less 10
    // days is day -7, which falls before April and becomes October 31 - 7, or October 24, 2025. A
    // long step can go round more than once.
    while (d.day < 1) {
        if (--d.month < 4) {
            d.month = 10;
            --d.year;
            d.day = 31 + d.day;  // the remainder carries on from the end of last season
            continue;
        }
        d.day += daysIn(d.month, d.year);
    }
    return d;
}

// Scores come from a member's playing ability: rating plus the strokes the index allows plus a bad-day spread.
int scoreFor(SampleRandom& rng, double ability, const Rating& r, bool nine) {
    // The average of three draws favours the middle, so the spread runs from -3 to 9 strokes and
    // centres on 3. An ability of 18 on a course rated 71.5 with slope 124 gives 19.75 strokes,
    // and a middling day makes 94.25, or 94. Nines use half the ability and half the spread.
    double spread = (rng.unit() + rng.unit() + rng.unit()) / 3 * 12 - 3;
    double strokes = (nine ? ability / 2 : ability) * r.slope / 113;
    double s = r.rating + strokes + (nine ? spread / 2 : spread);
    return std::max(nine ? 28 : 60, static_cast<int>(core::roundHalfEven(s)));
}

int escLimitFor(int courseHandicap, bool nine) {
    int step = nine ? 5 : 10;
    if (courseHandicap <= 0 || courseHandicap >= 5 * step) return 10;
    if (courseHandicap < step) return 2;
    // The integer division makes the bands: a course handicap of 25 over 18 holes gives 6 + 2 = 8.
    // Bands for nine holes are half as wide, so 12 also gives 8.
    return 6 + courseHandicap / step;
}

std::int16_t roundedAverage(const std::vector<int>& values) {
    // The early return avoids dividing by zero for members with no rounds of that length or no
    // putts kept.
    if (values.empty()) return 0;
    double sum = 0;
    for (int v : values) sum += v;
    return core::toInt16(core::roundHalfEven(sum / static_cast<double>(values.size())));
}

// Slot 0 is the latest round and each later slot is the same day or earlier. The sex must be set
// before the call, since the ratings and pars depend on it.
void fillHistory(SampleRandom& rng, core::MemberRecord& m, double ability, const std::vector<core::CourseRecord>& courses) {
    const int sex = m.Sex;
    const double r = rng.unit();
    // About 12% of members have no rounds and 38% a full history; the other half get 1 to 39
    // rounds.
    const int rounds = r < 0.12 ? 0 : r < 0.5 ? core::HistorySlots : rng.between(1, 39);
    // Two members in five play some nines, at most 35% of their rounds. For the others the share
    // is 0, and chance(0) is never true.
    const double nineShare = rng.chance(0.4) ? rng.unit() * 0.35 : 0.0;
    const bool puttsKept = rng.chance(0.35);
    m.PuttEntry = puttsKept ? 1 : 0;

    core::Date date = stepBack({2026, 10, 31}, rng.between(0, 40));
    std::vector<int> scores18, putts18, scores9, putts9;
    std::size_t tournamentSlot = 0;
    for (int i = 0; i < rounds; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // Two rounds on one day happen now and then: equal date keys are part of real histories.
        if (i > 0) date = stepBack(date, rng.chance(0.05) ? 0 : rng.between(1, 12));
        const bool nine = rng.chance(nineShare);
        // The choices are tried in turn, so the 16% for 'A' applies only to rounds that are
        // neither 'N' nor 'T'. The number of draws depends on which one hits.
        char kind = nine ? 'N' : rng.chance(0.08) ? 'T' : rng.chance(0.16) ? 'A' : ' ';
        // Only 'A' rounds leave the home course. Nines and 'T' rounds are therefore always rated
        // there, and courses must have three entries.
        const core::CourseRecord& course = kind == 'A' ? courses[static_cast<std::size_t>(rng.between(1, 2))] : courses[0];
        Rating rating = nine ? nineRating(course, sex, rng.between(0, ninesOf(course) - 1)) : eighteenRating(course, sex);
        int score = scoreFor(rng, ability, rating, nine);
        int putts = puttsKept ? (nine ? rng.between(14, 21) : rng.between(28, 40)) : 0;

        m.Score[slot] = static_cast<std::int16_t>(score);
        m.Differential[slot] = differential(score, rating);
        m.ScoreDate[slot] = core::dateText(date);
        m.ScoreFlag[slot] = flag(kind);
        m.Putts[slot] = static_cast<std::int16_t>(putts);
        m.ScoreCourseId[slot] = course.CourseId;
        // Rounds come newest first, so when there are more 'T' rounds than places the latest ones
        // are kept. The date key goes into the same place as its differential.
        if (kind == 'T' && tournamentSlot < m.TournDiff.size()) {
            m.TournDiff[tournamentSlot] = m.Differential[slot];
            m.TournDateKey[tournamentSlot] = core::dateKey(date);
            ++tournamentSlot;
        }
        auto& scores = nine ? scores9 : scores18;
        auto& puttList = nine ? putts9 : putts18;
        // Averages cover the latest 20 rounds of each length. Putts of 0 mean none were kept and
        // stay out of the average.
        if (scores.size() < 20) {
            scores.push_back(score);
            if (putts > 0) puttList.push_back(putts);
        }
    }
    // Only the slots filled above are counted; whatever is not flagged 'N' was an 18-hole round.
    const int count18 = static_cast<int>(std::count_if(m.ScoreFlag.begin(), m.ScoreFlag.begin() + rounds,
                                                       [](const auto& f) { return f.bytes[0] != 'N'; }));
    const int count9 = rounds - count18;
    // Counters run for the year, so a full history usually means more rounds than it holds.
    m.Games18 = static_cast<std::int16_t>(count18 + (rounds == core::HistorySlots ? rng.between(0, 25) : 0));
    // The test on count9 keeps a member without nine-hole rounds at 0.
    m.Games9 = static_cast<std::int16_t>(count9 + (rounds == core::HistorySlots && count9 > 0 ? rng.between(0, 8) : 0));
    m.AvgScore18 = roundedAverage(scores18);
    m.AvgPutts18 = roundedAverage(putts18);
    m.AvgScore9 = roundedAverage(scores9);
    m.AvgPutts9 = roundedAverage(putts9);

    // The slope the course handicap uses: the home course's standard set, both nines averaged.
    const double homeSlope = eighteenRating(courses[0], sex).slope;
    // With fewer than five rounds of a length the index keeps its initial value. These are
    // starting figures, since makeSampleClub runs the engine over every member afterwards.
    if (count18 >= 5) m.HandicapIndex18 = core::toFloat32(core::roundTenths(std::max(ability, -2.0)));
    if (count9 >= 5) m.HandicapIndex9 = core::toFloat32(core::roundTenths(std::max(ability / 2, -1.0)));
    // The index has to be set first, and the limits below need this result. An index of 18.0 at
    // slope 124 gives 19.75, so a course handicap of 20 and a limit of 8.
    m.CourseHandicap18 = core::toInt16(std::max(-3.0, core::roundHalfEven(m.HandicapIndex18 * homeSlope / 113)));
    m.CourseHandicap9 = core::toInt16(core::roundHalfEven(m.HandicapIndex9 * homeSlope / 113));
    m.EscLimit18 = static_cast<std::int16_t>(escLimitFor(m.CourseHandicap18, false));
    m.EscLimit9 = static_cast<std::int16_t>(escLimitFor(m.CourseHandicap9, true));

    // Best scores by hole start from the home par: 55% of holes are one under, and a separate 3%
    // chance takes off one more. Members with no rounds are left without any.
    if (rounds > 0) {
        const auto& pars = sex ? courses[0].LadyPar : courses[0].MenPar;
        for (std::size_t h = 0; h < m.Ringer.size(); ++h)
            m.Ringer[h] = static_cast<std::int16_t>(pars[h] - (rng.chance(0.55) ? 1 : 0) - (rng.chance(0.03) ? 1 : 0));
    }
}

core::MemberRecord sampleMember(SampleRandom& rng, std::int16_t number, const std::vector<core::CourseRecord>& courses) {
    core::MemberRecord m;
    // Drawn first because the names, the class, the ability and the ratings all depend on it.
    m.Sex = rng.chance(0.3) ? 1 : 0;
    m.FirstName = m.Sex ? rng.pickSkewed(LadyNames) : rng.pickSkewed(MenNames);
    m.LastName = rng.pickSkewed(LastNames);
    const Place& place = rng.pickSkewed(Places);
    m.Street = std::to_string(rng.between(1, 9999)) + " " + std::string(rng.pick(Streets));
    m.City = place.city;
    m.PostalCode = postalCode(rng, place.canadian);
    m.Phone1 = phone(rng, place.area);
    if (rng.chance(0.3)) m.Phone2 = phone(rng, place.area);
    m.PurgeMark = " ";
    const double c = rng.unit();
    // One draw decides the class. Ladies get class 1 in 85% of cases and never 0 or 3; men get
    // class 0 in 60% and never 1.
    if (m.Sex) m.ClassCode = static_cast<std::int16_t>(c < 0.85 ? 1 : c < 0.9 ? 2 : c < 0.95 ? 4 : 5);
    else m.ClassCode = static_cast<std::int16_t>(c < 0.6 ? 0 : c < 0.8 ? 3 : c < 0.88 ? 2 : c < 0.95 ? 4 : 5);
    m.MemberNumber = number;
    m.TeeTimeCount = static_cast<std::int16_t>(rng.chance(0.6) ? rng.between(1, 45) : 0);
    static constexpr std::array<std::string_view, 6> leagues{"A", "B", "AB", "C", "BCD", "L"};
    if (rng.chance(0.35)) m.Leagues = rng.pick(leagues);
    // Indexed by ClassCode, so there must be one fee for each class from 0 to 5.
    static constexpr std::array<float, 6> fees{1250.0f, 1100.0f, 425.0f, 975.0f, 1400.0f, 1600.0f};
    m.FeePaid = rng.chance(0.9) ? fees[static_cast<std::size_t>(m.ClassCode)] : 0.0f;
    if (rng.chance(0.25)) m.Storage = 85.5f;
    if (rng.chance(0.2)) m.OtherPaid = static_cast<float>(rng.between(1, 40) * 5);

    // Handicaps spread from scratch to the high thirties; ladies and juniors a little higher.
    const double spread = (rng.unit() + rng.unit() + rng.unit()) / 3;
    // The middle of the range is the most common: a spread of 0.5 gives 17, or 22 with the higher
    // start. The limits are -2 to 36 and 3 to 41.
    const double ability = (m.Sex || m.ClassCode == 2 ? 3 : -2) + 38 * spread;
    fillHistory(rng, m, ability, courses);
    return m;
}

}  // namespace

SampleClub makeSampleClub(int memberCount, std::uint64_t seed) {
    // A negative count gives a club without members, and one that is too large is cut. Settings
    // and numbers must both use the limited count so that the code length matches.
    const int count = std::clamp(memberCount, 0, MaxSampleMembers);
    SampleRandom rng(seed);
    SampleClub club;
    club.settings = sampleSettings(count);
    club.courses = sampleCourses();
    club.members.reserve(static_cast<std::size_t>(count));
    for (std::int16_t number : memberNumbers(rng, count)) club.members.push_back(sampleMember(rng, number, club.courses));
    // Every figure as the program's own engine computes it, so nothing jumps at the first posting.
    const handicap::Rules rules = handicap::rulesOf(club.settings);
    // The rule set comes from the sample settings, so the stored figures agree with the settings
    // written beside them. SampleToday is a fixed argument for every member.
    for (core::MemberRecord& m : club.members) {
        handicap::recalculate(m, club.courses[0], handicap::Kind::Eighteen, rules, SampleToday);
        handicap::recalculate(m, club.courses[0], handicap::Kind::Nine, rules, SampleToday);
    }
    return club;
}

namespace {
// Writes the encoded records back to back with nothing between them. An empty list gives an empty
// file.
template <typename Rec>
bool writeRecords(const std::string& path, const std::vector<Rec>& records) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(records.size() * Rec::RecordSize);
    for (const auto& r : records) {
        auto image = r.encode();
        bytes.insert(bytes.end(), image.begin(), image.end());
    }
    return core::writeWholeFile(path, bytes);
}
}  // namespace

bool writeSampleClub(const std::string& folder, const SampleClub& club) {
    std::error_code ec;
    // The error code only stops an exception here; a folder that could not be made shows up as
    // failed writes below.
    std::filesystem::create_directories(folder, ec);
    const std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    bool ok = writeRecords(dir + core::SettingsFileName, std::vector<core::SettingsRecord>{club.settings});
    // The write stands before "&& ok" so that it still runs after an earlier failure. Every file
    // is attempted, and one failure makes the result false.
    ok = writeRecords(dir + core::MembersFileName, club.members) && ok;
    ok = writeRecords(dir + core::CoursesFileName, club.courses) && ok;
    ok = core::writeWholeFile(dir + core::TeeTimesFileName, {}) && ok;
    ok = core::writeWholeFile(dir + core::RestrictedFileName, {}) && ok;
    // Indexes left from a previous club would point at records that have been replaced. Their
    // removal does not affect the result.
    for (const char* name : {core::TeeIndexFileName, core::MemberNumberIndexFileName, core::MemberNameIndexFileName})
        core::removeFile(dir + name);
    return ok;
}

}  // namespace club
