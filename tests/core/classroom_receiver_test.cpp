// The homework receiver: the recognition order, transfers from one sender,
// the limit on sim.txt and a file that cannot be written.

#include <gtest/gtest.h>

#include <filesystem>

#include "classroom/classroom.hpp"
#include "classroom/homework_protocol.hpp"
#include "classroom/homework_receiver.hpp"
#include "rule_table_check.hpp"
#include "test_support.hpp"

namespace pw {
namespace {

// The sender the single-sender tests use; a transfer belongs to it once its "sendfile" arrives.
constexpr std::string_view kTeacher = "10.0.0.1";

struct ReceiverFixture {
    test::TempFolder folder;
    std::vector<std::string> captions;
    std::vector<std::string> messages;
    LocalFileSystem files;
    // Declared after folder, captions, messages and files because it is built from them and
    // members are initialised in declaration order; moving it up would hand it members not yet
    // constructed.
    HomeworkReceiver receiver{files,
                              folder.file("sim.txt"),
                              {[this](std::string c) { captions.push_back(std::move(c)); },
                               [this](std::string m) { messages.push_back(std::move(m)); }}};

    // Datagrams sent this way carry no explicit time; the timed tests build Datagram with a third
    // field instead.
    void send(std::string bytes, std::string_view sender = kTeacher) {
        receiver.receive(Datagram{std::move(bytes), std::string(sender)});
    }
    void sendAll(const std::vector<std::string>& datagrams, std::string_view sender = kTeacher) {
        for (const auto& d : datagrams) send(d, sender);
    }
    // Reads sim.txt from the temporary folder; hasHomework tells a missing file apart from an
    // empty one.
    std::string homework() const { return test::readFile(folder.file("sim.txt")); }
    bool hasHomework() const { return std::filesystem::exists(folder.file("sim.txt")); }
};

TEST(HomeworkReceiver, EachRowCatchesItsExampleFirst) {
    test::expectEachRowCatchesItsExampleFirst(HomeworkReceiver::rules());
}

TEST(HomeworkReceiver, TheRowsSeeTheTransfersPhaseAndSender) {
    ReceiverFixture f;
    const auto rule = [&f](std::string text, std::string_view sender = kTeacher) {
        return f.receiver.ruleFor(Datagram{std::move(text), std::string(sender)});
    };
    // With no transfer open, a header is ignored but the end word still meets its own rule.
    EXPECT_EQ(rule("12"), "ignored");
    EXPECT_EQ(rule("sendfend"), "end");
    f.send("sendfile");
    EXPECT_EQ(rule("12"), "header");
    EXPECT_EQ(rule("12", "10.0.0.9"), "ignored");
    f.send("12");
    // Once the header is in, the transfer's sender's "sendfile " with a blank and its marker text
    // are both data, while the exact start word is a restart.
    EXPECT_EQ(rule("sendfile "), "data");
    EXPECT_EQ(rule("srv<qov-server>"), "data");
    // Another machine's datagrams are sorted apart from the transfer: its marker is an
    // announcement, its end word is ignored and its start word is a foreign start.
    EXPECT_EQ(rule("srv<qov-server>", "10.0.0.9"), "announcement");
    EXPECT_EQ(rule("sendfend", "10.0.0.9"), "ignored");
    EXPECT_EQ(rule("sendfile", "10.0.0.9"), "foreign start");
    EXPECT_EQ(rule("sendfile"), "restart");
    // Stamped kTransferSilenceMs, the foreign start finds the transfer silent long enough and
    // becomes a takeover instead of a foreign start.
    EXPECT_EQ(f.receiver.ruleFor(Datagram{"sendfile", "10.0.0.9", kTransferSilenceMs}), "takeover");
}

// A transfer belongs to the machine that started it until it ends or that
// machine has been silent for 5 s.
TEST(HomeworkReceiver, AnotherMachineTakesOverOnlyASilentTransfer) {
    constexpr std::string_view kOther = "10.0.0.9";
    struct Step {
        std::string bytes;
        std::string_view sender;
        // Milliseconds; silence is measured from the owning sender's last datagram.
        std::int64_t atMs;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::string file;
        // A caption comes with a transfer that received all its announced pieces; the incomplete
        // ones in these cases show none.
        std::size_t captions;
    } cases[] = {
        {"a foreign sendfile mid-transfer is ignored",
         {{"sendfile", kTeacher, 0},
          {"12", kTeacher, 10},
          {"ab", kTeacher, 20},
          {"sendfile", kOther, 30},
          {"10", kOther, 40},
          {"X", kOther, 50},
          {"cd", kTeacher, 60},
          {"e", kTeacher, 70}},
         "abcde",
         1},
        {"the teacher's own sendfile starts afresh",
         {{"sendfile", kTeacher, 0},
          {"12", kTeacher, 0},
          {"ab", kTeacher, 0},
          {"sendfile", kTeacher, 100},
          {"10", kTeacher, 100},
          {"new", kTeacher, 100}},
         "new",
         1},
        {"a foreign sendfile just short of 5 s of silence is ignored",
         {{"sendfile", kTeacher, 0},
          {"12", kTeacher, 1000},
          {"ab", kTeacher, 2000},
          {"sendfile", kOther, 2000 + kTransferSilenceMs - 1},
          {"10", kOther, 7000},
          {"X", kOther, 7000}},
         "ab",
         0},
        {"after 5 s of silence another machine may start",
         {{"sendfile", kTeacher, 0},
          {"12", kTeacher, 1000},
          {"ab", kTeacher, 2000},
          {"sendfile", kOther, 2000 + kTransferSilenceMs},
          {"10", kOther, 7100},
          {"new", kOther, 7200},
          {"cd", kTeacher, 7300}},
         "new",
         1},
        {"the foreign datagrams do not keep the transfer alive",
         {{"sendfile", kTeacher, 0},
          {"10", kTeacher, 0},
          {"xx", kOther, 3000},
          {"sendfile", kOther, 4000},
          {"sendfile", kOther, kTransferSilenceMs},
          {"10", kOther, kTransferSilenceMs},
          {"late", kOther, kTransferSilenceMs}},
         "late",
         1},
    };
    // In the first case the foreign start at 30 ms and its "10" and "X" never touch the file, so
    // the teacher's ab, cd and e complete header 12. In the third the teacher last spoke at 2000
    // ms, so a start at 2000 + kTransferSilenceMs - 1 is one millisecond short. In the last the
    // teacher's "10" at 0 ms stays its last datagram, the other machine's datagrams at 3000 and
    // 4000 ms do not move that, and its start at kTransferSilenceMs takes over.
    for (const auto& c : cases) {
        ReceiverFixture f;
        for (const Step& step : c.steps)
            f.receiver.receive(Datagram{step.bytes, std::string(step.sender), step.atMs});
        EXPECT_EQ(f.homework(), c.file) << c.what;
        EXPECT_EQ(f.captions.size(), c.captions) << c.what;
    }
}

TEST(HomeworkReceiver, Transfers) {
    struct Case {
        const char* what;
        std::vector<std::string> datagrams;
        std::optional<std::string> file;  // nullopt: no sim.txt
        bool caption;
        // Phase after the last datagram: FileOpen while pieces are still owed, Idle otherwise.
        HomeworkReceiver::Phase after;
    } cases[] = {
        {"three pieces for header 12",
         {"sendfile", "12", "ab", "cd", "ef"},
         "abcdef",
         true,
         HomeworkReceiver::Phase::Idle},
        {"sendfend before the end keeps what arrived",
         {"sendfile", "15", "ab", "cd", "sendfend"},
         "abcd",
         false,
         HomeworkReceiver::Phase::Idle},
        {"a lost piece leaves the file open",
         {"sendfile", "12", "ab", "cd"},
         "abcd",
         false,
         HomeworkReceiver::Phase::FileOpen},
        {"pieces are written whole, zero bytes included",
         {"sendfile", "11", std::string("a\0b", 3), std::string("\0c", 2)},
         std::string("a\0b\0c", 5),
         true,
         HomeworkReceiver::Phase::Idle},
        {"a piece that reads sendfend after a zero byte is data",
         {"sendfile", "10", std::string("x\0sendfend", 10)},
         std::string("x\0sendfend", 10),
         true,
         HomeworkReceiver::Phase::Idle},
        {"the marker inside a transfer is data",
         {"sendfile", "10", "srv<qov-server>"},
         "srv<qov-server>",
         true,
         HomeworkReceiver::Phase::Idle},
        {"idle pieces are ignored",
         {"ab", "12", "sendfend"},
         std::nullopt,
         false,
         HomeworkReceiver::Phase::Idle},
        {"sendfile with a blank is no start word",
         {"sendfile ", "10", "ab"},
         std::nullopt,
         false,
         HomeworkReceiver::Phase::Idle},
        {"a non-decimal header drops the transfer",
         {"sendfile", "1x", "ab"},
         std::nullopt,
         false,
         HomeworkReceiver::Phase::Idle},
        {"a header short of its digits drops the transfer",
         {"sendfile", "312", "ab"},
         std::nullopt,
         false,
         HomeworkReceiver::Phase::Idle},
        {"sendfile during a transfer starts afresh",
         {"sendfile", "11", "old", "sendfile", "10", "new"},
         "new",
         true,
         HomeworkReceiver::Phase::Idle},
        {"a piece beyond the announced count is idle again",
         {"sendfile", "10", "ab", "cd"},
         "ab",
         true,
         HomeworkReceiver::Phase::Idle},
        {"a piece longer than 2048 bytes is cut",
         {"sendfile", "10", std::string(3000, 'z')},
         std::string(2048, 'z'),
         true,
         HomeworkReceiver::Phase::Idle},
    };
    // Header "12" wants 3 pieces and "15" wants 6, so the early end word keeps "abcd" without a
    // caption. A refused header such as "1x" or "312" leaves no sim.txt, so the start word alone
    // creates no file. "10" wants one piece, so a second piece after it meets an idle receiver.
    for (const auto& c : cases) {
        ReceiverFixture f;
        f.sendAll(c.datagrams);
        EXPECT_EQ(f.hasHomework(), c.file.has_value()) << c.what;
        if (c.file) {
            EXPECT_EQ(f.homework(), *c.file) << c.what;
        }
        EXPECT_EQ(f.captions.size(), c.caption ? 1u : 0u) << c.what;
        if (c.caption && !f.captions.empty()) {
            EXPECT_EQ(f.captions.back(), "收到作业!");
        }
        EXPECT_EQ(f.receiver.phase(), c.after) << c.what;
        EXPECT_TRUE(f.messages.empty()) << c.what;
    }
}

TEST(HomeworkReceiver, AFailedHeaderKeepsTheHomeworkAlreadyReceived) {
    ReceiverFixture f;
    f.sendAll({"sendfile", "11", "ab", "cd"});
    // The second start word with its refused header neither opens nor empties sim.txt, so the
    // pieces from the first, incomplete transfer remain.
    f.sendAll({"sendfile", "2x", "ef"});
    EXPECT_EQ(f.homework(), "abcd");
}

TEST(HomeworkReceiver, OnlyTheTransfersSenderFeedsIt) {
    ReceiverFixture f;
    f.sendAll({"sendfile", "12", "ab"});
    // Another sender's datagrams are handled as if no transfer were open.
    f.send("xx", "10.0.0.9");
    f.send("sendfend", "10.0.0.9");
    f.send("intruder<qov-server>", "10.0.0.9");
    f.sendAll({"cd", "ef"});
    EXPECT_EQ(f.homework(), "abcdef");
    EXPECT_EQ(f.captions.size(), 1u);
    // The other machine's announcement still sets the server name mid-transfer, while its "xx" and
    // end word leave the transfer's bytes and count alone.
    EXPECT_EQ(f.receiver.serverName(), "intruder");
}

TEST(HomeworkReceiver, AnnouncementsSetTheServerName) {
    struct Case {
        std::string_view datagram;
        std::string_view serverName;  // after "classroom-1<qov-server>"
    } cases[] = {
        {"teacher-2<qov-server>", "teacher-2"},
        {"10.65.1.1:4450<qov-server>tail", "10.65.1.1:4450"},
        {"<qov-server>", "classroom-1"},
        {"..<qov-server>", "classroom-1"},
        {"a/b<qov-server>", "classroom-1"},
        {"a\\b<qov-server>", "classroom-1"},
        {"a b<qov-server>", "classroom-1"},
        {"no marker", "classroom-1"},
    };
    // Each case starts from a fresh receiver that has already taken "classroom-1"; a refused name,
    // or a datagram with no marker, keeps it, and text after the marker is dropped.
    for (const auto& c : cases) {
        ReceiverFixture f;
        f.send("classroom-1<qov-server>");
        f.send(std::string(c.datagram));
        EXPECT_EQ(f.receiver.serverName(), c.serverName) << c.datagram;
    }
}

TEST(HomeworkReceiver, SimTxtNeverGrowsPast16MiB) {
    ReceiverFixture f;
    // 9000 pieces announced; 8192 full pieces make exactly 16 MiB.
    f.sendAll({"sendfile", "48999"});
    const std::string piece(kLargestDatagram, 'h');
    // 8192 pieces of 2048 bytes reach the limit exactly, so the transfer is still open after them.
    for (int i = 0; i < 8192; ++i) f.send(piece);
    EXPECT_EQ(f.receiver.phase(), HomeworkReceiver::Phase::FileOpen);
    // Even this short piece would take the file past kLargestHomework, so the transfer stops and
    // the file keeps its 16 MiB.
    f.send("one byte too many");
    EXPECT_EQ(f.receiver.phase(), HomeworkReceiver::Phase::Idle);
    f.send(piece);
    EXPECT_EQ(std::filesystem::file_size(f.folder.file("sim.txt")), kLargestHomework);
    EXPECT_TRUE(f.captions.empty());
    // The user is told once, when the transfer stops; the piece after it finds no transfer.
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_NE(f.messages[0].find("16 MB 上限"), std::string::npos) << f.messages[0];
}

TEST(HomeworkReceiver, AFileThatCannotBeCreatedIsReportedAndTheTransferEnds) {
    ReceiverFixture f;
    // A directory in sim.txt's place makes opening the file fail when the header arrives.
    std::filesystem::create_directory(f.folder.file("sim.txt"));
    f.sendAll({"sendfile", "10"});
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_NE(f.messages[0].find("sim.txt"), std::string::npos);
    EXPECT_EQ(f.receiver.phase(), HomeworkReceiver::Phase::Idle);
    // The transfer ended with the failure, so this piece is ignored and brings no second message.
    f.send("ab");
    EXPECT_EQ(f.messages.size(), 1u);
    EXPECT_TRUE(f.captions.empty());
}

TEST(HomeworkReceiver, TheToolsTransferArrivesWhole) {
    // Each content goes through the sending tool's framing and must come out byte for byte: a lone
    // byte, one exact piece, eleven full pieces plus one byte, a start word as content, and zero
    // bytes before an end word.
    const std::string contents[] = {
        "x",
        std::string(2048, 'a'),
        std::string(2048 * 11 + 1, 'b'),
        "sendfile",
        std::string("line one\r\n\0sendfend\r\n", 21),
    };
    for (const auto& content : contents) {
        ReceiverFixture f;
        f.sendAll(transferDatagrams(content));
        EXPECT_EQ(f.homework(), content);
        EXPECT_EQ(f.captions.size(), 1u);
    }
}

// A message box opened inside the socket's handler would stop reception while
// it is open: the classroom queues what the receiver says and shows it after.
TEST(Classroom, TransferMessagesWaitUntilTheDatagramHandlerHasReturned) {
    test::ShellFixture f;
    std::filesystem::create_directory(f.folder.file("sim.txt"));
    Classroom& classroom = f.shell->classroom();
    classroom.receive(Datagram{"sendfile", "10.0.0.1", 0});
    classroom.receive(Datagram{"10", "10.0.0.1", 0});
    // While still inside receive, the write failure is only queued.
    EXPECT_TRUE(f.dialogs.messages.empty());
    // The event loop's next turn shows it.
    f.clock.advanceBy(1);
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_NE(f.dialogs.messages[0].find("无法写入"), std::string::npos);
    // Reception went on meanwhile: a second failed transfer is its own message.
    classroom.receive(Datagram{"sendfile", "10.0.0.1", 5});
    classroom.receive(Datagram{"10", "10.0.0.1", 5});
    // showQueuedMessages shows what is queued without waiting for the clock, so the second failure
    // appears as a message of its own.
    classroom.showQueuedMessages();
    EXPECT_EQ(f.dialogs.messages.size(), 2u);
}

}  // namespace
}  // namespace pw
