// pathwick-lab: runs a lab script without a window.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/instance_lock.hpp"
#include "folder_share.hpp"
#include "grade_mode.hpp"
#include "lab_runner.hpp"
#include "smb_share.hpp"
#include "temporary_folder.hpp"

namespace {

// Exit statuses: 0 for success, 1 for a bad command line, a missing folder, a held lock, an
// unreadable script or a failed run, and 2 for a script line the runner rejects.
constexpr int kOk = 0;
constexpr int kFailure = 1;
constexpr int kBadScript = 2;

struct Options {
    bool help = false;
    bool version = false;
    std::optional<std::string> dir;
    std::optional<std::string> address;
    std::optional<std::string> share;
    std::optional<std::string> grade;
    std::optional<std::string> csv;
    std::optional<std::string> xlsx;
    std::optional<std::string> html;
    // "-" means standard input, while scriptGiven tells an explicit "-" from none; "-" does not
    // start with "--", so it is taken as the script.
    std::string script = "-";
    bool scriptGiven = false;
};

void usage(std::ostream& out) {
    out << "usage: pathwick-lab [--dir DIR] [--address A.B.C.D] [--share DIR] [SCRIPT]\n"
           "       pathwick-lab --grade FOLDER [--csv FILE] [--xlsx FILE] [--html FILE] SCRIPT\n";
}

void help() {
    usage(std::cout);
    std::cout << "Runs the lab script SCRIPT (standard input when missing or -) on the\n"
                 "simulator without a window and prints what it asks for.\n"
                 "  --dir DIR            program folder (sim.ini, simb.ini, sim.txt);\n"
                 "                       a temporary folder when missing\n"
                 "  --address A.B.C.D    the machine's address as the simulator sees it\n"
                 "  --share DIR          hand labs in to DIR instead of the SMB share\n"
                 "  --grade FOLDER       run the grading script SCRIPT once for every file\n"
                 "                       of FOLDER, that file loaded first\n"
                 "  --csv FILE           with --grade: write the grades to FILE as CSV\n"
                 "  --xlsx FILE          with --grade: write the grades to FILE as a workbook\n"
                 "  --html FILE          with --grade: write the grades to FILE as a web page\n"
                 "  --help               show this text\n"
                 "  --version            show the version\n"
                 "The script language is described in share/pathwick/lab-script.md,\n"
                 "grading in share/pathwick/grading.md.\n";
}

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // --help or --version ends parsing at once, so any arguments after it, even bad ones, are
        // never looked at.
        if (a == "--help" || a == "--version") {
            (a == "--help" ? options.help : options.version) = true;
            return options;
        }
        // Repeating an option keeps its last value. A value option given as the last argument
        // falls to the next branch and, since it starts with "--", refuses the command line.
        if ((a == "--dir" || a == "--address" || a == "--share" || a == "--grade" || a == "--csv" ||
             a == "--xlsx" || a == "--html") &&
            i + 1 < argc) {
            (a == "--dir"       ? options.dir
             : a == "--address" ? options.address
             : a == "--share"   ? options.share
             : a == "--grade"   ? options.grade
             : a == "--csv"     ? options.csv
             : a == "--xlsx"    ? options.xlsx
                                : options.html) = argv[++i];
        } else if (a.starts_with("--") || options.scriptGiven) {
            // An unknown option or a second script name refuses the whole command line.
            return std::nullopt;
        } else {
            options.script = a;
            options.scriptGiven = true;
        }
    }
    // Grading runs each file in a folder of its own and needs its script named.
    if (options.grade && (options.dir || !options.scriptGiven))
        return std::nullopt;
    // The report files only exist in grading mode.
    if ((options.csv || options.xlsx || options.html) && !options.grade)
        return std::nullopt;
    return options;
}

// The share and the machine address the command line gives.
void prepare(const Options& options, pw::cli::LabRunner& runner) {
    // The same preparation runs for the single run and for every graded file. Without --share,
    // labs are handed in to the SMB share.
    pw::Classroom& classroom = runner.shell().classroom();
    if (options.share)
        classroom.setShare(std::make_unique<pw::cli::FolderShare>(*options.share));
    else
        classroom.setShare(std::make_unique<pw::SmbShare>());
    if (options.address)
        classroom.setMachineAddress([address = *options.address] { return address; });
}

