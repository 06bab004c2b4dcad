// A club that keeps the USGA or RCGA rulings writes the very bytes it wrote before the World
// Handicap System was added: a sample club's members get the same postings here as they got from
// the program before that change, whose resulting member files are kept in tests/club/data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/Posting.h"
#include "core/Dates.h"
#include "core/RecordFile.h"

namespace {

std::string dataFile(const char* name) { return std::string(FAIRLOW_SOURCE_DIR) + "/tests/club/data/" + name; }

// Every sample member gets an 18-hole round (every third one a tournament round), a nine-hole
// round, a held nine and the nine that pairs with it, under one rule set.
std::vector<std::uint8_t> postedSequence(const std::vector<std::uint8_t>& membersFile, const core::CourseRecord& home,
                                         handicap::Rules rules) {
    constexpr core::Date today{2026, 12, 13};
    std::vector<std::uint8_t> out;
    for (std::size_t at = 0; at + core::MemberRecord::RecordSize <= membersFile.size();
         at += core::MemberRecord::RecordSize) {
        core::MemberRecord m = core::MemberRecord::decode(membersFile.data() + at);
        club::EnteredRound r;
        r.ratings.front = {35.3, 121};
        r.ratings.back = {36.4, 127};
        r.ratings.other = {34.9, 118};
        r.date = "12-01-26";
        r.courseRecord = 1;
        r.courseId = "HOM";
        r.puttsShown = true;
        r.putts = 31;
        r.part = club::CoursePart::Eighteen;
        r.total = 80 + static_cast<int>(at / core::MemberRecord::RecordSize) % 17;
        r.tournament = (at / core::MemberRecord::RecordSize) % 3 == 0;
        m = club::postRound(m, r, home, rules, today).member;
        r.tournament = false;
        r.part = club::CoursePart::Front;
        r.holes = {4, 5, 3, 6, 4, 5, 4, 9, 5};
        r.total = 43;
        r.nineHole = true;
        r.date = "12-05-26";
        m = club::postRound(m, r, home, rules, today).member;
        r.nineHole = false;
        r.date = "12-08-26";
        m = club::postRound(m, r, home, rules, today).member;
        r.part = club::CoursePart::Back;
        r.total = 46;
        m = club::postRound(m, r, home, rules, today).member;
        const auto image = m.encode();
        out.insert(out.end(), image.begin(), image.end());
    }
    return out;
}

}  // namespace

TEST(OlderRuleSets, PostingsGiveTheBytesTheyGaveBefore) {
    const auto members = core::readWholeFile(dataFile("sample_members.txt"));
    const auto courses = core::readWholeFile(dataFile("sample_courses.txt"));
    ASSERT_TRUE(members && courses && courses->size() >= core::CourseRecord::RecordSize);
    const core::CourseRecord home = core::CourseRecord::decode(courses->data());
    struct Case {
        handicap::Rules rules;
        const char* expected;
    };
    for (const Case c : {Case{handicap::Rules::Usga, "usga_posted.txt"}, Case{handicap::Rules::Rcga, "rcga_posted.txt"}}) {
        const auto expected = core::readWholeFile(dataFile(c.expected));
        ASSERT_TRUE(expected) << c.expected;
        const auto posted = postedSequence(*members, home, c.rules);
        ASSERT_EQ(posted.size(), expected->size()) << c.expected;
        for (std::size_t i = 0; i < posted.size(); ++i)
            ASSERT_EQ(posted[i], (*expected)[i]) << c.expected << ": member " << i / core::MemberRecord::RecordSize + 1
                                                 << ", offset " << i % core::MemberRecord::RecordSize;
    }
}
