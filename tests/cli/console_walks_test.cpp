// What the desktop draws after a ping: the main shell's view hears of every
// walk a console makes, and the way grading::pingWay gives for it answers as
// the console did. Then the same agreement on the labs the lab-script suites
// build, sampled: pingWay reaches where the console's ping answers yes, and
// stops with the very reason a failed `check ping` gives.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "app/consoles.hpp"
#include "cli_support.hpp"
#include "console/console_window.hpp"
#include "grading/ping_check.hpp"
#include "walk_both_ways.hpp"

namespace pw::cli {
namespace {

// A view that keeps what it is told and the way pingWay gives at that moment.
class WalkSpy : public ShellView {
  public:
    explicit WalkSpy(MainShell& shell) : shell_(shell) { shell_.setView(this); }
    ~WalkSpy() override { shell_.setView(nullptr); }
    WalkSpy(const WalkSpy&) = delete;
    WalkSpy& operator=(const WalkSpy&) = delete;

    void consoleWalked(const ConsoleWalk& walk) override {
        walks.push_back(walk);
        ways.push_back(grading::pingWay(shell_.store(), walk.source, walk.destination));
    }
    void commandExecuted() override { ++commands; }
    void routingTicked() override { ++ticks; }

    std::vector<ConsoleWalk> walks;
    std::vector<grading::PingWay> ways;
    int commands = 0;
    int ticks = 0;

