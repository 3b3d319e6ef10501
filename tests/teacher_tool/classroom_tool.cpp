/*
 * Test helpers that start pathwick-classroom as a child process, give each test a temporary
 * folder, and listen for UDP datagrams on 127.0.0.1. runClassroom spawns the tool with stdin from
 * /dev/null and with stdout and stderr sent to files in a scratch folder of its own, waits for it
 * to end, then reads both files back. LoopbackListener binds a datagram socket to a port the
 * kernel picks, and receive collects what arrives through readOne, which polls before each recv so
 * that no wait lasts longer than its limit.
 */
#include "classroom_tool.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace pw::test {

namespace {

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Waits up to `milliseconds` for a datagram; false when none came.
bool readOne(int fd, int milliseconds, std::string* datagram) {
    // poll returns 1 only when the socket is readable; a timeout (0) and an error (-1) both count
    // as no datagram.
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, milliseconds) != 1)
        return false;
    // 65536 bytes is more than the largest UDP payload, so one recv always takes a whole datagram.
    char buffer[65536];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n < 0)
        return false;
    datagram->assign(buffer, static_cast<std::size_t>(n));
    return true;
}

}  // namespace

ToolRun runClassroom(const std::vector<std::string>& args) {
    // Output goes to files, so that a long help text never fills a pipe.
    ScratchFolder scratch;
    const std::string outPath = (scratch.path() / "out").string();
    const std::string errPath = (scratch.path() / "err").string();
    // argv[0] is the tool's path, which posix_spawn also runs. The char pointers point into words,
    // which outlives the spawn call.
    std::vector<std::string> words{PATHWICK_CLASSROOM};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    // posix_spawn returns an error number rather than setting errno, and any nonzero value means
    // the tool did not start.
    const int failed = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ToolRun run;
    if (failed != 0)
        throw std::runtime_error("cannot start " PATHWICK_CLASSROOM);
    int status = 0;
    // waitpid is retried until it reports the child, for example after an interrupted wait.
    while (::waitpid(pid, &status, 0) < 0) {
    }
    // status stays -1 when the tool ended by a signal.
    if (WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    // Read only after the child has exited, so both files are complete; the scratch folder goes
    // when the function returns.
    run.out = readAll(outPath);
    run.err = readAll(errPath);
    return run;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pw-classroom-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("no scratch folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

LoopbackListener::LoopbackListener() : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    if (fd_ < 0)
        throw std::runtime_error("no UDP socket");
    // Asks for a 1 MiB receive buffer, so datagrams sent in a burst wait in the kernel until
    // receive reads them.
    const int buffer = 1 << 20;
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0 in address lets bind choose, and getsockname writes the chosen port back into
    // address.
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    port_ = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() {
    ::close(fd_);
}

// Waits up to 5 s for each of the expected datagrams and stops at the first gap that long. It then
// keeps reading until 300 ms pass with nothing, so any extras make the result longer. With
// expected 0 only the second loop runs.
std::vector<std::string> LoopbackListener::receive(std::size_t expected) {
    std::vector<std::string> got;
    std::string datagram;
    while (got.size() < expected && readOne(fd_, 5000, &datagram)) got.push_back(datagram);
    // A receiver that gets a datagram twice shows it here.
    while (readOne(fd_, 300, &datagram)) got.push_back(datagram);
    return got;
}

}  // namespace pw::test
