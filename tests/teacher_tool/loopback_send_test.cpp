// A whole transfer through the real program to a listener the test opens on
// 127.0.0.1: with the receiver listed twice, every datagram still arrives
// exactly once and in order, so the simulator's sim.txt is the file sent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classroom/homework_protocol.hpp"
#include "classroom_tool.hpp"

namespace pw::test {
namespace {

// Long enough for several data datagrams, so that a doubled one shows.
std::string homework() {
    std::string text;
    for (int i = 0; i < 400; ++i) text += "R" + std::to_string(i) + "#ping 192.168.1.1\n";
    return text;
}

// The whole transfer, each datagram once and in order; a doubled datagram
// would be stored twice by the simulator.
void expectTransfer(LoopbackListener& listener, const std::vector<std::string>& expected) {
    const std::vector<std::string> got = listener.receive(expected.size());
    EXPECT_EQ(got.size(), expected.size()) << "datagrams received";
    EXPECT_TRUE(got == expected) << "the datagrams differ from the transfer";
}

struct Case {
    std::vector<std::string> addresses;
    std::string note;  // what stderr says about the operand left out
};

TEST(LoopbackSend, ReceiverListedTwiceGetsEachDatagramOnce) {
    ScratchFolder folder;
    const std::string content = homework();
    writeFile(folder.path() / "homework.txt", content);
    const std::vector<std::string> expected = transferDatagrams(content);
    ASSERT_GT(expected.size(), 5u);

    for (const Case& c : {
             Case{{"127.0.0.1", "localhost"},
                  "localhost: the same receiver as 127.0.0.1; it gets the file once"},
             Case{{"127.0.0.1", "127.0.0.1"},
                  "127.0.0.1: the same receiver as 127.0.0.1; it gets the file once"},
         }) {
        SCOPED_TRACE(c.addresses[0] + " " + c.addresses[1]);
        LoopbackListener listener;
        std::vector<std::string> args{"send",    "--port", std::to_string(listener.port()),
                                      "--pause", "0",      (folder.path() / "homework.txt")};
        args.insert(args.end(), c.addresses.begin(), c.addresses.end());
        const ToolRun run = runClassroom(args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find(c.note), std::string::npos) << run.err;
        expectTransfer(listener, expected);
    }
}

TEST(LoopbackSend, SameAddressOnTwoPortsIsTwoReceivers) {
    ScratchFolder folder;
    const std::string content = homework();
    writeFile(folder.path() / "homework.txt", content);
    const std::vector<std::string> expected = transferDatagrams(content);
    LoopbackListener first;
    LoopbackListener second;
    const std::string one = std::to_string(first.port());
    const std::string two = std::to_string(second.port());

    const ToolRun run =
        runClassroom({"send", "--port", one, "--pause", "0", (folder.path() / "homework.txt"),
                      "127.0.0.1", "127.0.0.1:" + two, "localhost:" + one});
    ASSERT_EQ(run.status, 0) << run.err;
    expectTransfer(first, expected);
    expectTransfer(second, expected);
}

}  // namespace
}  // namespace pw::test