  private:
    MainShell& shell_;
};

std::string consoleText(LabRunner& runner, ConsoleKind kind) {
    return runner.shell().consoles().window(kind).textBox().text();
}

TEST(ConsoleWalks, TheViewHearsOfEveryPingWithItsSourceAndTarget) {
    const char* const kSwitchAddress =
        "dblclick SWA\nline enable\nline\nline conf t\nline interface vlan 1\n"
        "line ip address 192.168.1.10 255.255.255.0\nkey Ctrl+Z\n";
    const struct {
        const char* what;
        const char* lab;
        const char* before;  // script lines that open the console and get to its prompt
        const char* ping;    // the line typed
        ConsoleKind console;
        PingSource source;
        const char* destination;
        bool reached;
        const char* answer;  // what the console prints for it
    } cases[] = {
        {"router, three routers away",
         "route3b",
         "dblclick ROB\nline enable\nline\nwait 2000\n",
         "line ping 10.1.5.2",
         ConsoleKind::Router,
         {PingSourceKind::Router, "ROB"},
         "10.1.5.2",
         true,
         "Success rate is 100 percent"},
        {"host, no route before the tick",
         "route3b",
         "dblclick PCA\nline root\nline pearl\n",
         "line ping 10.1.5.2",
         ConsoleKind::Host,
         {PingSourceKind::Host, "PCA"},
         "10.1.5.2",
         false,
         "Destination Host Unreachable"},
        {"switch with a management address",
         "switch2",
         kSwitchAddress,
         "line ping 192.168.1.3",
         ConsoleKind::Switch,
         {PingSourceKind::Switch, "SWA"},
         "192.168.1.3",
         true,
         "Success rate is 100 percent"},
        {"switch to an address nobody owns",
         "switch2",
         kSwitchAddress,
         "line ping 192.168.1.99",
         ConsoleKind::Switch,
         {PingSourceKind::Switch, "SWA"},
         "192.168.1.99",
         false,
         "Success rate is 0 percent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::RunnerInFolder folder;
        LabRunner& runner = folder.runner();
        folder.run(std::string("menu N3 labs/") + c.lab + "\n" + c.before);
        WalkSpy spy(runner.shell());
        runner.runLine(c.ping);
        ASSERT_EQ(spy.walks.size(), 1u);
        EXPECT_EQ(spy.walks[0].source.kind, c.source.kind);
        EXPECT_EQ(spy.walks[0].source.device, c.source.device);
        EXPECT_EQ(spy.walks[0].destination, c.destination);
        EXPECT_EQ(spy.ways[0].reached, c.reached) << spy.ways[0].reason;
        EXPECT_NE(consoleText(runner, c.console).find(c.answer), std::string::npos);
        ASSERT_FALSE(spy.ways[0].steps.empty());
        EXPECT_EQ(spy.ways[0].steps.front().device, c.source.device);
        EXPECT_GE(spy.commands, 1) << "the ping is a command";
    }
}

TEST(ConsoleWalks, CommandsAndTicksAreToldOnlyWalksAreWalks) {
    test::RunnerInFolder folder;
    LabRunner& runner = folder.runner();
    folder.run("menu N3 labs/route3b\ndblclick ROB\nline enable\nline\n");
    WalkSpy spy(runner.shell());
    runner.runLine("line show ip route");
    runner.runLine("line conf t");
    EXPECT_EQ(spy.commands, 2);
    EXPECT_TRUE(spy.walks.empty());
    runner.runLine("wait 4000");
    EXPECT_EQ(spy.ticks, 2);
    // A telnet to an address walks too: the view may draw why it fails.
    runner.runLine("key Ctrl+Z");
    runner.runLine("line telnet 10.1.99.1");
    ASSERT_EQ(spy.walks.size(), 1u);
    EXPECT_EQ(spy.walks[0].destination, "10.1.99.1");
    EXPECT_FALSE(spy.ways[0].reached);
    EXPECT_EQ(spy.ways[0].reason, "没有设备使用地址 10.1.99.1");
}

TEST(ConsoleWalks, AViewHearsOnlyTheWalksAfterItIsSet) {
    // Without a view (the runner, grading) a walk is told to nobody; a view
    // set later hears only the walks after it.
    test::RunnerInFolder folder;
    LabRunner& runner = folder.runner();
    folder.run("menu N3 labs/route3b\ndblclick ROB\nline enable\nline\nline ping 10.1.5.2\n");
    WalkSpy spy(runner.shell());
    EXPECT_TRUE(spy.walks.empty());
    runner.runLine("line ping 10.1.1.2");
    EXPECT_EQ(spy.walks.size(), 1u);
}

// Every pair of the lab: each device that may ping to each host and switch by
// name and to every address the lab stores. Empty when they all agree, else
// the first that does not.
std::string pingWayAgrees(LabRunner& runner, int* pairs) {
    const ConfigStore& store = runner.shell().store();
    const WalkVlans& last = runner.shell().consoles().lastWalk();
    std::vector<std::string> targets = test::allTargets(store);
    for (const auto& source : test::allPingSources()) {
        if (source.kind != PingSourceKind::Router)
            targets.push_back(source.device);
    }
    for (const auto& source : test::allPingSources()) {
        if (!store.hasSection(source.device))
            continue;
        for (const auto& target : targets) {
            const auto address = grading::targetAddress(store, target);
            if (!address)
                continue;
            ++*pairs;
            const std::string what = source.device + " -> '" + target + "'";
            const grading::PingWay way = grading::pingWay(store, source, target);
            if (way.steps.empty() || way.steps.front().device != source.device)
                return what + ": the way does not start at the source";
            if (way.reached != way.reason.empty())
                return what + ": reached and a reason, or neither";
            // The console pings the address, with the VLANs its last walk left.
            if (!address->empty()) {
                PingShared shared{
                    .srcAddr = {}, .srcVlan = last.src, .destVlan = last.dest, .accessTrace = {}};
                if (pcping(store, source, *address, shared) != way.reached)
                    return what + ": the console's ping answers otherwise";
            } else if (way.reached) {
                return what + ": reached a target without an address";
            }
            const auto yes = grading::checkPing(store, source, target, true);
            const auto no = grading::checkPing(store, source, target, false);
            if (yes.passed != way.reached || no.passed == way.reached)
                return what + ": check ping answers otherwise";
            if (!way.reached && yes.reason != way.reason)
                return what + ": the reason is '" + way.reason + "', check ping says '" +
                       yes.reason + "'";
        }
    }
    return {};
}

TEST(ConsoleWalks, PingWayAgreesWithTheConsoleAndTheCheckOnTheSuitesLabs) {
    // One lab state in eight after a line that changed the store keeps the
    // many scripts cheap; the draw is fixed, so a failure comes back.
    std::mt19937 rng(20270105);
    int labs = 0;
    int pairs = 0;
    EXPECT_EQ(test::firstFaultOnSuiteLabs(
                  [&pairs](LabRunner& runner) { return pingWayAgrees(runner, &pairs); }, &labs,
                  [&rng] { return rng() % 8 == 0; }),
              "");
    EXPECT_GT(labs, 50);
    EXPECT_GT(pairs, 5000);
}

}  // namespace
}  // namespace pw::cli
