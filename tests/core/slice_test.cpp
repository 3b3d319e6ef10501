/*
 * Checks that the text helpers give defined answers instead of failing. A missing delimiter or an
 * out-of-range position yields an empty string, '\0' or npos, and counts that run past the end are
 * clipped. parseInt accepts only a whole signed decimal that fits. barEntries splits on bars and
 * drops any text after the last bar.
 */
#include <gtest/gtest.h>

#include "text/slice.hpp"

namespace pw::text {
namespace {

struct SliceCase {
    const char* what;
    std::string got;
    std::string expected;
};

// mid at a start equal to the length, or beyond it, gives "". A count past the end is clipped, so
// mid("abc", 1, 99) is "bc".
TEST(Slice, DefinedAnswersForMissingAndOutOfRange) {
    const SliceCase cases[] = {
        {"before present", before("10.1.1.1 255.0.0.0", " "), "10.1.1.1"},
        {"before absent", before("abc", "|"), ""},
        {"after present", after("ROAf0 ip", " "), "ip"},
        {"after absent", after("abc", "|"), ""},
        {"after at end", after("abc|", "|"), ""},
        {"beforeLast", beforeLast("a|b|c", "|"), "a|b"},
        {"afterLast", afterLast("a|b|c", "|"), "c"},
        {"afterLast absent", afterLast("abc", "|"), ""},
        {"mid inside", mid("SWAf3", 3, 2), "f3"},
        {"mid past end", mid("abc", 7, 2), ""},
        {"mid at end", mid("abc", 3, 2), ""},
        {"mid overlong", mid("abc", 1, 99), "bc"},
        {"left overlong", left("ab", 5), "ab"},
        {"right overlong", right("ab", 5), "ab"},
        {"right", right("SWBf1f", 1), "f"},
        {"dropLast", dropLast("SWBf1f", 1), "SWBf1"},
        {"dropLast overlong", dropLast("ab", 3), ""},
        {"trim", trim("  a b \r\n"), "a b"},
        {"trim blank", trim("   "), ""},
        {"lower", toLowerAscii("ROf"), "rof"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(Slice, CharactersAndSearches) {
    EXPECT_EQ(at("ROAs0", 3), 's');
    // Index 3 is one past "ROA", so at returns '\0' there rather than reading out of range.
    EXPECT_EQ(at("ROA", 3), '\0');
    EXPECT_EQ(find("abcabc", "c", 3), 5u);
    EXPECT_EQ(find("abc", "c", 9), npos);
    EXPECT_TRUE(equalsIgnoreCase("ROf", "ROF"));
    EXPECT_FALSE(equalsIgnoreCase("RO", "ROF"));
}

TEST(Slice, ParseIntAcceptsOnlyWholeDecimals) {
    EXPECT_EQ(parseInt("48"), 48);
    EXPECT_EQ(parseInt("-12"), -12);
    // Leading or trailing blanks, trailing letters, a fraction, an empty string and a value too
    // large for the result type all give no value.
    for (const char* bad : {"", " 4", "4 ", "4a", "x", "1.5", "99999999999999999999"}) {
        EXPECT_FALSE(parseInt(bad).has_value()) << bad;
    }
}

TEST(Slice, BarEntriesIgnoreTextAfterTheLastBar) {
    EXPECT_EQ(barEntries("10|20|"), (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(barEntries("10|20|tail"), (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(barEntries(""), std::vector<std::string>{});
    EXPECT_EQ(barEntries("no bar"), std::vector<std::string>{});
    // A lone bar is one empty entry, while "" and "no bar" give no entries.
    EXPECT_EQ(barEntries("|"), std::vector<std::string>{""});
}

}  // namespace
}  // namespace pw::text
