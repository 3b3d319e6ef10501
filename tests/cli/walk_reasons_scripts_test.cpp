// Asking the path walk why changes no answer on the labs the lab-script
// suites build: every script of tests/lab and lab-sources is run in
// process, and after each line that changed the store every walk the lab
// offers is made without and with the reason.

#include <gtest/gtest.h>

#include "cli_support.hpp"
#include "walk_both_ways.hpp"

namespace pw::cli {
namespace {

TEST(WalkReasonsOnScripts, AskingWhyChangesNoAnswer) {
    int labs = 0;
    int walks = 0;
    EXPECT_EQ(test::firstFaultOnSuiteLabs(
                  [&walks](LabRunner& runner) {
                      return test::walkBothWays(runner.shell().store(), &walks);
                  },
                  &labs),
              "");
    EXPECT_GT(labs, 500);
    EXPECT_GT(walks, 10000);
}

}  // namespace
}  // namespace pw::cli
