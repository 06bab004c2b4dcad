#include "club/TeeTimeBook.h"

#include <cstring>

#include "core/FolderLock.h"
#include "core/RecordFile.h"
#include "core/SafeFile.h"

namespace club {

namespace {
std::int32_t int32At(const std::uint8_t* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                     (static_cast<std::uint32_t>(p[2]) << 16) |
                                     (static_cast<std::uint32_t>(p[3]) << 24));
}

constexpr std::size_t TeeDateOffset = 4;
constexpr std::size_t TournDateOffset = 16;
}  // namespace

void TeeTimeBook::refresh() {
    data_.teeTimes.close();
    data_.teeTimes.open(data_.dataPath(core::TeeTimesFileName));
    const int count = data_.teeTimes.count();
    const auto bytes = core::readWholeFile(data_.dataPath(core::TeeIndexFileName)).value_or(std::vector<std::uint8_t>{});
    if (bytes.size() == static_cast<std::size_t>(count) * core::TeeTimeIndex::EntrySize)
        data_.teeTimeIndex.entries = core::TeeTimeIndex::entriesFrom(bytes);
    else
        data_.teeTimeIndex.rebuild(data_.teeTimes);
}

bool TeeTimeBook::writeIndexFile() {
    return core::replaceFile(data_.dataPath(core::TeeIndexFileName), data_.teeTimeIndex.fileImage());
}

int tournamentSlotAt(const core::RestrictedTimeRecord& day, int t) {
    for (std::size_t i = 0; i < day.TournStart.size(); ++i)
        if (day.TournStart[i] > 0 && day.TournStart[i] <= t && t < day.TournEnd[i]) return static_cast<int>(i);
    return -1;
}

AppendResult TeeTimeBook::append(const core::TeeTimeRecord& record, bool checkTime) {
    core::FolderLock lock(data_.dataPath(""));
    refresh();
    if (checkTime) {
        for (const DayBooking& b : day(record.TeeDate))
            if (b.active() && b.record.TeeTime == record.TeeTime) return {AppendOutcome::TimeReserved, 0};
    }
    const int number = data_.teeTimes.append(record);
    if (number == 0) return {AppendOutcome::Failed, 0};
    // The index is taken from the refreshed file, so every computer's booking stays in it.
    data_.teeTimeIndex.entries.push_back({static_cast<std::int16_t>(number), record.TeeDate});
    data_.teeTimeIndex.sort();
    // A failed index write leaves index.txt one element short, which the next refresh or start-up rebuilds.
    writeIndexFile();
    return {AppendOutcome::Appended, number};
}

bool TeeTimeBook::update(int recordNo, const core::TeeTimeRecord& record) {
    if (recordNo < 1 || recordNo > data_.teeTimes.count()) return false;
    return data_.teeTimes.write(recordNo, record);
}

std::vector<DayBooking> TeeTimeBook::day(std::int32_t dateKey) const {
    std::vector<DayBooking> out;
    for (const auto& e : data_.teeTimeIndex.entries) {
        if (e.dateKey != dateKey || dateKey == 0) continue;
        auto rec = data_.teeTimes.read(e.recordNo);
        if (rec) out.push_back({e.recordNo, *rec});
    }
    return out;
}

std::optional<RestrictedDay> TeeTimeBook::restrictedDay(std::int32_t dateKey) const {
    if (dateKey == 0) return std::nullopt;
    std::optional<RestrictedDay> found;
    data_.restrictedTimes.forEachImage([&](int n, const std::uint8_t* image) {
        if (found || int32At(image + TournDateOffset) != dateKey) return;
        found = RestrictedDay{n, core::RestrictedTimeRecord::decode(image)};
    });
    return found;
}

bool confirmPurge(core::Prompts& prompts, OldTimesKind kind) {
    using core::PromptAnswer;
    using core::PromptButtons;
    if (prompts.ask(PurgeSharingQuestion, PromptButtons::OkCancel, core::PromptIcon::Critical, "Attention") !=
        PromptAnswer::Ok)
        return false;
    // The question that removes the records starts on Cancel: Enter alone removes nothing.
    const char* question = kind == OldTimesKind::TeeTimes ? PurgeTeeTimesQuestion : PurgeReservedQuestion;
    return prompts.ask(question, PromptButtons::OkCancel, core::PromptIcon::Exclamation, "Attention!",
                       core::PromptDefault::Second) == PromptAnswer::Ok;
}

namespace {
template <typename Rec>
OldTimesPurge purgeFile(core::ClubData& data, core::RecordFile<Rec>& file, const char* name, const char* backupName,
                      std::size_t dateOffset, std::int32_t cutoff, std::vector<std::int32_t>& keptKeys) {
    OldTimesPurge result;
    const std::string path = data.dataPath(name);
    // The file as it is now, not as this program opened it: a purge by another computer has replaced it.
    file.close();
    file.open(path);
    std::vector<std::uint8_t> kept;
    file.forEachImage([&](int, const std::uint8_t* image) {
        const std::int32_t key = int32At(image + dateOffset);
        if (key > cutoff) {
            kept.insert(kept.end(), image, image + Rec::RecordSize);
            keptKeys.push_back(key);
            ++result.kept;
        } else {
            ++result.dropped;
        }
    });
    result.done = core::replaceFileKeepingBackup(path, data.dataPath(backupName), kept);
    // A rename gives the name a new file: reopen it either way, so the program works on what is there.
    file.close();
    file.open(path);
    return result;
}
}  // namespace

OldTimesPurge purgeOldRecords(core::ClubData& data, OldTimesKind kind, const core::Date& today) {
    core::FolderLock lock(data.dataPath(""));
    const std::int32_t cutoff = purgeCutoff(today);
    std::vector<std::int32_t> keys;
    if (kind == OldTimesKind::ReservedTimes)
        return purgeFile(data, data.restrictedTimes, core::RestrictedFileName, "rtimes.bak", TournDateOffset, cutoff,
                         keys);
    OldTimesPurge result =
        purgeFile(data, data.teeTimes, core::TeeTimesFileName, "ttimes.bak", TeeDateOffset, cutoff, keys);
    if (!result.done) {
        // The old file is still in place: so is its index.
        TeeTimeBook(data).refresh();
        return result;
    }
    auto& index = data.teeTimeIndex;
    index.entries.clear();
    for (std::size_t i = 0; i < keys.size(); ++i) index.entries.push_back({static_cast<std::int16_t>(i + 1), keys[i]});
    index.sort();
    // Written even when nothing was kept, so that index.txt never lists records that are gone.
    // Should this write fail, the element count no longer matches and the index is rebuilt on reading.
    TeeTimeBook(data).writeIndexFile();
    return result;
}

}  // namespace club
