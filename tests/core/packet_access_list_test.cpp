/*
 * Checks access(), which takes a source, a destination and an access group, and answers whether
 * the packet is denied. The group is a number, an "@", then entries that each end with "|". It
 * also checks the wildcard helper WildtoMask and the destination helper destin.
 */
#include <gtest/gtest.h>

#include "packet/access_list.hpp"

namespace pw {
namespace {

// Entries are tried in order and the first whose addresses match decides. When none matches the
// packet passes, as the 7@ row shows. The last rows show that an entry not closed by a bar is
// never read, and that an empty group denies nothing.
TEST(Access, FirstMatchingEntryDecides) {
    const struct {
        const char* group;
        const char* source;
        const char* destination;
        bool denied;
    } cases[] = {
        // Standard entries: a host, a network with its wildcard, any.
        {"4@permit 10.8.1.1|deny 10.8.1.0 0.0.0.255|permit any|", "10.8.1.1", "1.1.1.1", false},
        {"4@permit 10.8.1.1|deny 10.8.1.0 0.0.0.255|permit any|", "10.8.1.7", "1.1.1.1", true},
        {"4@permit 10.8.1.1|deny 10.8.1.0 0.0.0.255|permit any|", "10.9.0.1", "1.1.1.1", false},
        {"4@deny 10.8.1.0 0.0.0.255|permit 10.8.1.1|", "10.8.1.1", "1.1.1.1", true},
        // Every entry starts from the wildcard 0.0.0.0: the second tests one host.
        {"6@permit 10.8.2.0 0.0.0.255|deny 10.8.1.1|", "10.8.1.5", "1.1.1.1", false},
        {"6@permit 10.8.2.0 0.0.0.255|deny 10.8.1.1|", "10.8.1.1", "1.1.1.1", true},
        // No implicit deny at the end.
        {"7@permit 10.1.1.1|", "10.2.2.2", "1.1.1.1", false},
        {"8@deny 0.0.0.0|", "172.16.9.9", "1.1.1.1", true},  // 0.0.0.0 is any source
        // Extended entries: the protocol and what follows the destination are read past.
        {"101@deny icmp any 10.64.0.2 0.0.0.0 echo|permit ip any any|", "1.2.3.4", "10.64.0.2",
         true},
        {"101@deny icmp any 10.64.0.2 0.0.0.0 echo|permit ip any any|", "1.2.3.4", "10.64.0.3",
         false},
        {"102@deny ip any 10.64.0.2|", "1.2.3.4", "99.9.9.9",
         true},  // bare last word: no destination
        {"103@deny tcp 10.1.1.0 0.0.0.255 10.2.0.0 0.0.255.255 eq 80|", "10.1.1.9", "10.2.3.4",
         true},
        {"103@deny tcp 10.1.1.0 0.0.0.255 10.2.0.0 0.0.255.255 eq 80|", "10.1.2.9", "10.2.3.4",
         false},
        {"103@deny tcp 10.1.1.0 0.0.0.255 10.2.0.0 0.0.255.255 eq 80|", "10.1.1.9", "10.3.0.1",
         false},
        // Odd values: no "@", an unknown action, nothing after the last bar.
        {"deny any|", "1.1.1.1", "2.2.2.2", true},
        {"10@remark any|deny any|", "1.1.1.1", "2.2.2.2", true},
        {"10@remark any|", "1.1.1.1", "2.2.2.2", false},
        {"11@deny any", "1.1.1.1", "2.2.2.2", false},
        {"", "1.1.1.1", "2.2.2.2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(access(c.source, c.destination, c.group), c.denied)
            << c.group << " from " << c.source << " to " << c.destination;
}

TEST(Access, TracesTheLastEntryExamined) {
    std::string trace = "untouched";
    access("10.8.1.7", "10.9.9.9", "4@permit 10.8.1.1|deny 10.8.1.0 0.0.0.255|permit any|", &trace);
    EXPECT_EQ(trace,
              "源ip:10.8.1.7  源控制ip:10.8.1.0 swild:0.0.0.255   目的ip:10.9.9.9  目的控制ip:  "
              "dwild:0.0.0.0");
    access("1.1.1.1", "10.64.0.2", "101@deny icmp any 10.64.0.2 0.0.0.0 echo|", &trace);
    EXPECT_EQ(trace,
              "源ip:1.1.1.1  源控制ip:any swild:0.0.0.0   目的ip:10.64.0.2  目的控制ip:10.64.0.2  "
              "dwild:0.0.0.0");
    trace = "untouched";
    // A group with no entries examines nothing, so the trace keeps its earlier value.
    access("1.1.1.1", "2.2.2.2", "4@", &trace);
    EXPECT_EQ(trace, "untouched");
}

TEST(WildtoMask, InvertsEachOctet) {
    const struct {
        const char* wildcard;
        const char* mask;
    } cases[] = {
        {"0.0.0.255", "255.255.255.0"},   {"0.0.0.0", "255.255.255.255"},
        {"0.0.255.255", "255.255.0.0"},   {"0.0.x.255", "255.255.0"},
        {"300.0.0.0", "467.255.255.255"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WildtoMask(c.wildcard), c.mask) << c.wildcard;
}

TEST(Destin, CoversTheDestination) {
    EXPECT_TRUE(destin("any", "10.1.1.1", "255.255.255.255"));
    EXPECT_TRUE(destin("0.0.0.0", "10.1.1.1", "255.255.255.255"));
    EXPECT_TRUE(destin("10.1.1.1", "10.1.1.1", "255.255.255.255"));
    EXPECT_TRUE(destin("10.64.0.0", "10.64.3.3", "255.255.0.0"));
    EXPECT_FALSE(destin("10.64.0.0", "10.65.0.1", "255.255.0.0"));
    EXPECT_FALSE(destin("10.64.0.2", "10.64.0.3", "255.255.255.255"));
}

}  // namespace
}  // namespace pw
