/*
 * Carries a course setting between its stored record and the copy being edited, and adds, rewrites
 * or deletes settings in the settings file. The way back from copy to record is buildSetting:
 * addSetting hands it a blank base, updateSetting the record already stored. Settings are known by
 * record number, counted from 1, and tournament files hold that number too. So deleteSetting first
 * looks for users, then replaces the settings file, and lastly lowers the number in files bound to
 * later settings.
 */
#include "tournament/CourseSettings.h"

#include <cstdio>
#include <numeric>

#include "core/Rounding.h"
#include "core/SafeFile.h"
#include "tournament/TournamentFiles.h"

namespace tournament {

// The braces fill CourseSide by position, so their order must follow its fields: par, hcpHole,
// rating, slope. The name and par totals are not taken over; buildSetting gets the name from its
// base and sums the pars afresh.
CourseWorkingCopy CourseWorkingCopy::from(const CourseSettingRecord& rec) {
    CourseWorkingCopy c;
    c.men = {rec.MenPar, rec.MenHcpHole, rec.MenRating, rec.MenSlope};
    c.ladies = {rec.LadyPar, rec.LadyHcpHole, rec.LadyRating, rec.LadySlope};
    return c;
}

bool CourseWorkingCopy::hasEntries() const {
    for (std::size_t h = 0; h < 10; ++h)
        if (men.par[h] != 0 || ladies.par[h] != 0) return true;
    return false;
}

double totalRating(double front, double back) { return front + back; }

std::string ratingText(double rating) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", core::roundTenths(rating));
    return text;
}

// The 0.01 lifts an exact half so that it rounds up: 113 and 120 give 116.5, then 116.51, then
// 117, where half-even rounding alone would give 116. With one nine at 0, the other's slope is
// returned undivided.
int totalSlope(int front, int back) {
    if (front == 0 || back == 0) return front + back;
    return static_cast<int>(core::roundHalfEven((front + back) / 2.0 + 0.01));
}

int parTotal(const std::array<std::int16_t, 18>& pars) { return std::accumulate(pars.begin(), pars.end(), 0); }

// A typed 1 keeps the cursor in the box, so that a second digit can still make it 12, say. A 4
// moves on at once. Hole 18 ends the row and leads to the next one.
CursorMove afterTyping(int value, int hole) {
    if (hole >= 18) return value > 1 ? CursorMove::NextRow : CursorMove::Stay;
    return value > 1 && value < 20 ? CursorMove::NextHole : CursorMove::Stay;
}

namespace {
void storeSide(const CourseSide& side, std::array<std::int16_t, 18>& par, std::array<std::int16_t, 18>& hcp,
               std::array<float, 3>& rating, std::array<std::int16_t, 3>& slope) {
    par = side.par;
    hcp = side.hcpHole;
    rating = side.rating;
    // Each of the three slopes is checked on its own, so one left at 0 becomes 113 while the
    // others stay as entered.
    for (std::size_t i = 0; i < 3; ++i) slope[i] = side.slope[i] == 0 ? std::int16_t{113} : side.slope[i];
}
}  // namespace

CourseSettingRecord buildSetting(const CourseWorkingCopy& copy, const CourseSettingRecord& base,
                                 const std::string& newName) {
    // Starting from base keeps the record's fields that the working copy does not hold.
    CourseSettingRecord rec = base;
    const std::string name = core::trimSpaces(newName);
    // The name is trimmed first; a blank one leaves base's name in place.
    if (!core::isBlank(name)) rec.SettingName = name;
    storeSide(copy.men, rec.MenPar, rec.MenHcpHole, rec.MenRating, rec.MenSlope);
    storeSide(copy.ladies, rec.LadyPar, rec.LadyHcpHole, rec.LadyRating, rec.LadySlope);
    rec.MenParTotal = core::toInt16(parTotal(copy.men.par));
    rec.LadyParTotal = core::toInt16(parTotal(copy.ladies.par));
    return rec;
}

std::string settingListEntry(const CourseSettingRecord& rec, int number) {
    return rec.SettingName.str() + std::string(20, ' ') + " " + std::to_string(number);
}

std::vector<std::string> settingEntries(const TournamentData& data) {
    std::vector<std::string> entries;
    data.courseSettings.forEachImage([&](int number, const std::uint8_t* image) {
        // The number shown is the record number, the one updateSetting and deleteSetting take.
        // Deleting a setting shifts the later ones down, so entries built before that are out of
        // date.
        entries.push_back(settingListEntry(CourseSettingRecord::decode(image), number));
    });
    return entries;
}

SettingSave addSetting(TournamentData& data, const CourseWorkingCopy& copy, const std::string& newName) {
    // A MaxSettings of 0 or less counts as not set, and MaxSettingsLimit applies. With a maximum
    // of 5, the fifth setting is still accepted and the sixth is refused.
    const int maxSettings = data.settings.MaxSettings > 0 ? data.settings.MaxSettings : MaxSettingsLimit;
    if (data.settingCount() + 1 > maxSettings) return SettingSave::Full;
    CourseSettingRecord blank;
    if (data.courseSettings.append(buildSetting(copy, blank, newName)) == 0) return SettingSave::Failed;
    return SettingSave::Saved;
}

