// Kills pathwick-lab with SIGKILL at random moments while its script changes
// the store and saves the lab again and again under one name, and checks after
// every kill that neither sim.ini nor the saved lab was left half written: each
// is absent or byte for byte one of the files a whole run writes, and so loads
// as a lab. A start also clears the temporary files a killed write left.
//
// usage: kill_nine_test RUNNER WORK [KILLS [SEED]]
// The script's steps are deterministic, so a first run that saves after every
// step under a name of its own (never killed) gives every complete content.
// WORK is used when the machine has no /dev/shm; the seed and the folder are
// printed on a failure, the number of kills and the time taken at the end.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "store/ini_document.hpp"
#include "store/lab_file.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// Starts the runner on the script in the program folder; its output goes nowhere.
pid_t start(const std::string& runner, const fs::path& dir, const fs::path& script) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execl(runner.c_str(), runner.c_str(), "--dir", dir.c_str(), script.c_str(), nullptr);
        ::_exit(127);
    }
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// Rounds of configuration steps, each changing the store four times: the
// hostname, an address, a route added to a growing list, and an access list
// bound to a port; the other steps change modes.
constexpr int kRounds = 6;
constexpr int kChangesPerRound = 4;
// Notes of 16 KiB each: with them the lab is as large as a real lab.
constexpr int kNotes = 1;

std::vector<std::string> configurationSteps() {
    std::vector<std::string> steps;
    for (int k = 1; k <= kRounds; ++k) {
        const std::string n = std::to_string(k);
        for (const std::string& step : std::vector<std::string>{
                 "hostname R" + n,
                 "interface f0/0",
                 "ip address 10." + n + ".1.1 255.255.255.0",
                 "exit",
                 "ip route 10." + n + "0.0.0 255.255.0.0 10." + n + ".1.2",
                 "access-list " + n + " permit 10." + n + ".0.0 0.0.255.255",
                 "access-list " + n + " deny any",
                 "interface f0/0",
                 "ip access-group " + n + " in",
                 "exit",
             }) {
            steps.push_back("line " + step);
        }
    }
    return steps;
}

// The script: the base lab loaded, router A configured, the lab saved after
// every step. `saveTo(i)` names the file of the i-th save.
template <typename SaveTo>
std::string scriptFor(const fs::path& base, SaveTo saveTo) {
    // Opening the console may change the store too: it is a step of its own.
    std::string script = "menu N3 " + base.string() + "\n";
    script += "dblclick ROA\nline enable\nline\nline conf t\nmenu N4 " + saveTo(0).string() +
              "\nactivate router\n";
    int i = 1;
    for (const auto& step : configurationSteps()) {
        script += step + "\nmenu N4 " + saveTo(i++).string() + "\nactivate router\n";
    }
    return script;
}

std::vector<fs::path> temporariesOf(const fs::path& file) {
    std::vector<fs::path> found;
    const std::string prefix = "." + file.filename().string() + ".";
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().starts_with(prefix))
            found.push_back(entry.path());
    }
    return found;
}

// Why a file left after a kill is not acceptable, or nullopt.
std::optional<std::string> faultOf(const fs::path& path, const std::set<std::string>& complete) {
    const auto content = readFile(path);
    if (!content)
        return std::nullopt;  // not written yet
    if (auto reason = pw::notALabReason(*content))
        return "does not load as a lab: " + *reason;
    if (pw::IniDocument::parse(*content).serialize() != *content)
        return "does not read back as it was written";
    if (!complete.contains(*content))
        return "is none of the complete contents (" + std::to_string(content->size()) + " bytes)";
    return std::nullopt;
}

