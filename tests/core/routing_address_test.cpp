/*
 * Checks three address helpers: netid masks each address octet with its mask octet, js accepts one
 * to three decimal digits only, and ltodelf removes a single trailing lower-case "f" mark.
 */
#include <gtest/gtest.h>

#include "routing/address.hpp"

namespace pw {
namespace {

// 300 AND 255 gives 44. A four-digit octet fails and adds nothing, so "1000.1.1.1" leaves 1&255,
// 1&255 and 1&0 as "1.1.0". A missing mask or a failing fourth octet gives an empty result.
TEST(Netid, NetworkOfAnAddressValue) {
    const struct {
        const char* value;
        const char* expected;
    } cases[] = {
        {"10.1.2.3 255.255.0.0", "10.1.0.0"},
        {"192.168.1.77 255.255.255.192", "192.168.1.64"},
        {"172.16.5.9 255.255.255.0 secondary", "172.16.5.0"},
        {"010.1.1.1 255.0.0.0", "10.0.0.0"},        // leading zeros read as decimal
        {"300.1.1.1 255.255.255.255", "44.1.1.1"},  // octets are not range-tested
        {"1000.1.1.1 255.255.255.0", "1.1.0"},      // a failing octet adds nothing
        {"10.x.1.1 255.255.255.0", "10.1.0"},
        {"10.1.1.1", ""},                // no mask
        {"10.1.1.1 255.255.255.a", ""},  // the fourth octet fails
        {"10.1.1.1 ", ""},
        {"", ""},
        {"0.0.0.0 0.0.0.0 10.1.1.2", "0.0.0.0"},  // a default route entry
    };
    for (const auto& c : cases) EXPECT_EQ(netid(c.value), c.expected) << c.value;
}

TEST(Js, OneToThreeDecimalDigits) {
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"7", true},     {"42", true},  {"255", true},  {"999", true}, {"007", true}, {"", false},
        {"1234", false}, {"-1", false}, {"1.2", false}, {" 7", false}, {"7 ", false}, {"a", false},
    };
    for (const auto& c : cases) EXPECT_EQ(js(c.text), c.expected) << "'" << c.text << "'";
}

// Only one mark goes per call: "SWAf3ff" keeps one "f", and a name ending in a digit is unchanged.
TEST(Ltodelf, RemovesOneTrailingMark) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"ROBs0f", "ROBs0"},   {"SWAf3", "SWAf3"}, {"ROAf0f", "ROAf0"},
        {"SWAf3ff", "SWAf3f"}, {"", ""},           {"PCAF", "PCAF"},  // only the lower-case mark
    };
    for (const auto& c : cases) EXPECT_EQ(ltodelf(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace pw
