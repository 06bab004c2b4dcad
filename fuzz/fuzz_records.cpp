// Every record reader over any bytes: each record type decodes them and writes back the very
// bytes it read, and everything the screens compute from a member record (with a course record
// made of the bytes that follow) runs without undefined behaviour. The index file readers take
// the same bytes as an index image.
#include <cstdint>
#include <cstdlib>

#include "core/CourseIndex.h"
#include "core/CourseRecord.h"
#include "core/MemberIndex.h"
#include "core/SettingsRecord.h"
#include "core/TeeTimeRecord.h"
#include "support/DamageProbe.h"

using namespace testing_support;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!carriesBytesThrough<core::MemberRecord>(data, size) || !carriesBytesThrough<core::CourseRecord>(data, size) ||
        !carriesBytesThrough<core::SettingsRecord>(data, size) || !carriesBytesThrough<core::TeeTimeRecord>(data, size) ||
        !carriesBytesThrough<core::RestrictedTimeRecord>(data, size))
        std::abort();

    const auto member = decodeAny<core::MemberRecord>(data, size);
    const std::size_t rest = size > core::MemberRecord::RecordSize ? core::MemberRecord::RecordSize : size;
    const auto course = decodeAny<core::CourseRecord>(data + rest, size - rest);
    const auto settings = decodeAny<core::SettingsRecord>(data, size);
    readEveryWay(member, course, settings);

    const Bytes image(data, data + (size < 4096 ? size : 4096));
    const int count = size > 0 ? data[0] % 64 : 0;
    (void)core::MemberIndexes::usableNumberEntries(core::MemberIndexes::numberEntriesFrom(image), count);
    (void)core::MemberIndexes::usableNameEntries(core::MemberIndexes::nameEntriesFrom(image), count);
    (void)core::TeeTimeIndex::usable(core::TeeTimeIndex::entriesFrom(image), count);
    return 0;
}