// A folder of memory when the machine has one: a kill tests the rename, not
// the disk, and the writes' fsync there costs nothing, so many more kills fit.
fs::path workFolder(const fs::path& fallback) {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) {
        std::string pattern = "/dev/shm/pathwick-kill-nine.XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr)
            return pattern;
    }
    return fs::absolute(fallback);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: kill_nine_test RUNNER WORK [KILLS [SEED]]\n";
        return 2;
    }
    const std::string runner = argv[1];
    const fs::path work = workFolder(argv[2]);
    const int wantedKills = argc > 3 ? std::atoi(argv[3]) : 1000;
    const unsigned seed = argc > 4 ? static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10))
                                   : std::random_device{}();
    fs::remove_all(work);
    // The unkilled runs' program folder.
    const fs::path setup = work / "setup";
    const fs::path labs = work / "labs";
    const fs::path reference = work / "reference";
    for (const auto& folder : {setup, labs, reference}) fs::create_directories(folder);
    const fs::path base = work / "base.lab";

    // The base lab: two routers and a host on the canvas.
    writeFile(work / "base.script", "menu N8\nmenu N8\nmenu PC1\nmenu N4 " + base.string() + "\n");
    if (waitFor(start(runner, setup, work / "base.script")) != 0 || !fs::exists(base)) {
        std::cerr << "the base lab was not written\n";
        return 1;
    }
    // Values a lab may hold, large enough that every write takes a while: a
    // write that is not atomic would be caught half done by many kills.
    std::string padding = "[notes]\n";
    for (int i = 0; i < kNotes; ++i)
        padding += "note" + std::to_string(i) + "=" + std::string(16 * 1024, 'n') + "\n";
    writeFile(base, *readFile(base) + padding);

    // Every complete content: what each save of an unkilled run writes.
    writeFile(work / "reference.script",
              scriptFor(base, [&](int i) { return reference / (std::to_string(i) + ".lab"); }));
    const auto referenceStart = Clock::now();
    if (waitFor(start(runner, setup, work / "reference.script")) != 0) {
        std::cerr << "the reference run failed\n";
        return 1;
    }
    const auto runTime = Clock::now() - referenceStart;
    std::cout << "a whole run takes "
              << std::chrono::duration_cast<std::chrono::milliseconds>(runTime).count() << " ms in "
              << work.string() << "\n";
    std::set<std::string> complete{*readFile(base)};
    for (const auto& entry : fs::directory_iterator(reference)) complete.insert(*readFile(entry));
    const std::size_t changes = kRounds * kChangesPerRound;
    if (complete.size() < changes) {
        std::cerr << "the reference run wrote " << complete.size() << " distinct labs, not "
                  << changes << "\n";
        return 1;
    }

    // Two runs at a time, each in its own program folder saving its own lab:
    // a start costs more than the script, so two keep both cores busy.
    const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(runTime);
    std::atomic<int> kills = 0;
    std::atomic<int> finished = 0;
    std::atomic<int> labTemporaries = 0;
    std::atomic<bool> failed = false;
    std::mutex failureLock;
    std::string failure;
    const auto worker = [&](int number) {
        const fs::path dir = work / ("program" + std::to_string(number));
        const fs::path saved = labs / ("saved" + std::to_string(number) + ".lab");
        const fs::path script = work / ("kill" + std::to_string(number) + ".script");
        fs::create_directories(dir);
        writeFile(script, scriptFor(base, [&](int) { return saved; }));
        std::mt19937 random(seed + static_cast<unsigned>(number));
        std::uniform_int_distribution<long long> delay(0, longest.count());
        const auto fail = [&](const std::string& what) {
            const std::lock_guard<std::mutex> lock(failureLock);
            if (!failed.exchange(true))
                failure = what;
        };
        while (kills < wantedKills && !failed) {
            const pid_t pid = start(runner, dir, script);
            std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                ++finished;  // the whole script ran before the kill was due
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                    return fail("the runner ended with status " + std::to_string(status));
            } else {
                ::kill(pid, SIGKILL);
                waitFor(pid);
                ++kills;
            }
            for (const auto& file : {dir / "sim.ini", saved}) {
                if (auto fault = faultOf(file, complete))
                    return fail(file.string() + " " + *fault);
            }
            // A start clears what the killed write before it left: never more than one.
            if (temporariesOf(dir / "sim.ini").size() > 1)
                return fail("temporary files of sim.ini pile up in " + dir.string());
            // The saved lab's folder is the user's: nothing clears it, so the test does.
            for (const auto& leftover : temporariesOf(saved)) {
                fs::remove(leftover);
                ++labTemporaries;
            }
        }
        // A run to its end leaves no temporary file of the store.
        if (!failed && (waitFor(start(runner, dir, work / "empty.script")) != 0 ||
                        !temporariesOf(dir / "sim.ini").empty())) {
            fail("a whole run left temporary files of sim.ini in " + dir.string());
        }
    };
    writeFile(work / "empty.script", "");
    const auto began = Clock::now();
    std::thread second(worker, 2);
    worker(1);
    second.join();
    if (failed) {
        std::cerr << "FAIL after " << kills << " kills (seed " << seed << ", files kept in "
                  << work.string() << "): " << failure << "\n";
        return 1;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    std::cout << kills << " kills (" << finished << " runs finished first) in " << seconds
              << " s, seed " << seed << "; " << complete.size() << " complete contents; "
              << labTemporaries << " temporaries of the saved lab left by kills\n";
    fs::remove_all(work);
    return 0;
}
