// The datagram rules shared by the receiver and the teacher's tool, and the
// outside names that become part of a path on the share.

#include <gtest/gtest.h>

#include "classroom/classroom_names.hpp"
#include "classroom/homework_protocol.hpp"

namespace pw {
namespace {

// The first digit counts the digits after it, and those digits hold one less than the number of
// data datagrams: "12" has one digit, 2, so 3; "215" has two, 15, so 16; "3007x" reads 007 as 7,
// so 8. Text after the counted digits is ignored. A first digit of 0 announces no digits and is
// refused, while "10" gives 0 + 1.
TEST(HomeworkProtocol, HeaderAnnouncesNPlusOneDataDatagrams) {
    struct Case {
        std::string_view header;
        std::optional<std::uint64_t> count;
    } cases[] = {
        {"12", 3},
        {"215", 16},
        {"10", 1},
        {"11 and the rest", 2},
        {"3007x", 8},
        {"9999999999", 1000000000},
        // Not a header: a letter among the digits, fewer digits than announced,
        // no digit count, zero digits, a blank first.
        {"1x", std::nullopt},
        {"312", std::nullopt},
        {"2", std::nullopt},
        {"0", std::nullopt},
        {"", std::nullopt},
        {"x12", std::nullopt},
        {" 12", std::nullopt},
        {"2-1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(announcedDataCount(c.header), c.count) << c.header;
}

TEST(HomeworkProtocol, HeaderForReadsBackAsItsCount) {
    for (std::uint64_t count : {1u, 2u, 10u, 11u, 8192u, 1000000u})
        EXPECT_EQ(announcedDataCount(headerFor(count)), count) << count;
    // headerFor writes count minus one with its digit count in front: 3 becomes 2 behind "1", 16
    // becomes 15 behind "2".
    EXPECT_EQ(headerFor(3), "12");
    EXPECT_EQ(headerFor(16), "215");
}

TEST(HomeworkProtocol, TextEndsAtTheFirstZeroByte) {
    // Only the text up to the first zero byte is compared with the control words, so "sendfend"
    // followed by a zero byte still reads as the end word.
    EXPECT_EQ(datagramText(std::string_view("sendfend\0xy", 11)), "sendfend");
    EXPECT_EQ(datagramText("abc"), "abc");
}

TEST(HomeworkProtocol, TransferFramesPiecesOfAtMost2048Bytes) {
    const std::string content(2048 * 2 + 5, 'x');
    const auto datagrams = transferDatagrams(content);
    // 4101 bytes split into 2048, 2048 and 5, framed by the start word, the header "12" for three
    // pieces and the end word: six datagrams in all.
    ASSERT_EQ(datagrams.size(), 6u);
    EXPECT_EQ(datagrams[0], "sendfile");
    EXPECT_EQ(datagrams[1], "12");
    EXPECT_EQ(datagrams[2].size(), 2048u);
    EXPECT_EQ(datagrams[4].size(), 5u);
    EXPECT_EQ(datagrams[5], "sendfend");
    EXPECT_TRUE(transferDatagrams("").empty());
}

TEST(HomeworkProtocol, NoPieceReadsAsAStartOrEndWord) {
    const std::string cases[] = {"sendfile", "sendfend", std::string("sendfend\0tail", 13),
                                 std::string(2048, 'a') + "sendfile"};
    for (const auto& content : cases) {
        const auto datagrams = transferDatagrams(content);
        std::string joined;
        for (std::size_t i = 2; i + 1 < datagrams.size(); ++i) {
            const auto text = datagramText(datagrams[i]);
            EXPECT_NE(text, "sendfile");
            EXPECT_NE(text, "sendfend");
            joined += datagrams[i];
        }
        // Each content here would give a piece reading as a control word if sent whole or cut only
        // at 2048 bytes, yet the pieces must join back to it exactly and the header must count
        // them.
        EXPECT_EQ(joined, content);
        EXPECT_EQ(announcedDataCount(datagrams[1]), datagrams.size() - 3);
    }
}

TEST(ClassroomNames, ServerNameIsAHostNameWithAnOptionalPort) {
    struct Case {
        std::string_view name;
        bool ok;
    } cases[] = {
        {"classroom-1", true},
        {"teacher.school.example", true},
        {"10.65.1.1", true},
        {"127.0.0.1:4450", true},
        {"host:65535", true},
        {"", false},
        {"..", false},
        {".", false},
        {"a..b", false},
        {".host", false},
        {"host.", false},
        {"a/b", false},
        {"a\\b", false},
        {"class room", false},
        {"host:", false},
        {"host:0", false},
        {"host:65536", false},
        {"host:44a", false},
        {"host:1:2", false},
        {":445", false},
        {"ho\tst", false},
        {"主机", false},
        {std::string_view("a\0b", 3), false},
    };
    // Dotted labels with an optional port from 1 to 65535 pass; empty labels, path separators,
    // blanks, control bytes, non-ASCII letters and a port that is empty, zero, too large,
    // non-decimal or doubled are refused.
    for (const auto& c : cases) EXPECT_EQ(isServerName(c.name), c.ok) << c.name;
}

TEST(ClassroomNames, StudentNameMustNotLeaveTheShareFolder) {
    struct Case {
        std::string_view name;
        bool ok;
    } cases[] = {
        {"Li", true},
        {"李明", true},
        {"Li Ming", true},
        {"a.b", true},
        {"", false},
        {"..", false},
        {"a..b", false},
        {"../x", false},
        {"a/b", false},
        {"a\\b", false},
        {"a\tb", false},
        {"a\nb", false},
        {"a\x7f"
         "b",
         false},
    };
    // studentNameFault reports a fault, so an accepted name has none; blanks, non-ASCII letters
    // and a single dot are allowed, while "..", either slash and control characters are not.
    for (const auto& c : cases) EXPECT_EQ(!studentNameFault(c.name), c.ok) << c.name;
}

TEST(ClassroomNames, LastPartOfTheAddress) {
    struct Case {
        std::string_view address;
        std::string_view last;
    } cases[] = {
        {"192.168.1.23", "23"}, {"10.65.1.7", "7"}, {"10.0.0.254", "254"},
        {"1.2.3.4", "4"},       {"7", "7"},         {"", ""},
    };
    // The text after the last dot is returned; without a dot the whole string is, so an empty
    // address gives an empty string.
    for (const auto& c : cases) EXPECT_EQ(addressLastPart(c.address), c.last) << c.address;
}

}  // namespace
}  // namespace pw
