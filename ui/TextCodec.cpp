#include "ui/TextCodec.h"

#include <algorithm>
#include <array>

namespace ui {

namespace {
// 0x80-0x9F of Windows-1252; 0 marks the five codes it leaves undefined.
constexpr std::array<char16_t, 32> kHigh{
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
}  // namespace

QString fromRecord(std::string_view bytes) {
    // Most record text has no NUL and nothing in 0x80-0x9F, where alone Windows-1252 differs from
    // Latin-1: such text converts in one step (long pick lists convert thousands of lines).
    const bool latin1 = std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b == 0 || (b >= 0x80 && b <= 0x9F);
    });
    if (latin1) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        if (b == 0) continue;  // a fresh settings record holds NULs: show nothing for them
        char16_t u = (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0) ? kHigh[b - 0x80] : char16_t(b);
        out.append(QChar(u));
    }
    return out;
}

std::string toRecord(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar qc : text) {
        char16_t u = qc.unicode();
        // The five codes Windows-1252 leaves undefined come back as the C1 controls they were read as.
        const bool undefinedCode = u >= 0x80 && u <= 0x9F && kHigh[u - 0x80] == 0;
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || undefinedCode) {
            out += static_cast<char>(u);
            continue;
        }
        char mapped = '?';
        for (std::size_t i = 0; i < kHigh.size(); ++i)
            if (kHigh[i] == u && u != 0) mapped = static_cast<char>(0x80 + i);
        out += mapped;
    }
    return out;
}

QString fromRecordTrimmed(std::string_view bytes) { return fromRecord(bytes).trimmed(); }

}  // namespace ui
