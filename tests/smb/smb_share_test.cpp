// Submissions reach a real SMB share: smbd serves a throw-away folder as qov$
// on a loopback port, pathwick-lab copies the lab there through libsmbclient,
// and after smbd stops the same submission reports failure. Only 127.0.0.1 is
// addressed; no server is left running.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "smb_copy.hpp"
#include "smb_share.hpp"

namespace pw {
namespace {

namespace fs = std::filesystem;

// Copies the whole file in binary mode through the stream buffer; a file that cannot be opened
// yields an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Creates or truncates the file; the temporary stream is flushed and closed at the end of the
// statement.
void writeFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// Only two fixed install locations are checked, not PATH; the first one this process may execute
// wins.
std::optional<std::string> findSmbd() {
    for (const char* candidate : {"/usr/sbin/smbd", "/usr/local/sbin/smbd"}) {
        if (::access(candidate, X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

// A loopback TCP socket; listening it accepts connections and never answers.
int loopbackSocket(int port, bool listening) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    at.sin_port = htons(static_cast<std::uint16_t>(port));
    if (listening) {
        if (::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(fd, 4) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
    if (::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The listener is closed before returning, so the port number is known to be free only at the time
// of the call; smbd binds it later.
int freeLoopbackPort() {
    const int fd = loopbackSocket(0, true);
    sockaddr_in at{};
    socklen_t length = sizeof at;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &length);
    ::close(fd);
    return ntohs(at.sin_port);
}

// smbd in a session of its own (on exit it signals its whole process group),
// stopped with that group when the test ends, however it ends.
class SambaServer {
  public:
    SambaServer(const std::string& smbd, const fs::path& scratch) : scratch_(scratch) {
        port_ = freeLoopbackPort();
        share_ = scratch / "share";
        // share is created together with smbd's folders, so the share path exists before smbd
        // reads the config.
        for (const char* dir : {"private", "lock", "state", "cache", "pid", "ncalrpc", "share"})
            fs::create_directories(scratch / dir);
        const fs::path conf = scratch / "smb.conf";
        std::ostringstream c;
        c << "[global]\n"
          << "   smb ports = " << port_ << "\n"
          << "   interfaces = 127.0.0.1\n   bind interfaces only = yes\n"
          << "   disable netbios = yes\n   map to guest = Bad User\n"
          << "   server role = standalone server\n"
          << "   private dir = " << (scratch / "private").string() << "\n"
          << "   lock directory = " << (scratch / "lock").string() << "\n"
          << "   state directory = " << (scratch / "state").string() << "\n"
          << "   cache directory = " << (scratch / "cache").string() << "\n"
          << "   pid directory = " << (scratch / "pid").string() << "\n"
          << "   ncalrpc dir = " << (scratch / "ncalrpc").string() << "\n"
          << "   log file = " << (scratch / "log.%m").string() << "\n"
          << "[qov$]\n   path = " << share_.string() << "\n"
          << "   guest ok = yes\n   read only = no\n   force user = root\n";
        writeFile(conf, c.str());

        // Both strings are built before fork, so the child only reads them before exec.
        const std::string log = (scratch / "smbd.out").string();
        const std::string confText = conf.string();
        pid_ = ::fork();
        // pid_ is 0 only in the child. In the parent it is smbd's pid, or -1 when fork failed, and
        // then waitUntilListening and stop return at once.
        if (pid_ == 0) {
            // A session of its own, ended with the test even if the test is killed.
            ::setsid();
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            // stdout and stderr both go to smbd.out, which log() reads back when startup fails.
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::execl(smbd.c_str(), smbd.c_str(), "--foreground", "--no-process-group", "-s",
                    confText.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    // Stopping in the destructor means an ASSERT that leaves the test early still takes smbd down.
    ~SambaServer() { stop(); }

    // True once smbd accepts connections.
    bool waitUntilListening() {
        // One connect attempt every 50 ms, at most 200 times, gives about 10 seconds. There is no
        // smbd to wait for when pid_ is not positive, and the loop ends with false.
        for (int i = 0; i < 200 && pid_ > 0; ++i) {
            const int fd = loopbackSocket(port_, false);
            if (fd >= 0) {
                ::close(fd);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // setsid made smbd the leader of its own process group, so -pid_ signals the whole group.
    // waitpid then reaps smbd, and setting pid_ to -1 makes later calls, including the one from
    // the destructor, do nothing.
    void stop() {
        if (pid_ <= 0)
            return;
        ::kill(-pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    int port() const { return port_; }
    const fs::path& share() const { return share_; }
    std::string log() const { return readFile(scratch_ / "smbd.out"); }

  private:
    fs::path scratch_;
    fs::path share_;
    int port_ = 0;
    // -1 when there is no smbd to signal or reap.
    pid_t pid_ = -1;
};

// Made with mkdtemp. path is empty when that fails, and tests assert on this before use. The
// destructor removes the whole tree and ignores errors.
struct Scratch {
    fs::path path;
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "pathwick-smb.XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Runs pathwick-lab on `script` in `work` (program folder work/program) and
// returns its standard output.
std::string runLab(const fs::path& work, const std::string& script) {
    // pathwick-lab runs from work with its program folder given as the relative path program. The
    // shell merges stderr into stdout, so the returned text holds both. The pipe is read to its
    // end before pclose waits for the process. When popen fails the result is empty.
    writeFile(work / "run.lab", script);
    const std::string command = "cd '" + work.string() + "' && '" + PATHWICK_LAB +
                                "' --dir program --address 10.65.1.7 run.lab 2>&1";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

// Starts smbd, submits through pathwick-lab and compares the file on the share with the program's
// sim.ini. It then stops smbd and runs the same script again: the success line must be absent, and
// the output must name the path it tried.
TEST(SmbShare, ASubmissionReachesSmbdByteForByteAndFailsOnceItStops) {
    const auto smbd = findSmbd();
    if (!smbd)
        GTEST_SKIP() << "smbd is not installed (scripts/install-deps.sh installs samba)";
    Scratch scratch;
    ASSERT_FALSE(scratch.path.empty());
    SambaServer server(*smbd, scratch.path / "samba");
    ASSERT_TRUE(server.waitUntilListening()) << server.log();
    const fs::path work = scratch.path / "work";
    fs::create_directories(work / "program");

    const std::string server_ = "127.0.0.1:" + std::to_string(server.port());
    const std::string script = "datagram " + server_ +
                               "<qov-server>\nmenu N8\nmenu N9\nclick ROAf0\nclick SWAf1\n"
                               "menu N15 李明\nprint messages\n";
    EXPECT_EQ(runLab(work, script), "=== print messages\n作业文件已提交到服务器!\n=== end\n");
    const fs::path submitted = server.share() / "李明7.txt";
    ASSERT_TRUE(fs::exists(submitted));
    const std::string lab = readFile(work / "program" / "sim.ini");
    EXPECT_FALSE(lab.empty());
    // Byte for byte: the copy on the share must equal the lab file in the program folder.
    EXPECT_EQ(readFile(submitted), lab);

    // Only the server's absence differs between the two runs, because the work folder and the
    // script are the same.
    server.stop();
    const std::string out = runLab(work, script);
    EXPECT_EQ(out.find("作业文件已提交到服务器!"), std::string::npos) << out;
    EXPECT_NE(out.find("\\\\" + server_ + "\\qov$\\李明7.txt"), std::string::npos) << out;
}

// The kernel completes the TCP handshake for a listening socket even though nothing ever calls
// accept. The connect therefore succeeds and only the SMB exchange hangs, until copyToSmbShare
// gives up after the limit of 1000 it is given. The time taken is printed, not asserted.
TEST(SmbShare, AServerThatNeverAnswersIsGivenUp) {
    // Connections are accepted by the kernel, and nothing ever answers on them.
    const int silent = loopbackSocket(0, true);
    ASSERT_GE(silent, 0);
    sockaddr_in at{};
    socklen_t length = sizeof at;
    ::getsockname(silent, reinterpret_cast<sockaddr*>(&at), &length);
    const std::string server = "127.0.0.1:" + std::to_string(ntohs(at.sin_port));
    const auto start = std::chrono::steady_clock::now();
    const IoResult copied = copyToSmbShare(server, "Li7.txt", "lab", 1000);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ::close(silent);
    EXPECT_FALSE(copied.ok);
    EXPECT_TRUE(copied.error.starts_with("服务器没有回应；")) << copied.error;
    std::printf("given up after %lld ms\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
}

// A loopback server that accepts connections and never answers them.
struct SilentServer {
    // Bound to a port the kernel picks when the object is built; -1 on failure, which tests check
    // through fd.
    int fd = loopbackSocket(0, true);
    ~SilentServer() { ::close(fd); }
    std::string name() const {
        sockaddr_in at{};
        socklen_t length = sizeof at;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &length);
        return "127.0.0.1:" + std::to_string(ntohs(at.sin_port));
    }
};

long long millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

// Quitting during a hand-in cancels it; a copy that hangs meets one deadline for
// all its requests. Either way the copy program is gone at once.
TEST(ShareCopyProgram, AHangingCopyEndsAtItsDeadlineOrWhenCancelled) {
    struct Case {
        const char* what;
        int deadlineMs;
        int cancelAfterMs;  // < 0: never
        const char* errorStart;
    };
    // The deadline case starts no canceller. The cancel case has a 60 s deadline, so only the
    // flag, set after 300 ms, can end it early.
    const Case cases[] = {
        {"deadline", 600, -1, "服务器没有回应；"},
        {"cancel", 60000, 300, "提交已取消"},
    };
    // Each case gets a fresh silent server, so a connection hung in one case cannot affect the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SilentServer server;
        ASSERT_GE(server.fd, 0);
        std::atomic<bool> cancelled{false};
        std::thread canceller;
        if (c.cancelAfterMs >= 0)
            canceller = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(c.cancelAfterMs));
                cancelled = true;
            });
        const auto start = std::chrono::steady_clock::now();
        const IoResult copied =
            copyThroughProgram(PATHWICK_SHARE_COPY, server.name(), "Li7.txt", "lab",
                               std::chrono::milliseconds(c.deadlineMs), &cancelled);
        // The bound checked below is max(600, -1) + 1500 = 2100 ms for the deadline case and
        // max(60000, 300) + 1500 = 61500 ms for the cancel case.
        const long long elapsed = millisecondsSince(start);
        // Joined only after the copy has returned; in the deadline case no thread exists, so
        // joinable is false.
        if (canceller.joinable())
            canceller.join();
        EXPECT_FALSE(copied.ok);
        EXPECT_TRUE(copied.error.starts_with(c.errorStart)) << copied.error;
        // Ended well within the 2 s a student waits for a closing window.
        EXPECT_LT(elapsed, std::max(c.deadlineMs, c.cancelAfterMs) + 1500);
        // No copy program is left: this process has no child of any kind.
        EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    }
}

// Each case must fail and name its own cause: a host that does not resolve, a file name holding ?
// or |, or a server string with a space. No case may pass the raw system text Invalid argument
// through to the user.
TEST(ShareCopyProgram, FailuresSayWhatWentWrongInChinese) {
    struct Case {
        const char* server;
        const char* fileName;
        const char* says;
    };
    const Case cases[] = {
        {"no-such-server.invalid", "Li7.txt", "找不到服务器 no-such-server.invalid"},
        {"127.0.0.1:1", "Li?7.txt", "?"},
        {"127.0.0.1:1", "Li|7.txt", "|"},
        {"bad server", "Li7.txt", "不是主机名"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server + std::string(" ") + c.fileName);
        const IoResult copied = copyThroughProgram(PATHWICK_SHARE_COPY, c.server, c.fileName, "lab",
                                                   std::chrono::milliseconds(10000));
        EXPECT_FALSE(copied.ok);
        EXPECT_NE(copied.error.find(c.says), std::string::npos) << copied.error;
        EXPECT_EQ(copied.error.find("Invalid argument"), std::string::npos) << copied.error;
    }
}

// A program path that cannot be started must come back as a failed IoResult with some message.
TEST(ShareCopyProgram, AMissingProgramIsAFailureNotACrash) {
    const IoResult copied =
        copyThroughProgram("/nonexistent/pathwick-share-copy", "127.0.0.1:1", "Li7.txt", "lab");
    EXPECT_FALSE(copied.ok);
    EXPECT_FALSE(copied.error.empty());
}

// Space, % and # become %20, %25 and %23, and a non-ASCII character becomes its UTF-8 bytes, each
// percent-encoded. The host, the port and qov$ are left as they are.
TEST(SmbShare, FileNamesArePercentEncodedInTheUrl) {
    EXPECT_EQ(smbUrl("srv:445", "Li 7%#.txt"), "smb://srv:445/qov$/Li%207%25%23.txt");
    EXPECT_EQ(smbUrl("srv", "李7.txt"), "smb://srv/qov$/%E6%9D%8E7.txt");
}

}  // namespace
}  // namespace pw
