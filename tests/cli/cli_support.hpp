#pragma once
// A lab runner in a working folder of its own that holds a copy of the
// shipped labs, as the lab-script tests run: `menu N3 labs/NAME` loads one.

#include <filesystem>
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

}  // namespace pw::test
