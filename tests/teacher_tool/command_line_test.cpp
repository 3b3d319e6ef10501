// The tool's command lines as a teacher types them: what each is answered
// with and the exit status. Every line that gets as far as sending sends to a
// listener of the test's own on 127.0.0.1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classroom/homework_protocol.hpp"
#include "classroom_tool.hpp"

namespace pw::test {
namespace {

// One command line and what it must produce. A status of 2 also requires the usage text on stderr.
struct LineCase {
    std::vector<std::string> args;  // {FILE}, {EMPTY}, {DIR} and {P} are filled in
    int status;
    std::string stderrPart;  // empty: stderr must be empty
};

// Each test gets a scratch folder holding homework.txt with one line and an empty empty.txt, plus
// its own UDP listener whose port is put in place of {P}.
class CommandLines : public ::testing::Test {
  protected:
    CommandLines() {
        writeFile(folder.path() / "homework.txt", "ping 192.168.1.1\n");
        writeFile(folder.path() / "empty.txt", "");
    }

    std::vector<std::string> filledIn(const std::vector<std::string>& args) const {
        std::vector<std::string> out;
        for (std::string a : args) {
            replace(&a, "{FILE}", (folder.path() / "homework.txt").string());
            replace(&a, "{EMPTY}", (folder.path() / "empty.txt").string());
            replace(&a, "{DIR}", folder.path().string());
            replace(&a, "{P}", std::to_string(listener.port()));
            out.push_back(a);
        }
        return out;
    }

    // Runs the tool once per case with command first. The trace shows the arguments as written,
    // with placeholders, so a failure names the case as it appears in the table.
    void check(const std::string& command, const std::vector<LineCase>& cases) {
        for (const LineCase& c : cases) {
            std::vector<std::string> args{command};
            for (const std::string& a : filledIn(c.args)) args.push_back(a);
            std::string line;
            for (const std::string& a : c.args) line += " " + a;
            SCOPED_TRACE(command + line);
            const ToolRun run = runClassroom(args);
            EXPECT_EQ(run.status, c.status) << run.err;
            if (c.stderrPart.empty()) {
                EXPECT_EQ(run.err, "");
            } else {
                EXPECT_NE(run.err.find(c.stderrPart), std::string::npos) << run.err;
            }
            // A wrong command line shows how the command is written.
            if (c.status == 2) {
                EXPECT_NE(run.err.find("usage: pathwick-classroom"), std::string::npos);
            }
        }
    }

    ScratchFolder folder;
    LoopbackListener listener;

