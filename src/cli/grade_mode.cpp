#include "grade_mode.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/instance_lock.hpp"
#include "temporary_folder.hpp"
#include "text/slice.hpp"

namespace pw::cli {

namespace {

namespace fs = std::filesystem;

constexpr int kOk = 0;
constexpr int kFailure = 1;

// What one file gave.
struct FileResult {
    std::string name;
    bool refused = false;
    std::string refusal;  // why the file is not a lab
    int score = 0;
    int total = 0;
    std::vector<std::string> failures;
};

// The regular files of the folder in name order, but the CSV being written
// when it lies there (a file of an earlier run).
std::vector<fs::path> filesIn(const std::string& folder, const std::optional<std::string>& csv,
                              std::error_code& ec) {
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        if (csv && fs::equivalent(it->path(), *csv, typeError))
            continue;
        files.push_back(it->path());
    }
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return files;
}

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

// Runs the script on one file; false when the run failed for another
// reason than the file (the reason is on `err`).
bool gradeFile(const GradeRun& run, const fs::path& file, FileResult& result, std::ostream& err) {
    const std::string name = file.filename().string();
    TemporaryFolder temporary;
    if (temporary.path().empty()) {
        err << "pathwick-lab: " << name << ": no temporary folder could be made\n";
        return false;
    }
    const std::string folder = temporary.path() + "/";
    std::string lockError;
    const auto lock = InstanceLock::acquire(folder, &lockError);
    if (!lock) {
        err << "pathwick-lab: " << name << ": " << lockError << '\n';
        return false;
    }
    // Only the checks' results count: print output is left out.
    std::ostringstream discarded;
    LabRunner runner(folder, discarded);
    if (run.prepare)
        run.prepare(runner);

    std::error_code ec;
    const std::string path = fs::absolute(file, ec).string();
    runner.dialogs().answerFile(path);
    runner.shell().choose(MenuItem::N3);
    if (const auto refusal = refusalOf(runner.dialogs().takeMessages(), path)) {
        result.refused = true;
        result.refusal = *refusal;
        return true;
    }
    bool ok = true;
    for (std::size_t i = 0; i < run.script.size() && !runner.finished(); ++i) {
        try {
            runner.runLine(run.script[i]);
            // What print output collected is of no use here; keep memory flat.
            discarded.str({});
        } catch (const std::exception& e) {
            err << "pathwick-lab: " << name << ": line " << i + 1 << ": " << e.what() << '\n';
            ok = false;
            break;
        }
    }
    const auto& sheet = runner.scoreSheet();
    result.score = sheet.score();
    result.total = sheet.total();
    result.failures = sheet.failures();
    return ok;
}

std::string joinedFailures(const std::vector<std::string>& failures) {
    std::string out;
    for (const auto& f : failures) out += (out.empty() ? "" : " | ") + f;
    return out;
}

}  // namespace

std::string studentOf(const std::string& fileName) {
    std::string stem = fileName;
    if (const auto dot = stem.rfind('.'); dot != std::string::npos && dot > 0)
        stem.erase(dot);
    while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9') stem.pop_back();
    return stem;
}

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

int gradeFolder(const GradeRun& run, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!fs::is_directory(run.folder, ec)) {
        err << "pathwick-lab: the folder " << run.folder << " does not exist\n";
        return kFailure;
    }
    const auto files = filesIn(run.folder, run.csv, ec);
    if (ec) {
        err << "pathwick-lab: the folder " << run.folder << " cannot be read: " << ec.message()
            << '\n';
        return kFailure;
    }
    // The CSV file is opened first, so that a wrong path costs no grading.
    std::ofstream csv;
    if (run.csv) {
        csv.open(*run.csv, std::ios::binary | std::ios::trunc);
        if (!csv) {
            err << "pathwick-lab: the file " << *run.csv << " cannot be written\n";
            return kFailure;
        }
        csv << "file,student,score,total,failed\n";
    }
    int status = kOk;
    int refused = 0;
    for (const auto& file : files) {
        FileResult result;
        result.name = file.filename().string();
        try {
            if (!gradeFile(run, file, result, err))
                status = kFailure;
        } catch (const std::exception& e) {
            // Not the file's fault nor the script's: reported, and the run goes on.
            err << "pathwick-lab: " << result.name << ": failed: " << e.what() << '\n';
            status = kFailure;
        }
        if (result.refused) {
            ++refused;
            out << result.name << " refused: " << result.refusal << '\n';
        } else {
            out << result.name << ' ' << result.score << '/' << result.total << '\n';
            for (const auto& failure : result.failures) out << "  " << failure << '\n';
        }
        out.flush();
        if (run.csv) {
            csv << csvField(result.name) << ',' << csvField(studentOf(result.name)) << ',';
            if (result.refused)
                csv << ",," << csvField("refused: " + result.refusal) << '\n';
            else
                csv << result.score << ',' << result.total << ','
                    << csvField(joinedFailures(result.failures)) << '\n';
        }
    }
    out << files.size() << " files, " << refused << " refused\n";
    out.flush();
    if (run.csv) {
        csv.close();
        if (!csv) {
            err << "pathwick-lab: the file " << *run.csv << " could not be written whole\n";
            status = kFailure;
        }
    }
    if (!out)
        status = kFailure;
    return status;
}

}  // namespace pw::cli
