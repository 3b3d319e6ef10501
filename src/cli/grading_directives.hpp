#pragma once
// The grading directives: `points`, `check ping`, `check store`. Their
// recognition order is one table, first match wins.

#include <span>
#include <string_view>

#include "lab_runner.hpp"
#include "text/rule_table.hpp"

namespace pw::cli {

// The subject is the whole script line.
using GradingRule = RuleRow<std::string_view, void (*)(LabRunner&, const ScriptLine&)>;
std::span<const GradingRule> gradingRules();

}  // namespace pw::cli