  private:
    // Replaces every occurrence of from in text with to.
    static void replace(std::string* text, const std::string& from, const std::string& to) {
        for (auto at = text->find(from); at != std::string::npos; at = text->find(from, at))
            text->replace(at, from.size(), to);
    }
};

// A malformed line exits 2. A file that is missing, is a folder or is empty exits 1, and the tool
// is checked for this only after the addresses are accepted. Working lines exit 0 and send to the
// listener, and a repeated address still exits 0 but warns on stderr. Port 0 and port 65536 are
// both refused.
TEST_F(CommandLines, SendAnswersEachLineWithItsStatus) {
    check("send", {
                      {{}, 2, "needs a FILE and at least one ADDRESS"},
                      {{"{FILE}"}, 2, "needs a FILE and at least one ADDRESS"},
                      {{"--port", "0", "{FILE}", "127.0.0.1"}, 2, "--port: '0'"},
                      {{"--port", "65536", "{FILE}", "127.0.0.1"}, 2, "--port: '65536'"},
                      {{"--port", "7o79", "{FILE}", "127.0.0.1"}, 2, "--port: '7o79'"},
                      {{"--pause", "1001", "{FILE}", "127.0.0.1"}, 2, "--pause: '1001'"},
                      {{"{FILE}", "127.0.0.1", "--pause"}, 2, "--pause needs a value"},
                      {{"--every", "5", "{FILE}", "127.0.0.1"}, 2, "unknown option '--every'"},
                      {{"--name", "x", "{FILE}", "127.0.0.1"}, 2, "unknown option '--name'"},
                      {{"-p", "{P}", "{FILE}", "127.0.0.1"}, 2, "unknown option '-p'"},
                      {{"{FILE}", "127.0.0.1:0"}, 2, "the port after ':'"},
                      {{"{FILE}", "127.0.0.1:"}, 2, "the port after ':'"},
                      {{"{FILE}", "127.0.0.1:{P}:1"}, 2, "at most one ':PORT'"},
                      {{"{FILE}", ":{P}"}, 2, "no address before"},
                      {{"{FILE}", "300.1.2.3"}, 2, "not a dotted IPv4 address"},
                      {{"{FILE}", "127.0.1"}, 2, "not a dotted IPv4 address"},
                      {{"{FILE}", "student one"}, 2, "not an address"},
                      // The file is read only once every address is known.
                      {{"--port", "{P}", "{DIR}/missing.txt", "127.0.0.1"},
                       1,
                       "missing.txt: not a readable file"},
                      {{"--port", "{P}", "{DIR}", "127.0.0.1"}, 1, "not a readable file"},
                      {{"--port", "{P}", "{EMPTY}", "127.0.0.1"}, 1, "the file is empty"},
                      {{"--port", "{P}", "--pause", "0", "{FILE}", "127.0.0.1"}, 0, ""},
                      {{"{FILE}", "127.0.0.1:{P}"}, 0, ""},
                      {{"--port", "{P}", "--", "{FILE}", "127.0.0.1"}, 0, ""},
                      {{"--port", "{P}", "{FILE}", "127.0.0.1", "127.0.0.1"},
                       0,
                       "127.0.0.1: the same receiver as 127.0.0.1; it gets the file once"},
                  });
}

// Option values out of range and wrong address counts exit 2. A --name that is not a host name is
// refused with 1, after parsing succeeds. A name with its own port, such as lab-server:4455, is
// accepted.
TEST_F(CommandLines, AnnounceAnswersEachLineWithItsStatus) {
    check("announce",
          {
              {{}, 2, "needs exactly one ADDRESS"},
              {{"127.0.0.1", "127.0.0.1"}, 2, "needs exactly one ADDRESS"},
              {{"--pause", "1", "127.0.0.1"}, 2, "unknown option '--pause'"},
              {{"--every", "0", "127.0.0.1"}, 2, "--every: '0'"},
              {{"--every", "86401", "127.0.0.1"}, 2, "--every: '86401'"},
              {{"--name", "lab server", "--port", "{P}", "127.0.0.1"},
               1,
               "'lab server' is not a host name"},
              {{"--name", "lab-server:0", "--port", "{P}", "127.0.0.1"}, 1, "is not a host name"},
              {{"--name", "lab-server:4455", "--port", "{P}", "127.0.0.1"}, 0, ""},
          });
}

// The expected datagram comes from announcementFor for the same name, so this test checks only
// that the tool sends exactly that, once.
TEST_F(CommandLines, AnnouncementNamesTheServerWithItsPort) {
    const ToolRun run = runClassroom({"announce", "--name", "lab-server:4455", "--port",
                                      std::to_string(listener.port()), "127.0.0.1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(listener.receive(1), std::vector<std::string>{announcementFor("lab-server:4455")});
}

// Without a known command the tool exits 2, prints usage to stderr and nothing to stdout. A lone
// --port is an option with no command.
TEST_F(CommandLines, UnknownOrMissingCommandIsAWrongCommandLine) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"frobnicate"}, {"--port", "7079"}}) {
        const ToolRun run = runClassroom(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("usage: pathwick-classroom"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// Only the presence of each phrase in stdout is checked, not the layout. Exit status 0 and an
// empty stderr are also required.
TEST(ClassroomHelp, ExplainsEveryCommandOptionAndThePort) {
    const ToolRun run = runClassroom({"--help"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const char* part : {
             "announce [--name NAME[:PORT]] [--port PORT] [--every SECONDS] ADDRESS",
             "send [--port PORT] [--pause MS] FILE ADDRESS...",
             "share DIR",
             "--name NAME[:PORT]",
             "NAME:PORT when Samba serves the share on another port",
             "--every SECONDS",
             "simulators started later",
             "--pause MS",
             "--port PORT",
             "(default 7079)",
             "'broadcast'",
             "gets the file once",
             "folders owned by root",
             "Exit status",
         }) {
        EXPECT_NE(run.out.find(part), std::string::npos) << "no '" << part << "' in\n" << run.out;
    }
}

// The --help output is the reference. Every other way of asking, including help after a command,
// must print it byte for byte with status 0.
TEST(ClassroomHelp, EveryWayOfAskingGivesTheSameHelp) {
    const std::string help = runClassroom({"--help"}).out;
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"-h"}, {"help"}, {"send", "--help"}, {"announce", "-h"}, {"share", "--help"}}) {
        const ToolRun run = runClassroom(args);
        EXPECT_EQ(run.status, 0) << args[0];
        EXPECT_EQ(run.out, help) << args[0];
    }
}

}  // namespace
}  // namespace pw::test
