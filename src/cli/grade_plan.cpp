#include "grade_plan.hpp"

#include "lab_runner.hpp"

namespace pw::cli {

int GradingPlan::total() const {
    int sum = 0;
    for (const auto& check : checks) sum += check.points;
    return sum;
}

GradingPlan planOf(const std::vector<std::string>& script) {
    GradingPlan plan;
    plan.checkOnLine.assign(script.size(), -1);
    int points = 1;
    for (std::size_t i = 0; i < script.size(); ++i) {
        // The runner's own reading of a line: a carriage return at the end
        // goes, comments and empty lines are no directive.
        std::string line = script[i];
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == ';')
            continue;
        const ScriptLine parsed = splitLine(line);
        if (parsed.directive == "points") {
            try {
                expectArgs(parsed, 1, 1);
                if (const int weight = intArg(parsed, 0); weight >= 0)
                    points = weight;
            } catch (const ScriptError&) {
                // Reported when the line runs.
            }
        } else if (parsed.directive == "check") {
            plan.checkOnLine[i] = static_cast<int>(plan.checks.size());
            plan.checks.push_back({static_cast<int>(i + 1), line, points});
        }
    }
    return plan;
}

}  // namespace pw::cli
