/*
 * Writes the report page into one stream in a fixed order: head, summary, per-check table,
 * per-file table, then details of the graded files. The files table links each graded row to a
 * section that writeDetails opens; both loops name it with fileAnchor of the same index into
 * report.files, which keeps links and targets matched. Every text that comes from outside passes
 * through htmlText before it reaches the page. The script name is escaped once in htmlOf and then
 * passed as it is to the head and the summary.
 */
#include "report_html.hpp"

#include <sstream>
#include <vector>

#include "report_csv.hpp"
#include "report_text.hpp"
#include "text/slice.hpp"

namespace pw::cli {

namespace {

// Generic and locally installed families only: a page that named a web font
// would fetch it. Colours print (bars and cells carry meaning), and on A4 a
// heading never stays alone at the bottom of a page.
constexpr std::string_view kStyle = R"(@page { size: A4; margin: 14mm 12mm; }
* { box-sizing: border-box; }
body { font-family: "Noto Sans CJK SC", "WenQuanYi Micro Hei", "Microsoft YaHei", "PingFang SC", sans-serif;
  font-size: 11pt; line-height: 1.45; color: #222; max-width: 190mm; margin: 1.5em auto; padding: 0 1em;
  -webkit-print-color-adjust: exact; print-color-adjust: exact; }
h1 { font-size: 18pt; margin: 0 0 .3em; }
h2 { font-size: 14pt; margin: 1.4em 0 .5em; padding-bottom: .15em; border-bottom: 1px solid #bbb; break-after: avoid; }
h3 { font-size: 12pt; margin: 1em 0 .3em; break-after: avoid; }
h4 { font-size: 11pt; margin: .7em 0 .3em; break-after: avoid; }
p { margin: .2em 0; }
.meta { color: #444; }
table { border-collapse: collapse; width: 100%; margin: .3em 0; }
th, td { border: 1px solid #ccc; padding: .25em .45em; text-align: left; vertical-align: top; overflow-wrap: anywhere; }
th { background: #f0f0f0; }
tr { break-inside: avoid; }
.num { text-align: right; white-space: nowrap; }
code { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; font-size: .95em; }
.bar { display: inline-block; width: 8em; height: .85em; margin-right: .4em; vertical-align: middle;
  background: #e6e6e6; border: 1px solid #aaa; }
.bar span { display: block; height: 100%; background: #3b8a4c; }
tr.refused td { background: #fdecea; }
tr.skipped td { background: #f2f2f2; color: #555; }
.refused-mark { color: #a4261b; font-weight: bold; }
.skipped-mark { color: #555; font-weight: bold; }
.passed { color: #2d7a3e; }
.error { color: #a4261b; }
.reason { color: #555; }
ul { margin: .2em 0 .4em; padding-left: 1.4em; }
li { margin: .15em 0; }
section { border-top: 1px solid #ddd; margin-top: .8em; }
h2 + section { border-top: 0; }
table.matrix { width: auto; }
table.matrix td { text-align: center; min-width: 2.6em; }
td.y { background: #dff0e0; }
td.n { background: #f8d7d3; font-weight: bold; }
td.none { color: #999; }
a { color: inherit; }
)";

// Counts the entries whose kind is Graded, the same number count(report, EntryKind::Graded) gives.
int graded(const GradeReport& report) {
    int count = 0;
    for (const auto& file : report.files) count += file.kind == EntryKind::Graded ? 1 : 0;
    return count;
}

int count(const GradeReport& report, EntryKind kind) {
    int n = 0;
    for (const auto& file : report.files) n += file.kind == kind ? 1 : 0;
    return n;
}

// Rounds half up in integer arithmetic: percent(2, 3) = (200 + 1) / 3 = 67 and percent(1, 8) =
// (100 + 4) / 8 = 13; a zero whole gives 0 rather than dividing by zero.
int percent(int part, int whole) {
    return whole == 0 ? 0 : (part * 100 + whole / 2) / whole;
}

// The checks a graded file did not pass: failed, or not reached when its run stopped.
int notPassed(const FileResult& file) {
    int n = 0;
    // Any outcome other than Passed counts, so both a failed check and one the run never reached
    // count here.
    for (auto outcome : file.outcomes) n += outcome == CheckOutcome::Passed ? 0 : 1;
    return n;
}

// Anchors are numbered from one: index 0 gives "file-1".
std::string fileAnchor(std::size_t index) {
    return "file-" + std::to_string(index + 1);
}

std::vector<std::string> blankSeparated(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    // Stream extraction skips runs of blanks, so the result never holds an empty word and a blank
    // line gives none.
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

void writeHead(std::ostream& page, const std::string& script) {
    // The script arrives already escaped by htmlOf, so it is written without a second pass through
    // htmlText.
    page << "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
         << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         << "<title>成绩报告 · " << script << "</title>\n<style>\n"
         << kStyle << "</style>\n</head>\n<body>\n";
}

void writeSummary(std::ostream& page, const GradeReport& report, const std::string& script,
                  const std::string& date) {
    page << "<h1>成绩报告</h1>\n"
         << "<p class=\"meta\">评分脚本：<code>" << script << "</code>　评分时间："
         << htmlText(date) << "</p>\n"
         << "<p class=\"meta\">共 " << report.files.size() << " 个文件：已评分 " << graded(report)
         << " 个，被拒绝 " << count(report, EntryKind::Refused) << " 个";
    // The skipped count appears only when it is above zero, while the refused count is always
    // shown, even as 0.
    if (const int skipped = count(report, EntryKind::Skipped); skipped > 0)
        page << "，已跳过 " << skipped << " 个";
    page << "。满分 " << report.plan.total() << " 分。</p>\n";
}

// Per check, how many of the graded files passed it, as a number and a bar.
void writeChecks(std::ostream& page, const GradeReport& report) {
    page << "<h2>各项检查</h2>\n";
    const auto& checks = report.plan.checks;
    if (checks.empty()) {
        page << "<p>评分脚本中没有检查。</p>\n";
        return;
    }
    // The denominator counts graded files only, and refused or skipped entries count toward
    // neither passed nor files.
    const int files = graded(report);
    page << "<table class=\"checks\">\n<thead><tr><th>检查</th><th class=\"num\">分值</th>"
            "<th class=\"num\">通过 / 已评分</th><th>通过比例</th></tr></thead>\n<tbody>\n";
    for (std::size_t c = 0; c < checks.size(); ++c) {
        int passed = 0;
        for (const auto& file : report.files) {
            // The bound on outcomes.size() keeps a file that has fewer outcomes than the plan has
            // checks from being read out of range; such a file does not count as passing.
            if (file.kind == EntryKind::Graded && c < file.outcomes.size() &&
                file.outcomes[c] == CheckOutcome::Passed)
                ++passed;
        }
        const int share = percent(passed, files);
        page << "<tr><td><code>" << htmlText(checks[c].line) << "</code></td><td class=\"num\">"
             << checks[c].points << "</td><td class=\"num\">" << passed << '/' << files
             << "</td><td><span class=\"bar\"><span style=\"width:" << share << "%\"></span></span>"
             << (files == 0 ? "—" : std::to_string(share) + "%") << "</td></tr>\n";
    }
    page << "</tbody>\n</table>\n";
}

std::string stateOf(const FileResult& file) {
    switch (file.kind) {
        case EntryKind::Refused:
            return "<span class=\"refused-mark\">被拒绝</span>：" + htmlText(file.reason);
        case EntryKind::Skipped:
            return "<span class=\"skipped-mark\">已跳过</span>：" + htmlText(file.reason);
        case EntryKind::Graded:
            break;
    }
    const int missed = notPassed(file);
    // Names how many checks were not passed; a run error is added after it, so a file can read as
    // fully passed and stopped at once.
    std::string state = missed == 0 ? "<span class=\"passed\">全部通过</span>"
                                    : "未通过 " + std::to_string(missed) + " 项";
    if (file.error)
        state += "，<span class=\"error\">运行中止</span>";
    return state;
}

// Every entry of the folder, in name order; a graded one links to its details.
void writeFiles(std::ostream& page, const GradeReport& report) {
    page << "<h2>各文件成绩</h2>\n";
    if (report.files.empty()) {
        page << "<p>文件夹中没有文件。</p>\n";
        return;
    }
    page << "<table class=\"files\">\n<thead><tr><th>文件</th><th>学生</th>"
            "<th class=\"num\">得分</th><th class=\"num\">满分</th><th>情况</th></tr></thead>\n"
            "<tbody>\n";
    for (std::size_t i = 0; i < report.files.size(); ++i) {
        const FileResult& file = report.files[i];
        const bool isGraded = file.kind == EntryKind::Graded;
        // The row class picks the tr.refused or tr.skipped background in kStyle; graded rows get
        // no class.
        page << "<tr"
             << (file.kind == EntryKind::Refused   ? " class=\"refused\""
                 : file.kind == EntryKind::Skipped ? " class=\"skipped\""
                                                   : "")
             << "><td>";
        // Only graded entries link, because writeDetails opens sections only for them.
        if (isGraded)
            page << "<a href=\"#" << fileAnchor(i) << "\">" << htmlText(file.name) << "</a>";
        else
            page << htmlText(file.name);
        page << "</td><td>" << htmlText(studentOf(file.name)) << "</td><td class=\"num\">"
             << (isGraded ? std::to_string(file.score) : "") << "</td><td class=\"num\">"
             << (isGraded ? std::to_string(file.total) : "") << "</td><td>" << stateOf(file)
             << "</td></tr>\n";
    }
    page << "</tbody>\n</table>\n";
}

// A matrix as a grid of Y and N cells with the reasons under it; lines that
// do not read as a matrix are shown as they are.
void writeMatrix(std::ostream& page, const MatrixLines& lines) {
    page << "<h4>连通矩阵</h4>\n";
    // The first line must start with the word FROM to be read as a matrix; any other output, or
    // none at all, is printed verbatim inside pre.
    const auto header = lines.empty() ? std::vector<std::string>{} : blankSeparated(lines[0]);
    if (header.empty() || header[0] != "FROM") {
        page << "<pre>";
        for (const auto& line : lines) page << htmlText(line) << '\n';
        page << "</pre>\n";
        return;
    }
    page << "<table class=\"matrix\">\n<thead><tr><th>从 \\ 到</th>";
    for (std::size_t i = 1; i < header.size(); ++i)
        page << "<th>" << htmlText(header[i]) << "</th>";
    page << "</tr></thead>\n<tbody>\n";
    std::vector<std::string> reasons;
    for (std::size_t l = 1; l < lines.size(); ++l) {
        // A line holding " -> " is taken as a reason wherever it appears after the header; reasons
        // are kept and listed under the table, not placed in the grid.
        if (text::contains(lines[l], " -> ")) {
            reasons.push_back(lines[l]);
            continue;
        }
        const auto cells = blankSeparated(lines[l]);
        if (cells.empty())
            continue;
        page << "<tr><th>" << htmlText(cells[0]) << "</th>";
        for (std::size_t i = 1; i < cells.size(); ++i) {
            // Only a cell that is exactly "Y" or "N" gets colour from td.y or td.n; any other word
            // is shown grey as "none".
            const char* kind = cells[i] == "Y" ? "y" : cells[i] == "N" ? "n" : "none";
            page << "<td class=\"" << kind << "\">" << htmlText(cells[i]) << "</td>";
        }
        page << "</tr>\n";
    }
    page << "</tbody>\n</table>\n";
    if (!reasons.empty()) {
        page << "<ul class=\"reasons\">\n";
        for (const auto& reason : reasons) {
            // "SOURCE -> TARGET: REASON", the pair set apart from why.
            const auto colon = reason.find(": ");
            page << "<li>";
            // The split happens at the first ": ", so "A -> B: no path" prints "A -> B" in bold
            // followed by "no path".
            if (colon != std::string::npos)
                page << "<b>" << htmlText(reason.substr(0, colon)) << "</b>："
                     << htmlText(reason.substr(colon + 2));
            else
                page << htmlText(reason);
            page << "</li>\n";
        }
        page << "</ul>\n";
    }
}

// Under each graded file: the checks it did not pass, each with its reason,
// the line its run stopped at, and the matrices the script printed.
void writeDetails(std::ostream& page, const GradeReport& report, const ReportContext& context) {
    // No details heading at all when nothing was graded, such as a folder of only refused entries.
    if (graded(report) == 0)
        return;
    page << "<h2>各文件详情</h2>\n";
    const auto& checks = report.plan.checks;
    for (std::size_t i = 0; i < report.files.size(); ++i) {
        const FileResult& file = report.files[i];
        if (file.kind != EntryKind::Graded)
            continue;
        page << "<section id=\"" << fileAnchor(i) << "\">\n<h3>" << htmlText(file.name)
             << "　<span class=\"num\">" << file.score << '/' << file.total << "</span></h3>\n";
        // A file that passed every check but whose run stopped still takes the else branch, so its
        // error line gets printed.
        if (notPassed(file) == 0 && !file.error) {
            page << "<p class=\"passed\">全部检查通过。</p>\n";
        } else {
            page << "<p>未通过的检查：</p>\n<ul class=\"failed\">\n";
            // The loop is bounded by both sizes, so outcomes beyond the plan and checks without an
            // outcome are skipped.
            for (std::size_t c = 0; c < checks.size() && c < file.outcomes.size(); ++c) {
                if (file.outcomes[c] == CheckOutcome::Passed)
                    continue;
                page << "<li><code>" << htmlText(checks[c].line) << "</code><br><span "
                     << "class=\"reason\">"
                     << (file.outcomes[c] == CheckOutcome::Failed
                             ? htmlText(file.reasons[c])
                             : std::string("没有运行到：脚本在此之前中止"))
                     << "</span></li>\n";
            }
            page << "</ul>\n";
            if (file.error)
                page << "<p class=\"error\">" << htmlText(*file.error) << "</p>\n";
        }
        // Matrices are matched to files by position in report.files; a file with no entry in the
        // context simply shows no matrix.
        if (i < context.matrices.size()) {
            for (const auto& matrix : context.matrices[i]) writeMatrix(page, matrix);
        }
        page << "</section>\n";
    }
}

}  // namespace

// Control characters and invalid bytes are first turned into visible backslash escapes, then the
// five markup characters become entities: "a<b" followed by a line break becomes a&lt;b\n, with a
// literal backslash and n.
std::string htmlText(std::string_view text) {
    const std::string escaped = escapedText(text);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string htmlOf(const GradeReport& report, const ReportContext& context) {
    // Standard input gets a fixed label; a real script name is escaped here, once, for both the
    // title and the summary.
    const std::string script = context.script.empty() ? "标准输入" : htmlText(context.script);
    std::ostringstream page;
    writeHead(page, script);
    writeSummary(page, report, script, context.date);
    writeChecks(page, report);
    writeFiles(page, report);
    writeDetails(page, report, context);
    page << "</body>\n</html>\n";
    return page.str();
}

}  // namespace pw::cli
