// The page and the workbook grading mode writes: what comes from outside
// stays text in them, the page shows every entry and refers to nothing
// outside itself, and a cell never holds more than a spreadsheet keeps.
// The workbook's cells are read back against the CSV by
// tests/lab/grading_reports.py.

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "grade_plan.hpp"
#include "report_html.hpp"
#include "report_xlsx.hpp"

namespace pw::cli {
namespace {

TEST(ReportHtml, TextFromOutsideCannotLeaveItsElement) {
    struct Case {
        std::string text;
        std::string page;
    };
    const Case cases[] = {
        {"Li23.txt", "Li23.txt"},
        {"李23.txt", "李23.txt"},
        {"<script>alert(1)", "&lt;script&gt;alert(1)"},
        {"a\" onmouseover='x'&b", "a&quot; onmouseover=&#39;x&#39;&amp;b"},
        {"&lt;", "&amp;lt;"},
        // Control characters are written as the text report writes them.
        {"Wang7.txt\nLi23.txt", "Wang7.txt\\nLi23.txt"},
        {"\xff<", "\\xFF&lt;"},
    };
    for (const Case& c : cases) EXPECT_EQ(htmlText(c.text), c.page) << c.page;
}

// Three checks; a file that passes all, one whose run stopped after a failed
// check, one refused and one skipped.
GradeReport sampleReport() {
    GradeReport report;
    report.plan = planOf({"points 2", "check ping PCA PCC no", "points 1", "check ping PCB PCC yes",
                          "dblclick ROC", "check store ROA hostname: = R1"});
    FileResult& passed = report.files.emplace_back();
    passed.name = "Li23.txt";
    passed.outcomes.assign(3, CheckOutcome::Passed);
    passed.reasons.assign(3, "");
    passed.score = passed.total = 4;
    FileResult& stopped = report.files.emplace_back();
    stopped.name = "<img src=x onerror=alert(1)>7.txt";
    stopped.outcomes = {CheckOutcome::Failed, CheckOutcome::Passed, CheckOutcome::NotRun};
    stopped.reasons = {"PCA 能 ping 通 10.1.5.2，本应不通 <b>", "", ""};
    stopped.score = 1;
    stopped.total = 4;
    stopped.error = "ERROR line 5: the image ROC is hidden";
    FileResult& refused = report.files.emplace_back();
    refused.name = "notes.doc";
    refused.kind = EntryKind::Refused;
    refused.reason = "文件含有二进制数据，这不是实验文件。";
    FileResult& skipped = report.files.emplace_back();
    skipped.name = "old";
    skipped.kind = EntryKind::Skipped;
    skipped.reason = "a folder";
    return report;
}

ReportContext sampleContext() {
    ReportContext context;
    context.script = "route3b.grade";
    context.date = "2024-05-06 07:08";
    context.matrices = {
        {{"FROM PCA PCB", "PCA Y N", "PCB Y Y", "PCA -> PCB: ROA 没有去 10.1.3.0 的路由"}},
        {},
        {},
        {}};
    return context;
}

bool has(const std::string& page, const std::string& part) {
    return page.find(part) != std::string::npos;
}

TEST(ReportHtml, PageShowsEveryEntryWithWhatItMissed) {
    const std::string page = htmlOf(sampleReport(), sampleContext());
    EXPECT_TRUE(has(page, "<code>route3b.grade</code>"));
    EXPECT_TRUE(has(page, "2024-05-06 07:08"));
    // Per check, of the two graded files: passed by one, by both, by one.
    const std::regex counts(
        R"(<td class="num">(\d+/\d+)</td><td><span class="bar"><span style="width:(\d+)%")");
    std::vector<std::string> seen;
    for (std::sregex_iterator it(page.begin(), page.end(), counts), end; it != end; ++it)
        seen.push_back((*it)[1].str() + " " + (*it)[2].str());
    EXPECT_EQ(seen, (std::vector<std::string>{"1/2 50", "2/2 100", "1/2 50"}));
    // The refused and the skipped entry are marked, with why.
    EXPECT_TRUE(has(page, "<tr class=\"refused\"><td>notes.doc</td>"));
    EXPECT_TRUE(has(page, "被拒绝</span>：文件含有二进制数据，这不是实验文件。"));
    EXPECT_TRUE(has(page, "<tr class=\"skipped\"><td>old</td>"));
    EXPECT_TRUE(has(page, "已跳过</span>：a folder"));
    // The stopped file: its failed check with the reason, the check it never
    // reached, and the line it stopped at.
    EXPECT_TRUE(has(page,
                    "<code>check ping PCA PCC no</code><br><span class=\"reason\">PCA 能 ping 通 "
                    "10.1.5.2，本应不通 &lt;b&gt;</span>"));
    EXPECT_TRUE(has(page,
                    "<code>check store ROA hostname: = R1</code><br><span "
                    "class=\"reason\">没有运行到"));
    EXPECT_TRUE(has(page, "ERROR line 5: the image ROC is hidden"));
    EXPECT_TRUE(has(page, "未通过 2 项，<span class=\"error\">运行中止</span>"));
    // The matrix under the file that printed it.
    EXPECT_TRUE(has(page, "<tr><th>PCA</th><td class=\"y\">Y</td><td class=\"n\">N</td></tr>"));
    EXPECT_TRUE(has(page, "<li><b>PCA -&gt; PCB</b>：ROA 没有去 10.1.3.0 的路由</li>"));
    EXPECT_LT(page.find("连通矩阵"), page.find("id=\"file-2\""));
    // Every link to a file's details lands on it.
    const std::regex link(R"(href="#([^"]*)\")");
    std::set<std::string> targets;
    for (std::sregex_iterator it(page.begin(), page.end(), link), end; it != end; ++it)
        targets.insert((*it)[1]);
    EXPECT_EQ(targets, (std::set<std::string>{"file-1", "file-2"}));
    for (const auto& target : targets) EXPECT_TRUE(has(page, "id=\"" + target + "\"")) << target;
}

TEST(ReportHtml, NameCannotBringInAnythingFromOutside) {
    const std::string page = htmlOf(sampleReport(), sampleContext());
    EXPECT_TRUE(has(page, "&lt;img src=x onerror=alert(1)&gt;7.txt"));
    for (const char* tag : {"<img", "<script", "<link", "<iframe", "<object", "<embed", "<base"})
        EXPECT_FALSE(has(page, tag)) << tag;
    for (const char* reference : {"url(", "@import", "http:", "https:"})
        EXPECT_FALSE(has(page, reference)) << reference;
}

TEST(ReportHtml, EmptyFolderAndScriptFromStandardInput) {
    GradeReport report;
    report.plan = planOf({"check ping PCA PCB yes"});
    const std::string page = htmlOf(report, ReportContext{});
    EXPECT_TRUE(has(page, "<code>标准输入</code>"));
    EXPECT_TRUE(has(page, "<td class=\"num\">0/0</td>"));
    EXPECT_TRUE(has(page, "文件夹中没有文件。"));
    EXPECT_FALSE(has(page, "各文件详情"));
}

TEST(ReportXlsx, CellTextIsCutToWhatACellHolds) {
    const std::string han = "李";
    std::string hans;
    for (int i = 0; i < 40000; ++i) hans += han;
    struct Case {
        std::string text;
        std::size_t bytes;  // of the cell's text
        bool cut;
    };
    const Case cases[] = {
        {"Li23.txt", 8, false},
        {std::string(32767, 'a'), 32767, false},
        {std::string(32768, 'a'), 32766 + 3, true},
        {hans, 32766 * 3 + 3, true},
    };
    for (const Case& c : cases) {
        const std::string cell = cellText(c.text);
        EXPECT_EQ(cell.size(), c.bytes);
        EXPECT_EQ(cell.ends_with("…"), c.cut);
        EXPECT_EQ(c.text.starts_with(cell.substr(0, cell.size() - (c.cut ? 3 : 0))), true);
    }
}

TEST(ReportXlsx, ChineseTakesTwoColumns) {
    struct Case {
        std::string text;
        std::size_t width;
    };
    const Case cases[] = {
        {"", 0}, {"Li23.txt", 8}, {"李23.txt", 8}, {"（in）拒绝了", 12}, {"\\xFF", 4},
    };
    for (const Case& c : cases) EXPECT_EQ(displayWidth(c.text), c.width) << c.text;
}

TEST(ReportXlsx, EveryReportMakesAWorkbook) {
    for (const auto& [report, context] :
         {std::pair{sampleReport(), sampleContext()}, std::pair{GradeReport{}, ReportContext{}}}) {
        const std::string book = xlsxOf(report, context);
        EXPECT_TRUE(book.starts_with("PK\x03\x04")) << "not a zip archive";
        EXPECT_TRUE(has(book, "xl/worksheets/sheet2.xml"));
    }
}

}  // namespace
}  // namespace pw::cli