int grade(const Options& options, std::istream& script) {
    // Checked before the script lines are collected, so a bad share stops grading before any file
    // runs.
    if (options.share && !std::filesystem::is_directory(*options.share)) {
        std::cerr << "pathwick-lab: the share folder " << *options.share << " does not exist\n";
        return kFailure;
    }
    pw::cli::GradeRun run;
    run.folder = *options.grade;
    run.csv = options.csv;
    run.xlsx = options.xlsx;
    run.html = options.html;
    // For a script on standard input, scriptPath stays nullopt.
    if (options.script != "-")
        run.scriptPath = options.script;
    for (std::string line; std::getline(script, line);) run.script.push_back(line);
    // Captures the options by reference; they live in main, which outlasts gradeFolder.
    run.prepare = [&options](pw::cli::LabRunner& runner) { prepare(options, runner); };
    return pw::cli::gradeFolder(run, std::cout, std::cerr);
}

int run(const Options& options, std::istream& script) {
    // Declared in this scope so a temporary folder lasts for the whole run.
    std::optional<pw::cli::TemporaryFolder> temporary;
    std::string folder;
    if (options.dir) {
        std::error_code ec;
        if (!std::filesystem::is_directory(*options.dir, ec)) {
            std::cerr << "pathwick-lab: the folder " << *options.dir << " does not exist\n";
            return kFailure;
        }
        // Errors from absolute and weakly_canonical go to ec and are not checked; the folder was
        // already found to be a directory.
        folder = std::filesystem::weakly_canonical(std::filesystem::absolute(*options.dir, ec), ec)
                     .string();
    } else {
        temporary.emplace();
        if (temporary->path().empty()) {
            std::cerr << "pathwick-lab: no temporary folder could be made\n";
            return kFailure;
        }
        folder = temporary->path();
    }
    // The lock and the runner always receive the folder ending in '/'.
    if (!folder.ends_with('/'))
        folder += '/';
    if (options.share && !std::filesystem::is_directory(*options.share)) {
        std::cerr << "pathwick-lab: the share folder " << *options.share << " does not exist\n";
        return kFailure;
    }

    pw::LocalFileSystem files;
    std::string lockError;
    // An empty lockError with no lock is taken to mean another copy holds this folder; otherwise
    // lockError is printed as it stands.
    auto lock = pw::InstanceLock::acquire(files, folder, &lockError);
    if (!lock) {
        std::cerr << "pathwick-lab: "
                  << (lockError.empty() ? "another copy of Pathwick is running in " + folder
                                        : lockError)
                  << '\n';
        return kFailure;
    }

    // The runner uses the same file system object as the lock.
    pw::cli::LabRunner runner(folder, std::cout, files);
    prepare(options, runner);
    std::string line;
    // Lines are numbered from 1 for the error messages. The loop stops at end of input or once a
    // line has closed the main window.
    for (int number = 1; !runner.finished() && std::getline(script, line); ++number) {
        try {
            runner.runLine(line);
        } catch (const pw::cli::ScriptError& e) {
            // Flushing standard output first keeps what the script printed ahead of the error when
            // both streams share a terminal.
            std::cout.flush();
            std::cerr << "pathwick-lab: line " << number << ": " << e.what() << '\n';
            return kBadScript;
        } catch (const std::exception& e) {
            // Not the script's fault: report it as a failure rather than abort.
            std::cout.flush();
            std::cerr << "pathwick-lab: line " << number << ": failed: " << e.what() << '\n';
            return kFailure;
        }
        // Warnings are collected after each line and carry that line's number.
        for (const auto& warning : runner.takeWarnings())
            std::cerr << "pathwick-lab: line " << number << ": warning: " << warning << '\n';
    }
    std::cout.flush();
    // A failed write to standard output anywhere in the run turns success into status 1.
    return std::cout ? kOk : kFailure;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parseOptions(argc, argv);
    // Status 2 belongs to a bad script line; a bad command line is another failure.
    if (!options) {
        usage(std::cerr);
        return kFailure;
    }
    if (options->help) {
        help();
        return kOk;
    }
    if (options->version) {
        std::cout << "pathwick-lab " PATHWICK_VERSION "\n";
        return kOk;
    }
    // "-" reads the script from standard input in both modes.
    if (options->script == "-")
        return options->grade ? grade(*options, std::cin) : run(*options, std::cin);
    // A named script that cannot be opened fails with status 1 before any runner exists.
    std::ifstream file(options->script);
    if (!file) {
        std::cerr << "pathwick-lab: the script " << options->script << " cannot be read\n";
        return kFailure;
    }
    return options->grade ? grade(*options, file) : run(*options, file);
}