SettingSave updateSetting(TournamentData& data, int number, const CourseWorkingCopy& copy) {
    if (number < 1) return SettingSave::NothingChosen;
    // The stored record is needed as the base for the rewrite. A number with no readable record is
    // answered like no choice at all, and nothing is written.
    std::optional<CourseSettingRecord> old = data.readSetting(number);
    if (!old) return SettingSave::NothingChosen;
    return data.courseSettings.write(number, buildSetting(copy, *old, "")) ? SettingSave::Saved : SettingSave::Failed;
}

std::string SettingDelete::message() const {
    auto joined = [](const std::vector<std::string>& names) {
        std::string s;
        for (const auto& n : names) s += (s.empty() ? "" : ", ") + n;
        return s;
    };
    switch (outcome) {
    case Outcome::Deleted:
        // Deleted can still carry a warning: the setting is gone, but the files listed here kept
        // their old number.
        return failed.empty() ? std::string() : "Course Numbers Not Updated In " + joined(failed) + "!";
    case Outcome::NotFound: return "Select a Course";
    case Outcome::InUse: return "Course Setting In Use By " + joined(users) + ". Not Deleted!";
    case Outcome::Failed: return "Course Settings Not Saved! Nothing Deleted.";
    }
    return {};
}

namespace {
// The tournament file's bytes with every record's CourseSettingNo lowered by one.
std::vector<std::uint8_t> renumbered(std::vector<std::uint8_t> bytes) {
    constexpr std::size_t length = PlayerRecord::RecordSize;
    // Only whole records are changed; leftover bytes after the last one stay as they are. Every
    // record is lowered without a test, so the caller must pass only files bound to a setting
    // after the deleted one.
    for (std::size_t at = 0; at + length <= bytes.size(); at += length) {
        PlayerRecord p = PlayerRecord::decode(bytes.data() + at);
        p.CourseSettingNo = static_cast<std::int16_t>(p.CourseSettingNo - 1);
        const auto image = p.encode();
        std::copy(image.begin(), image.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return bytes;
}
}  // namespace

SettingDelete deleteSetting(TournamentData& data, int number) {
    SettingDelete result;
    const int count = data.settingCount();
    if (number < 1 || number > count) return result;

    std::vector<std::string> later;
    // All files are looked at before anything is written, so a refusal leaves the disk untouched
    // and can name every user. Deleting 2 is refused if a file is bound to 2; a file bound to 3
    // goes into later, and one bound to 1 needs no change.
    for (const std::string& name : tournamentFiles(data.folder())) {
        // The open tournament may not have stamped its number yet (an empty file): it counts too.
        std::optional<int> bound = courseSettingOf(data.path(name));
        if (data.tournamentOpen() && data.tournamentName() == name) bound = data.courseSettingNo();
        if (!bound) continue;
        if (*bound == number) result.users.push_back(name);
        else if (*bound > number) later.push_back(name);
    }
    if (!result.users.empty()) {
        result.outcome = SettingDelete::Outcome::InUse;
        return result;
    }

    const std::string file = data.path(CourseSettingsFileName);
    std::vector<std::uint8_t> kept;
    bool read = true;
    // The remaining records are gathered in memory in their old order, which moves each later
    // setting down one number. If one cannot be read, the loop stops and the file is not replaced,
    // since writing the rest would lose that setting.
    for (int n = 1; n <= count; ++n) {
        if (n == number) continue;
        std::optional<CourseSettingRecord> rec = data.readSetting(n);
        if (!rec) {
            read = false;
            break;
        }
        const auto image = rec->encode();
        kept.insert(kept.end(), image.begin(), image.end());
    }
    if (!read || !core::replaceFileKeepingBackup(file, data.path(CourseSettingsBackupName), kept)) {
        result.outcome = SettingDelete::Outcome::Failed;
        data.courseSettings.open(file);
        return result;
    }
    data.courseSettings.open(file);

    for (const std::string& name : later) {
        const std::string path = data.path(name);
        const bool isOpen = data.tournamentOpen() && data.tournamentName() == name;
        const auto bytes = core::readWholeFile(path);
        // The settings file is already replaced here, so a tournament file that cannot be read or
        // written is noted in failed and the loop goes on with the others.
        if (!bytes || !core::replaceFile(path, renumbered(*bytes))) {
            result.failed.push_back(name);
            continue;
        }
        if (isOpen) data.reopenTournament();
    }
    if (data.tournamentOpen() && data.courseSettingNo() > number) data.setCourseSettingNo(data.courseSettingNo() - 1);
    result.outcome = SettingDelete::Outcome::Deleted;
    return result;
}

}  // namespace tournament
