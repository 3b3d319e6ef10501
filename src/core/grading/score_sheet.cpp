/*
 * Accumulates weighted checks. record adds the current points to the total every time, and to the
 * score only on a pass.
 */
#include "grading/score_sheet.hpp"

namespace pw::grading {

std::string ScoreSheet::record(const std::string& directiveLine, bool passed,
                               const std::string& reason) {
    // The weight is read at record time, so setPoints affects later checks only.
    total_ += points_;
    if (passed) {
        score_ += points_;
        return "PASS " + directiveLine;
    }
    failures_.push_back("FAIL " + directiveLine + ": " + reason);
    return failures_.back();
}

std::string ScoreSheet::scoreText() const {
    return std::to_string(score_) + "/" + std::to_string(total_);
}

}  // namespace pw::grading
