/*
 * Runs the copy program as a child process, sends it the hand-in over one socket pair and reads
 * its verdict from another. shareCopyProgram finds the program beside this executable and
 * copyToShare passes it to copyThroughProgram. That function spawns the child with the two far
 * ends as its standard input and output, then loops over poll: it sends content without blocking,
 * closes its sending end once everything has gone so the child sees end of input, and collects the
 * child's answer until the child closes its output. Cancellation and the deadline are checked
 * every round of at most kPollMs; either one kills and reaps the child.
 */
#include "smb_share.hpp"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

// Handed to posix_spawn so the child gets this process's environment.
extern char** environ;

namespace pw {

namespace {

constexpr std::string_view kCancelled = "提交已取消";
// Used whenever the whole deadline passes, whatever stage the copy had reached.
constexpr std::string_view kNoAnswer = "服务器没有回应；请检查网络连接后再提交，或请老师检查服务器";
// How often a waiting copy looks at the cancel flag.
constexpr int kPollMs = 50;

// A socket pair rather than a pipe: writing to it after the copy program ended
// is an error to handle, not a signal that ends this program.
struct Channel {
    // -1 marks an end that is closed or was never opened, so closing twice does nothing and the
    // destructor closes only what is still open.
    int ours = -1;
    int theirs = -1;
    bool open() {
        int fds[2];
        // SOCK_CLOEXEC keeps our ends out of the child: if it inherited input.ours it would never
        // see end of input. The dup2 file actions give the child its own ends as fresh descriptors
        // without close-on-exec.
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
            return false;
        ours = fds[0];
        theirs = fds[1];
        return true;
    }
    void closeTheirs() {
        if (theirs >= 0)
            ::close(theirs);
        theirs = -1;
    }
    void closeOurs() {
        if (ours >= 0)
            ::close(ours);
        ours = -1;
    }
    ~Channel() {
        closeTheirs();
        closeOurs();
    }
};

// Copies the strings because argv needs writable char pointers. argv[0] is the bare program name,
// while `program` is the path actually run. Returns -1 when posix_spawn reports an error, which it
// returns rather than setting errno.
pid_t spawn(const std::string& program, const std::string& server, const std::string& fileName,
            int input, int output) {
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    std::string name(kShareCopyProgram);
    std::string serverArg = server;
    std::string fileArg = fileName;
    char* argv[] = {name.data(), serverArg.data(), fileArg.data(), nullptr};
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

// Kills, then reaps with waitpid (retrying on EINTR), so the ended child leaves no zombie behind.
void endProcess(pid_t pid) {
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

std::optional<std::string> shareCopyProgram() {
    std::error_code ec;
    // On Linux, /proc/self/exe names the running executable's real file.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::nullopt;
    const std::filesystem::path folder = self.parent_path();
    // The libexec place is tried first. For example, /usr/bin/pathwick gives
    // /usr/libexec/pathwick/pathwick-share-copy, then /usr/bin/pathwick-share-copy.
    for (const auto& candidate : {folder.parent_path() / "libexec" / "pathwick" / kShareCopyProgram,
                                  folder / kShareCopyProgram}) {
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return std::nullopt;
}

IoResult copyThroughProgram(const std::string& program, const std::string& server,
                            const std::string& fileName, const std::string& content,
                            std::chrono::milliseconds deadline,
                            const std::atomic<bool>* cancelled) {
    Channel input;
    Channel output;
    if (!input.open() || !output.open())
        return IoResult::failure("无法启动复制程序：" + std::string(std::strerror(errno)));
    const pid_t pid = spawn(program, server, fileName, input.theirs, output.theirs);
    if (pid < 0)
        return IoResult::failure("无法启动复制程序 " + program + "；请重新安装 Pathwick");
    // Dropping our copies of the child's ends means only the child holds them. recv then returns 0
    // once the child has ended, and sending fails once it has gone.
    input.closeTheirs();
    output.closeTheirs();

    const auto giveUpAt = std::chrono::steady_clock::now() + deadline;
    std::size_t sent = 0;
    std::string answer;
    // With nothing to send, closing at once lets the child read end of input immediately. From
    // then on count is 1 and only the output is polled.
    if (content.empty())
        input.closeOurs();
    for (;;) {
        if (cancelled && cancelled->load()) {
            endProcess(pid);
            return IoResult::failure(std::string(kCancelled));
        }
        if (std::chrono::steady_clock::now() >= giveUpAt) {
            endProcess(pid);
            return IoResult::failure(std::string(kNoAnswer));
        }
        pollfd fds[2] = {{output.ours, POLLIN, 0}, {input.ours, POLLOUT, 0}};
        const nfds_t count = input.ours >= 0 ? 2 : 1;
        // EINTR goes on to the checks and the next round.
        if (::poll(fds, count, kPollMs) < 0 && errno != EINTR) {
            endProcess(pid);
            return IoResult::failure("复制程序失去联系：" + std::string(std::strerror(errno)));
        }
        // POLLERR and POLLHUP also lead to a send, so a vanished child shows up as a send error
        // and the end is closed.
        if (count == 2 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
            // MSG_NOSIGNAL turns a write to an ended child into EPIPE instead of SIGPIPE.
            // MSG_DONTWAIT sends only what fits, so the loop keeps watching the output and the
            // clock.
            const ssize_t n = ::send(input.ours, content.data() + sent, content.size() - sent,
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0)
                sent += static_cast<std::size_t>(n);
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || sent == content.size())
                input.closeOurs();
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[1024];
            const ssize_t n = ::recv(output.ours, buffer, sizeof buffer, MSG_DONTWAIT);
            // Reading goes on past the cap so the child is never stuck writing; nothing more is
            // kept once the answer holds 4096 bytes.
            if (n > 0 && answer.size() < 4096)
                answer.append(buffer, static_cast<std::size_t>(n));
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
                break;
        }
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Both are needed: exit status 0 and an answer of exactly "ok".
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && answer == "ok")
        return IoResult::success();
    // A child killed before writing leaves the answer empty. Otherwise the child's own sentence is
    // passed on unchanged.
    if (answer.empty() || answer == "ok")
        return IoResult::failure("复制程序意外结束；请再提交一次");
    return IoResult::failure(answer);
}

IoResult copyToShare(const std::string& server, const std::string& fileName,
                     const std::string& content, const std::atomic<bool>* cancelled) {
    const auto program = shareCopyProgram();
    if (!program)
        return IoResult::failure("找不到作业复制程序 " + std::string(kShareCopyProgram) +
                                 "；请重新安装 Pathwick");
    return copyThroughProgram(*program, server, fileName, content, kShareCopyDeadline, cancelled);
}

}  // namespace pw
