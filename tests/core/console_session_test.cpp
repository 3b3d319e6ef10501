/*
 * Checks the console session the shell owns: the object pauseRouting returns stops the routing
 * timer while it lives and restarts it when it leaves scope, and each console kind has a
 * registered window that reports that same kind. Each test builds its own ShellFixture.
 */
#include <gtest/gtest.h>

#include "app/consoles.hpp"
#include "console/console_window.hpp"
#include "test_support.hpp"

namespace pw {
namespace {

TEST(ConsoleSessionTest, APauseHoldsTheRoutingTimerUntilItEnds) {
    test::ShellFixture f;
    ConsoleSession& session = f.shell->consoles();
    ASSERT_TRUE(f.shell->routingTimer().running());
    {
        const auto pause = session.pauseRouting();
        EXPECT_FALSE(f.shell->routingTimer().running());
        // A route learned now would change the tables under the ping: none is.
        f.store().write("ROA", "rip", "yes");
        f.store().write("ROA", "route", "stale");
        f.clock.advanceBy(4000);
        EXPECT_EQ(f.store().read("ROA", "route"), "stale");
    }
    EXPECT_TRUE(f.shell->routingTimer().running());
    // Once the pause has ended, 2000 ms is enough for a routing tick to replace the stale route.
    f.clock.advanceBy(2000);
    EXPECT_NE(f.store().read("ROA", "route"), "stale");
}

TEST(ConsoleSessionTest, EveryConsoleWindowIsRegisteredByItsKind) {
    test::ShellFixture f;
    ConsoleSession& session = f.shell->consoles();
    for (const auto kind : {ConsoleKind::Router, ConsoleKind::Switch, ConsoleKind::Host}) {
        ASSERT_TRUE(session.hasWindow(kind));
        EXPECT_EQ(session.window(kind).kind(), kind);
    }
}

}  // namespace
}  // namespace pw
