#include <gtest/gtest.h>

#include "routing/switch_links.hpp"
#include "test_support.hpp"

namespace pw {
namespace {

// SWA f1 to a router (end clicked first on SWA: the far value carries the
// mark), f3 trunked to SWB f2, f8 to a host in VLAN 10; the other ports bare.
class SwitchLinksTest : public ::testing::Test {
  protected:
    SwitchLinksTest() {
        ConfigStore& s = fixture.store();
        s.write("SWA", "SWAf1 to", "ROAf0f");
        s.write("SWA", "SWAf3 to", "SWBf2");
        s.write("SWA", "SWAf3 trunk", "yes");
        s.write("SWB", "SWBf2 trunk", "yes");
        s.write("SWA", "SWAf8 to", "PCA");
        s.write("SWA", "SWAf8", "10");
        s.write("PCA", "PCA", "10");
        s.write("SWA", "SWAf5 to", "");  // a released cable
    }
    test::ShellFixture fixture;
};

TEST_F(SwitchLinksTest, CabledPortsInPortOrderWithoutTheMark) {
    const auto links = cabledPorts(fixture.store(), "SWA");
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].port, "SWAf1");
    EXPECT_EQ(links[0].far, "ROAf0");
    EXPECT_EQ(links[0].farDevice(), "ROA");
    EXPECT_EQ(links[1].far, "SWBf2");
    EXPECT_EQ(links[2].far, "PCA");
    EXPECT_TRUE(cabledPorts(fixture.store(), "SWC").empty());
}

TEST_F(SwitchLinksTest, LinkedInTheVlanOrTrunkedNeedsBothEnds) {
    const auto links = cabledPorts(fixture.store(), "SWA");
    const LinkVlans router = linkVlans(fixture.store(), links[0]);
    const LinkVlans trunk = linkVlans(fixture.store(), links[1]);
    const LinkVlans host = linkVlans(fixture.store(), links[2]);
    EXPECT_TRUE(router.inVlan(""));  // both ends in the default VLAN
    EXPECT_FALSE(router.trunked());
    EXPECT_TRUE(trunk.trunked());
    EXPECT_TRUE(trunk.inVlanOrTrunked("10"));
    EXPECT_TRUE(host.inVlan("10"));
    EXPECT_FALSE(host.inVlanOrTrunked("20"));

    fixture.store().write("SWB", "SWBf2 trunk", "no");
    EXPECT_FALSE(linkVlans(fixture.store(), links[1]).trunked());
}

}  // namespace
}  // namespace pw
