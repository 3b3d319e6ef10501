// Grading mode's safeguards one by one: names escaped, CSV fields a
// spreadsheet cannot take for formulas, the script's checks counted before
// any file runs, the folder's entries sorted into graded and skipped, and the
// report paths refused before anything runs.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "grade_entries.hpp"
#include "grade_plan.hpp"
#include "report_csv.hpp"
#include "report_paths.hpp"
#include "report_text.hpp"
#include "temporary_folder.hpp"

namespace pw::cli {
namespace {

namespace fs = std::filesystem;

// Binary mode writes the bytes exactly as given. The unnamed stream closes at the end of the
// statement, so the file is complete before the caller lists or links it.
void writeText(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// Printable ASCII and well-formed UTF-8 pass through. Tab, CR and LF become \t, \r and \n, and
// every other byte that is escaped becomes \x with two uppercase hex digits. Bytes that do not
// make a valid UTF-8 character are escaped one by one. For example, "cut\xE6\x9D" opens a
// three-byte character but ends after two bytes, so both print as \xE6\x9D.
TEST(ReportText, ControlCharactersAndStrayBytesAreEscaped) {
    struct Case {
        std::string name;
        std::string printed;
    };
    // The NUL case gives its length, 5, so the string keeps the embedded zero byte; built from the
    // bare literal, it would end before the NUL. U+0085 is valid UTF-8, yet both of its bytes are
    // escaped.
    const Case cases[] = {
        {"Li7.txt", "Li7.txt"},
        {"李7.txt", "李7.txt"},
        {"Wang7.txt\nLi23.txt 7/7", "Wang7.txt\\nLi23.txt 7/7"},
        {"a\tb\rc", "a\\tb\\rc"},
        {"\x1b[2Jred", "\\x1B[2Jred"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"del\x7f", "del\\x7F"},
        // U+0085, a line break to some terminals.
        {"next\xC2\x85line", "next\\xC2\\x85line"},
        // Not UTF-8: a stray byte, a character cut short, an overlong slash.
        {"\xff.txt", "\\xFF.txt"},
        {"cut\xE6\x9D", "cut\\xE6\\x9D"},
        {"\xC0\xAF", "\\xC0\\xAF"},
    };
    for (const Case& c : cases) EXPECT_EQ(escapedText(c.name), c.printed) << c.printed;
}

// A field whose first character is =, +, -, @, tab or CR gets a leading apostrophe, and "a=b"
// shows that a later = does not. Quoting is separate and follows the content. "=HYPERLINK("x")"
// gets the apostrophe, has its quotes doubled and is wrapped in quotes. "\r=1" is both prefixed
// and quoted, while "\t=1" is only prefixed.
TEST(ReportCsv, FieldsThatLookLikeFormulasStayText) {
    struct Case {
        std::string text;
        std::string field;
    };
    const Case cases[] = {
        {"plain text", "plain text"},
        {"", ""},
        {"a=b", "a=b"},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+1", "'+1"},
        {"-1", "'-1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "'\t=1"},
        {"\r=1", "\"'\r=1\""},
    };
    for (const Case& c : cases) EXPECT_EQ(csvField(c.text), c.field) << c.text;
}

// The columns stay as they were; only what a row holds is made safe.
TEST(ReportCsv, EveryKindOfEntryKeepsTheColumns) {
    // Besides the name and score columns, the student column and the joined "failed" column are
    // checked here.
    GradeReport report;
    FileResult& stopped = report.files.emplace_back();
    stopped.name = "=SUM(A1)7.txt";
    stopped.score = 2;
    stopped.total = 5;
    // A failed check and the error that stopped the run share the last column, joined with " | ".
    stopped.failures = {"FAIL check ping PCA PCC yes: no route"};
    stopped.error = "ERROR line 4: the image ROC is hidden";
    FileResult& forged = report.files.emplace_back();
    forged.name = "Wang\n7.txt";
    forged.score = 5;
    forged.total = 5;
    FileResult& refused = report.files.emplace_back();
    refused.name = "notes.doc";
    refused.kind = EntryKind::Refused;
    refused.reason = "不是实验文件";
    FileResult& skipped = report.files.emplace_back();
    skipped.name = "-old";
    skipped.kind = EntryKind::Skipped;
    skipped.reason = "a folder";
    // The student comes from the escaped name, so "Wang\n7.txt" gives "Wang\\n", and the row stays
    // on one line. Refused and skipped entries leave score and total empty and put "refused: " or
    // "skipped: " before the reason. The apostrophe lands in both the file column and the student
    // column.
    EXPECT_EQ(csvOf(report),
              "file,student,score,total,failed\n"
              "'=SUM(A1)7.txt,'=SUM(A1),2,5,FAIL check ping PCA PCC yes: no route | ERROR line "
              "4: the image ROC is hidden\n"
              "Wang\\n7.txt,Wang\\n,5,5,\n"
              "notes.doc,notes,,,refused: 不是实验文件\n"
              "'-old,'-old,,,skipped: a folder\n");
}

// Each check weighs as much as the last accepted points line before it, or 1 if none came first.
// In the second case that gives 1 + 3 + 0 = 4. A rejected points line ("points -1", "points two")
// leaves the weight where it was. Lines starting with ";" and the word "checks" are not checks,
// and check line numbers count from 1.
TEST(GradePlan, EveryCheckCountsWithThePointsBeforeIt) {
    struct Case {
        const char* what;
        std::vector<std::string> script;
        int total;
        std::vector<int> checkLines;
    };
    const Case cases[] = {
        {"no checks", {"wait 2000", "print score"}, 0, {}},
        {"points weigh what follows",
         {"check ping PCA PCB yes", "points 3", "check store ROA hostname: = R1", "points 0",
          "check ping PCA PCC no"},
         4,
         {1, 3, 5}},
        // A check the runner rejects is still one the student cannot pass.
        {"misspelt and malformed checks count",
         {"check pign PCA PCB yes", "check", "check ping PCA"},
         3,
         {1, 2, 3}},
        {"a points line the runner rejects keeps the weight",
         {"points 2", "points -1", "points two", "check ping PCA PCB yes"},
         2,
         {4}},
        {"comments, blank lines and carriage returns",
         {"; check ping PCA PCB yes", "", "points 2\r", "check ping PCA PCB yes\r", "checks"},
         2,
         {4}},
    };
    for (const Case& c : cases) {
        const GradingPlan plan = planOf(c.script);
        EXPECT_EQ(plan.total(), c.total) << c.what;
        std::vector<int> lines;
        for (const auto& check : plan.checks) lines.push_back(check.lineNumber);
        EXPECT_EQ(lines, c.checkLines) << c.what;
        // checkOnLine has one slot for every script line, blank and comment lines included.
        ASSERT_EQ(plan.checkOnLine.size(), c.script.size()) << c.what;
    }
    const GradingPlan plan = planOf({"points 2", "check ping PCA PCB yes\r"});
    EXPECT_EQ(plan.checks[0].line, "check ping PCA PCB yes");
    // The slot holds the index into checks, or -1 on a line with no check. A trailing CR is
    // dropped from the stored check text.
    EXPECT_EQ(plan.checkOnLine, (std::vector<int>{-1, 0}));
}

// Everything a folder may hold besides submissions: each is either graded (a
// regular file, or a link to one inside the folder) or named with its reason.
TEST(GradeEntries, OnlyRegularFilesInsideTheFolderAreGraded) {
    // Every kind of entry the folder can hold is built here, and each gets the reason it is
    // skipped or its place among the graded.
    TemporaryFolder work;
    const fs::path subs = fs::path(work.path()) / "subs";
    fs::create_directories(subs / "old");
    writeText(subs / "Li7.txt", "lab");
    writeText(fs::path(work.path()) / "elsewhere.txt", "lab");
    // A named pipe (POSIX mkfifo) is neither a regular file nor a folder, so it gets its own
    // reason.
    ASSERT_EQ(::mkfifo((subs / "pipe").c_str(), 0600), 0);
    // Relative link targets resolve against subs. "nothing-here" does not exist there, so this
    // link is broken.
    fs::create_symlink("nothing-here", subs / "gone.txt");
    fs::create_symlink(fs::path(work.path()) / "elsewhere.txt", subs / "outside.txt");
    // This link leaves the folder and comes back into it, so it still counts as inside and is
    // graded.
    fs::create_symlink("../subs/Li7.txt", subs / "again.txt");
    fs::create_symlink("old", subs / "folder-link");
    // A link naming itself can never be resolved, so it is the loop case.
    fs::create_symlink("loop", subs / "loop");

    std::error_code ec;
    const auto entries = entriesOf(subs, ec);
    ASSERT_FALSE(ec);
    struct Expected {
        const char* name;
        bool graded;
        const char* reason;
    };
    // The entries come back sorted by byte value, which is why the capital in "Li7.txt" puts it
    // before "again.txt".
    const Expected expected[] = {
        {"Li7.txt", true, ""},
        {"again.txt", true, ""},
        {"folder-link", false, "a link to a folder"},
        {"gone.txt", false, "a broken link"},
        {"loop", false, "a link that leads round in a circle"},
        {"old", false, "a folder"},
        {"outside.txt", false, "outside the folder"},
        {"pipe", false, "a pipe"},
    };
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(entries[i].name, expected[i].name);
        // An entry is graded exactly when its file path is set. For a graded entry the expected
        // reason is "", which find always locates, so only skipped entries have their reason
        // checked.
        EXPECT_EQ(!entries[i].file.empty(), expected[i].graded);
        EXPECT_NE(entries[i].skipped.find(expected[i].reason), std::string::npos)
            << entries[i].skipped;
    }
    // The graded link resolves to the same file as Li7.txt, the path that will be read.
    EXPECT_EQ(fs::canonical(entries[1].file), fs::canonical(subs / "Li7.txt"));
}

// A report lands on a file, never on something a run depends on or grades.
TEST(ReportPaths, PathsThatWouldHarmARunAreRefusedBeforeItStarts) {
    TemporaryFolder work;
    const fs::path w(work.path());
    fs::create_directories(w / "subs");
    fs::create_directories(w / "reports");
    writeText(w / "subs" / "Li7.txt", "lab");
    writeText(w / "check.grade", "check ping PCA PCB yes\n");
    writeText(w / "old.csv", "old");
    ASSERT_EQ(::mkfifo((w / "pipe").c_str(), 0600), 0);
    fs::create_symlink(w / "subs" / "Li7.txt", w / "to-submission");
    // This link points at a file that does not exist yet, inside the graded folder. It must still
    // be refused, because writing through it would create a file there.
    fs::create_symlink(w / "subs" / "new.csv", w / "into-folder");
    struct Case {
        std::string path;
        // Status 1 means the report's folder is missing, and 2 means the target is refused. A file
        // that already exists, like old.csv, may be overwritten. "reports/../new.csv" resolves out
        // of reports and is allowed.
        int status;  // 0: may be written
        const char* says;
    };
    const Case cases[] = {
        {(w / "grades.csv").string(), 0, ""},
        {(w / "old.csv").string(), 0, ""},
        {(w / "reports" / ".." / "new.csv").string(), 0, ""},
        {(w / "pipe").string(), 2, "a pipe"},
        {"/dev/null", 2, "a device"},
        {(w / "reports").string(), 2, "a folder"},
        {(w / "check.grade").string(), 2, "the grading script"},
        {(w / "subs" / "Li7.txt").string(), 2, "graded folder"},
        {(w / "subs" / "new.csv").string(), 2, "graded folder"},
        {(w / "to-submission").string(), 2, "graded folder"},
        {(w / "into-folder").string(), 2, "graded folder"},
        {(w / "nowhere" / "grades.csv").string(), 1, "does not exist"},
    };
    const std::string script = (w / "check.grade").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto refusal = refusalOfReports({{"--csv", c.path}}, (w / "subs").string(), script);
        EXPECT_EQ(refusal ? refusal->status : 0, c.status);
        if (refusal) {
            EXPECT_NE(refusal->message.find(c.says), std::string::npos) << refusal->message;
            // Each refusal says that nothing was graded, because it comes before any file runs.
            EXPECT_NE(refusal->message.find("no file was graded"), std::string::npos);
        }
    }
    // Two reports on one file: the second would replace the first.
    const auto twice = refusalOfReports({{"--csv", (w / "grades.csv").string()},
                                         {"--html", (w / "reports/../grades.csv").string()}},
                                        (w / "subs").string(), script);
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->status, 2);
    EXPECT_NE(twice->message.find("--html"), std::string::npos) << twice->message;
}

}  // namespace
}  // namespace pw::cli
