#pragma once
// A lab runner in a working folder of its own that holds a copy of the
// shipped labs, as the lab-script tests run: `menu N3 labs/NAME` loads one.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "folder_share.hpp"
#include "lab_runner.hpp"
#include "temporary_folder.hpp"

namespace pw::test {

class RunnerInFolder {
  public:
    RunnerInFolder() {
        namespace fs = std::filesystem;
        previous_ = fs::current_path();
        fs::copy(fs::path(PATHWICK_SOURCE_DIR) / "labs", work() + "/labs",
                 fs::copy_options::recursive);
        fs::create_directories(work() + "/program");
        fs::create_directories(work() + "/share");
        fs::current_path(work());
        runner_ = std::make_unique<cli::LabRunner>(work() + "/program/", out);
        runner_->shell().classroom().setShare(
            std::make_unique<cli::FolderShare>(work() + "/share"));
    }
    ~RunnerInFolder() {
        runner_.reset();
        std::filesystem::current_path(previous_);
    }
    RunnerInFolder(const RunnerInFolder&) = delete;
    RunnerInFolder& operator=(const RunnerInFolder&) = delete;

    std::string work() const { return folder_.path(); }
    cli::LabRunner& runner() { return *runner_; }
    void run(const std::string& script) {
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) runner_->runLine(line);
    }

    std::ostringstream out;

  private:
    cli::TemporaryFolder folder_;
    std::filesystem::path previous_;
    std::unique_ptr<cli::LabRunner> runner_;
};

// Every lab script of the suites (tests/lab and the sources of labs/), in name order.
inline std::vector<std::filesystem::path> suiteScripts() {
    namespace fs = std::filesystem;
    std::vector<fs::path> scripts;
    for (const char* folder : {"tests/lab", "lab-sources"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(PATHWICK_SOURCE_DIR) / folder)) {
            if (entry.path().extension() == ".lab")
                scripts.push_back(entry.path());
        }
    }
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

// Runs every suite script line by line, each in a folder of its own with its
// NAME.files, and after each line that changed the store asks `check` about
// the lab as it stands (when `take` agrees, if given). A script ends at the
// first line the runner refuses (scripts that test a bad line). Empty when
// every check answered empty, else the first answer with where it came.
inline std::string firstFaultOnSuiteLabs(const std::function<std::string(cli::LabRunner&)>& check,
                                         int* labs, const std::function<bool()>& take = {}) {
    namespace fs = std::filesystem;
    for (const auto& script : suiteScripts()) {
        RunnerInFolder folder;
        const fs::path files = script.parent_path() / (script.stem().string() + ".files");
        if (fs::is_directory(files))
            fs::copy(files, folder.work(),
                     fs::copy_options::recursive | fs::copy_options::skip_existing);
        std::ifstream in(script);
        std::string before = folder.runner().shell().store().text();
        int number = 0;
        for (std::string line; std::getline(in, line) && !folder.runner().finished();) {
            ++number;
            try {
                folder.runner().runLine(line);
            } catch (const std::exception&) {
                break;
            }
            std::string after = folder.runner().shell().store().text();
            if (after == before)
                continue;
            before = std::move(after);
            if (take && !take())
                continue;
            ++*labs;
            if (std::string fault = check(folder.runner()); !fault.empty())
                return script.filename().string() + " line " + std::to_string(number) + ": " +
                       fault;
        }
    }
    return {};
}

}  // namespace pw::test
