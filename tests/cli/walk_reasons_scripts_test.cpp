// Asking the path walk why changes no answer on the labs the lab-script
// suites build: every script of tests/lab and scripts/labs is run in
// process, and after each line that changed the store every walk the lab
// offers is made without and with the reason.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli_support.hpp"
#include "walk_both_ways.hpp"

namespace pw::cli {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> suiteScripts() {
    std::vector<fs::path> scripts;
    for (const char* folder : {"tests/lab", "scripts/labs"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(PATHWICK_SOURCE_DIR) / folder)) {
            if (entry.path().extension() == ".lab")
                scripts.push_back(entry.path());
        }
    }
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

TEST(WalkReasonsOnScripts, AskingWhyChangesNoAnswer) {
    int labs = 0;
    int walks = 0;
    for (const auto& script : suiteScripts()) {
        test::RunnerInFolder folder;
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
                break;  // a script that tests a bad line ends there
            }
            const std::string after = folder.runner().shell().store().text();
            if (after == before)
                continue;
            before = after;
            ++labs;
            ASSERT_EQ(test::walkBothWays(folder.runner().shell().store(), &walks), "")
                << script.filename() << " line " << number;
        }
    }
    EXPECT_GT(labs, 500);
    EXPECT_GT(walks, 10000);
}

}  // namespace
}  // namespace pw::cli
