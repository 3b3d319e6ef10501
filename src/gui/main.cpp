// The desktop program: one copy per program folder, the main window over the shell.

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "app/instance_lock.hpp"
#include "app/main_shell.hpp"
#include "app/program_folder.hpp"
#include "background_share.hpp"
#include "chinese_translations.hpp"
#include "font_config_warmup.hpp"
#include "font_substitutions.hpp"
#include "main_window.hpp"
#include "platform/file_system.hpp"
#include "program_style.hpp"
#include "qt_datagram_port.hpp"
#include "qt_dialogs.hpp"
#include "qt_text.hpp"
#include "qt_timers.hpp"
#include "smb_share.hpp"

namespace {

void usage(std::FILE* out) {
    std::fputs(
        "usage: pathwick [--dir DIR]\n"
        "Starts the network-lab simulator. It keeps the live lab (sim.ini), the lab\n"
        "of the previous run (simb.ini) and received homework (sim.txt) in DIR;\n"
        "without --dir, beside the program when it runs from its build or an\n"
        "unpacked folder, else in $XDG_DATA_HOME/pathwick (~/.local/share/pathwick).\n"
        "One copy runs per folder.\n"
        "  --dir DIR   keep the files in DIR (an existing folder)\n"
        "  --help      show this text\n"
        "  --version   show the version\n",
        out);
}

struct Options {
    std::optional<std::string> dir;
    std::optional<int> exitCode;  // set when the program ends before any window
};

// The program's own options; everything else is left to Qt (-platform and so on).
Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--help") == 0) {
            usage(stdout);
            options.exitCode = 0;
        } else if (std::strcmp(a, "--version") == 0) {
            std::fputs("pathwick " PATHWICK_VERSION "\n", stdout);
            options.exitCode = 0;
        } else if (std::strcmp(a, "--dir") == 0 && i + 1 < argc) {
            options.dir = argv[++i];
        } else if (std::strncmp(a, "--", 2) == 0) {
            usage(stderr);
            options.exitCode = 2;
        }
        if (options.exitCode)
            break;
    }
    return options;
}

int refuse(const std::string& error) {
    std::fprintf(stderr, "pathwick: %s\n", error.c_str());
    QMessageBox::critical(nullptr, pw::gui::qs(std::string(pw::kProgramTitle)),
                          QStringLiteral("程序目录无法使用：") + pw::gui::qs(error));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    if (options.exitCode)
        return *options.exitCode;

    pw::gui::FontConfigWarmup fontConfig;
    QApplication app(argc, argv);
    fontConfig.finish();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pathwick.Pathwick"));
    pw::gui::installChineseTranslations(app);
    pw::gui::installProgramFonts();
    QApplication::setStyle(pw::gui::makeProgramStyle());

    const pw::ProgramLayout layout =
        pw::programLayout(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    std::string folderError;
    const auto folder = pw::programFolder(options.dir, layout, &folderError);
    if (!folder)
        return refuse(folderError);

    // The file system outlives the lock taken through it.
    pw::LocalFileSystem files;
    std::string lockError;
    auto lock = pw::InstanceLock::acquire(files, *folder, &lockError);
    if (!lock) {
        // Another copy runs in this folder: end at once, showing nothing.
        if (lockError.empty())
            return 0;
        return refuse(lockError);
    }

    pw::gui::QtTimerFactory timers;
    pw::gui::QtDialogs dialogs;
    dialogs.setUserLabFolder(pw::gui::defaultUserLabFolder());
    dialogs.setExerciseLabFolder(QFile::decodeName(layout.exerciseLabs.c_str()));
    pw::MainShell shell(pw::Platform{files, timers, dialogs}, *folder);
    shell.start();

    pw::gui::MainWindow window(shell);
    window.setExerciseLabFolder(QFile::decodeName(layout.exerciseLabs.c_str()));
    dialogs.setParentWidget(&window);
    // The program ends with the main window, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    // The lab is saved once the window has closed: the folder is free for the
    // next start at once, whatever is still ending.
    QObject::connect(&window, &pw::gui::MainWindow::closed, &app, [&lock] {
        lock.reset();
        QCoreApplication::quit();
    });
    window.show();

    // Submissions reach the share through the copy program, off the GUI thread.
    auto share = std::make_unique<pw::gui::BackgroundShare>(
        [](const std::string& server, const std::string& fileName, const std::string& content,
           const std::atomic<bool>& cancelled) {
            return pw::copyToShare(server, fileName, content, &cancelled);
        });
    share->setProgressParent(&window);
    shell.classroom().setShare(std::move(share));
    pw::gui::QtDatagramPort homeworkPort;
    shell.classroom().listen(homeworkPort);
    return QApplication::exec();
}
