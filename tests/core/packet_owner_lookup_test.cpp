#include <gtest/gtest.h>

#include "packet/owner_lookup.hpp"
#include "routing_lab_support.hpp"

namespace pw {
namespace {

TEST(Searchjk, FirstOwnerInLetterThenKeyOrder) {
    test::NetLab lab;
    lab.host("PCB", "10.0.0.5 255.0.0.0");
    lab.host("PCD", "10.0.0.5 255.255.0.0");  // same address, later letter
    lab.set("SWB", "SWB ip", "10.0.0.6 255.0.0.0");
    lab.host("PCC", "10.0.0.6 255.0.0.0");  // letter B before letter C
    lab.set("SWE", "SWE ip", "10.0.0.7 255.0.0.0");
    lab.host("PCE", "10.0.0.7 255.0.0.0");  // a host before the switch of its letter
    lab.address("ROA", "s1", "10.0.0.8 255.0.0.0");
    lab.address("ROA", "f0a", "10.0.0.8 255.255.0.0");  // primaries before subinterfaces
    lab.address("ROB", "f1a", "10.0.0.9 255.255.255.0");
    lab.address("ROC", "s0a", "10.0.0.10 255.0.0.0");
    lab.address("ROC", "f0b", "10.0.0.10 255.255.0.0");  // "a" slots before "b" slots
    lab.address("ROD", "s1b", "10.0.0.11 255.0.0.0");
    const struct {
        const char* address;
        const char* owner;
        const char* ownerAddress;
    } cases[] = {
        {"10.0.0.5", "PCB", "10.0.0.5 255.0.0.0"},
        {"10.0.0.6", "SWB", "10.0.0.6 255.0.0.0"},
        {"10.0.0.7", "PCE", "10.0.0.7 255.0.0.0"},
        {"10.0.0.8", "ROAs1", "10.0.0.8 255.0.0.0"},
        {"10.0.0.9", "ROBf1", "10.0.0.9 255.255.255.0"},  // a subinterface names its port
        {"10.0.0.10", "ROCs0", "10.0.0.10 255.0.0.0"},
        {"10.0.0.11", "RODs1", "10.0.0.11 255.0.0.0"},
        {"10.0.0.5 ", "", ""},  // trailing blank: compared as text, never matches
        {"10.0.0.99", "", ""},
        {"", "PCA", ""},  // an empty query meets the first key without an address
    };
    for (const auto& c : cases) {
        const OwnerLookup found = searchjk(lab.store, c.address);
        EXPECT_EQ(found.owner, c.owner) << "'" << c.address << "'";
        EXPECT_EQ(found.ownerAddress, c.ownerAddress) << "'" << c.address << "'";
    }
    lab.host("PCA", "10.0.0.1 255.0.0.0");
    EXPECT_EQ(searchjk(lab.store, "").owner, "SWA");
}

}  // namespace
}  // namespace pw
