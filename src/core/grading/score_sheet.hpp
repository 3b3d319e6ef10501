#pragma once
// The score of a grading script: the weight set by `points`, and the checks
// run so far, passed or failed.

#include <string>
#include <vector>

namespace pw::grading {

class ScoreSheet {
  public:
    // The weight of the checks that follow (1 until set).
    void setPoints(int points) { points_ = points; }

    // Records one check and returns its output line: "PASS " + the directive
    // line, or "FAIL " + the line + ": " + the reason.
    std::string record(const std::string& directiveLine, bool passed, const std::string& reason);

    int score() const { return score_; }
    int total() const { return total_; }
    // "SCORE/TOTAL".
    std::string scoreText() const;
    // The FAIL lines so far, in order.
    const std::vector<std::string>& failures() const { return failures_; }

  private:
    int points_ = 1;
    int score_ = 0;
    int total_ = 0;
    std::vector<std::string> failures_;
};

}  // namespace pw::grading
