#include "grade_mode.hpp"

#include <ctime>
#include <filesystem>
#include <sstream>

#include "grade_entries.hpp"
#include "grade_files.hpp"
#include "platform/file_system.hpp"
#include "report_context.hpp"
#include "report_csv.hpp"
#include "report_html.hpp"
#include "report_paths.hpp"
#include "report_text.hpp"
#include "report_xlsx.hpp"
#include "text/slice.hpp"

namespace pw::cli {

namespace {

namespace fs = std::filesystem;

constexpr int kOk = 0;
constexpr int kFailure = 1;

// The load's refusal: the reason out of "无法装入文件 PATH：REASON", or
// nullopt when the file was loaded.
std::optional<std::string> refusalOf(const std::vector<std::string>& messages,
                                     const std::string& path) {
    const std::string intro = "无法装入文件 " + path + "：";
    for (const auto& message : messages) {
        if (text::startsWith(message, intro))
            return message.substr(intro.size());
        if (text::startsWith(message, "无法装入文件 "))
            return message;
    }
    return std::nullopt;
}

// What a `print matrix` line printed, as its lines; nullopt for any other output.
std::optional<MatrixLines> matrixPrinted(const std::string& printed) {
    constexpr std::string_view kStart = "=== print matrix\n";
    constexpr std::string_view kEnd = "=== end\n";
    if (!text::startsWith(printed, kStart) || !printed.ends_with(kEnd))
        return std::nullopt;
    MatrixLines lines;
    std::istringstream in(
        printed.substr(kStart.size(), printed.size() - kStart.size() - kEnd.size()));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// One file's run through the script, line by line, keeping what each check
// gave and the matrices it printed.
class FileGrading {
  public:
    FileGrading(const GradeRun& run, const GradingPlan& plan, FileResult& result,
                std::vector<MatrixLines>& matrices, std::ostream& err)
        : run_(run), plan_(plan), result_(result), matrices_(matrices), err_(err) {
        result_.outcomes.assign(plan.checks.size(), CheckOutcome::NotRun);
        result_.reasons.assign(plan.checks.size(), "");
        result_.total = plan.total();
    }

    // False when the run failed for another reason than the file.
    bool grade(const fs::path& file) {
        // The program folder is the run's alone and in memory: no other copy
        // can share it, so it needs no lock, and it is gone with the run.
        GradingFiles files;
        // Only the checks' results count: print output is left out.
        std::ostringstream discarded;
        LabRunner runner(std::string(GradingFiles::kProgramFolder), discarded, files);
        if (run_.prepare)
            run_.prepare(runner);

        std::error_code ec;
        const std::string path = fs::absolute(file, ec).string();
        runner.dialogs().answerFile(path);
        runner.shell().choose(MenuItem::LoadLab);
        if (const auto refusal = refusalOf(runner.dialogs().takeMessages(), path)) {
            result_.kind = EntryKind::Refused;
            result_.reason = *refusal;
            return true;
        }
        const bool ran = runScript(runner, discarded);
        score();
        return ran;
    }

  private:
    bool runScript(LabRunner& runner, std::ostringstream& discarded) {
        for (std::size_t i = 0; i < run_.script.size(); ++i) {
            if (runner.finished()) {
                if (!allChecksRan())
                    return stop(i,
                                "this line closed the main window; the checks after it "
                                "did not run");
                return true;
            }
            const std::size_t failuresBefore = runner.scoreSheet().failures().size();
            try {
                runner.runLine(run_.script[i]);
            } catch (const std::exception& e) {
                const bool scriptError = dynamic_cast<const ScriptError*>(&e) != nullptr;
                return stop(i + 1, scriptError ? e.what() : std::string("failed: ") + e.what());
            }
            for (const auto& warning : runner.takeWarnings())
                err_ << "pathwick-lab: " << escapedText(result_.name) << ": line " << i + 1
                     << ": warning: " << escapedText(warning) << '\n';
            if (const int check = plan_.checkOnLine[i]; check >= 0)
                record(static_cast<std::size_t>(check), runner, failuresBefore);
            // Of print output only the matrices go into the reports; the rest
            // is dropped line by line to keep memory flat.
            if (discarded.tellp() > 0) {
                if (auto matrix = matrixPrinted(discarded.str()))
                    matrices_.push_back(std::move(*matrix));
                discarded.str({});
            }
        }
        return true;
    }

    void record(std::size_t check, LabRunner& runner, std::size_t failuresBefore) {
        const auto& failures = runner.scoreSheet().failures();
        if (failures.size() == failuresBefore) {
            result_.outcomes[check] = CheckOutcome::Passed;
            return;
        }
        result_.outcomes[check] = CheckOutcome::Failed;
        const std::string prefix = "FAIL " + plan_.checks[check].line + ": ";
        result_.reasons[check] =
            failures.back().substr(text::startsWith(failures.back(), prefix) ? prefix.size() : 0);
    }

    // The file's score is what the checks it reached gave; the total is the plan's.
    void score() {
        result_.score = 0;
        for (std::size_t i = 0; i < plan_.checks.size(); ++i) {
            if (result_.outcomes[i] == CheckOutcome::Passed)
                result_.score += plan_.checks[i].points;
            else if (result_.outcomes[i] == CheckOutcome::Failed)
                result_.failures.push_back("FAIL " + plan_.checks[i].line + ": " +
                                           result_.reasons[i]);
        }
    }

    bool allChecksRan() const {
        for (auto outcome : result_.outcomes) {
            if (outcome == CheckOutcome::NotRun)
                return false;
        }
        return true;
    }

    // A line that cannot run ends the file's run; the checks after it count as failed.
    bool stop(std::size_t lineNumber, const std::string& reason) {
        result_.error = "ERROR line " + std::to_string(lineNumber) + ": " + reason;
        err_ << "pathwick-lab: " << escapedText(result_.name) << ": line " << lineNumber << ": "
             << escapedText(reason) << '\n';
        return false;
    }

    const GradeRun& run_;
    const GradingPlan& plan_;
    FileResult& result_;
    std::vector<MatrixLines>& matrices_;
    std::ostream& err_;
};

void printResult(const FileResult& result, std::ostream& out) {
    const std::string name = escapedText(result.name);
    switch (result.kind) {
        case EntryKind::Refused:
            out << name << " refused: " << escapedText(result.reason) << '\n';
            break;
        case EntryKind::Skipped:
            out << name << " skipped: " << escapedText(result.reason) << '\n';
            break;
        case EntryKind::Graded:
            out << name << ' ' << result.score << '/' << result.total << '\n';
            for (const auto& failure : result.failures) out << "  " << escapedText(failure) << '\n';
            if (result.error)
                out << "  " << escapedText(*result.error) << '\n';
            break;
    }
    out.flush();
}

std::string summaryOf(const GradeReport& report) {
    int refused = 0;
    int skipped = 0;
    for (const auto& file : report.files) {
        refused += file.kind == EntryKind::Refused ? 1 : 0;
        skipped += file.kind == EntryKind::Skipped ? 1 : 0;
    }
    std::string line =
        std::to_string(report.files.size()) + " files, " + std::to_string(refused) + " refused";
    if (skipped > 0)
        line += ", " + std::to_string(skipped) + " skipped";
    return line;
}

// A report file the command line asks for, and its content made from the
// grades; the content may throw when it cannot be made.
struct ReportFile {
    ReportRequest request;
    std::string (*content)(const GradeReport&, const ReportContext&);
};

std::vector<ReportFile> reportFilesOf(const GradeRun& run) {
    std::vector<ReportFile> files;
    if (run.csv)
        files.push_back({{"--csv", *run.csv}, [](const GradeReport& report, const ReportContext&) {
                             return csvOf(report);
                         }});
    if (run.xlsx)
        files.push_back({{"--xlsx", *run.xlsx}, xlsxOf});
    if (run.html)
        files.push_back({{"--html", *run.html}, htmlOf});
    return files;
}

// Local time, to the minute, as the page shows when the folder was graded.
std::string dateNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "";
    if (::localtime_r(&now, &local) != nullptr)
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace

int gradeFolder(const GradeRun& run, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!fs::is_directory(run.folder, ec)) {
        err << "pathwick-lab: the folder " << escapedText(run.folder) << " does not exist\n";
        return kFailure;
    }
    // Every report path is judged before the first file runs: a refused one
    // costs no grading and leaves nothing half done.
    const std::vector<ReportFile> reportFiles = reportFilesOf(run);
    std::vector<ReportRequest> requests;
    for (const auto& file : reportFiles) requests.push_back(file.request);
    if (const auto refusal = refusalOfReports(requests, run.folder, run.scriptPath)) {
        err << refusal->message << '\n';
        return refusal->status;
    }
    const auto entries = entriesOf(run.folder, ec);
    if (ec) {
        err << "pathwick-lab: the folder " << escapedText(run.folder)
            << " cannot be read: " << ec.message() << '\n';
        return kFailure;
    }
    GradeReport report;
    report.plan = planOf(run.script);
    ReportContext context;
    if (run.scriptPath)
        context.script = fs::path(*run.scriptPath).filename().string();
    context.date = dateNow();

    int status = kOk;
    for (const auto& entry : entries) {
        FileResult& result = report.files.emplace_back();
        std::vector<MatrixLines>& matrices = context.matrices.emplace_back();
        result.name = entry.name;
        if (entry.file.empty()) {
            result.kind = EntryKind::Skipped;
            result.reason = entry.skipped;
        } else {
            try {
                if (!FileGrading(run, report.plan, result, matrices, err).grade(entry.file))
                    status = kFailure;
            } catch (const std::exception& e) {
                // Not the file's fault nor the script's: reported, and the run goes on.
                err << "pathwick-lab: " << escapedText(result.name) << ": failed: " << e.what()
                    << '\n';
                result.error = std::string("ERROR: failed: ") + e.what();
                status = kFailure;
            }
        }
        printResult(result, out);
    }
    out << summaryOf(report) << '\n';
    out.flush();
    // Each report is written beside its final name and renamed into place
    // whole, so a run killed on the way leaves the previous report as it was.
    LocalFileSystem files;
    for (const auto& file : reportFiles) {
        IoResult written;
        try {
            written = files.saveOver(file.request.path, file.content(report, context));
        } catch (const std::exception& e) {
            written = IoResult::failure(e.what());
        }
        if (!written.ok) {
            err << "pathwick-lab: " << file.request.option << ' ' << escapedText(file.request.path)
                << ": could not be written: " << written.error << '\n';
            status = kFailure;
        }
    }
    if (!out)
        status = kFailure;
    return status;
}

}  // namespace pw::cli
