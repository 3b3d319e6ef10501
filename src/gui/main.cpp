// The desktop program: one copy per program folder, the main window over the shell.

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <iostream>

#include "app/instance_lock.hpp"
#include "app/main_shell.hpp"
#include "background_share.hpp"
#include "font_substitutions.hpp"
#include "main_window.hpp"
#include "platform/file_system.hpp"
#include "qt_datagram_port.hpp"
#include "qt_dialogs.hpp"
#include "qt_text.hpp"
#include "qt_timers.hpp"
#include "smb_share.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string folder =
        QFile::encodeName(QCoreApplication::applicationDirPath() + u'/').toStdString();

    std::string lockError;
    const auto lock = pw::InstanceLock::acquire(folder, &lockError);
    if (!lock) {
        // Another copy runs in this folder: end at once, showing nothing.
        if (lockError.empty())
            return 0;
        std::cerr << "pathwick: " << lockError << '\n';
        QMessageBox::critical(nullptr, QCoreApplication::applicationName(),
                              QStringLiteral("程序目录无法使用：") + pw::gui::qs(lockError));
        return 1;
    }

    pw::gui::installFontSubstitutions();
    pw::LocalFileSystem files;
    pw::gui::QtTimerFactory timers;
    pw::gui::QtDialogs dialogs;
    dialogs.setLabFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/labs"));
    pw::MainShell shell(pw::Platform{files, timers, dialogs}, folder);
    shell.start();

    pw::gui::MainWindow window(shell);
    dialogs.setParentWidget(&window);
    // The program ends with the main window, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&window, &pw::gui::MainWindow::closed, &app, &QCoreApplication::quit);
    window.show();

    // Submissions reach the share over SMB, off the GUI thread.
    shell.classroom().setShare(std::make_unique<pw::gui::BackgroundShare>(
        [](const std::string& server, const std::string& fileName, const std::string& content) {
            return pw::copyToSmbShare(server, fileName, content);
        }));
    pw::gui::QtDatagramPort homeworkPort;
    shell.classroom().listen(homeworkPort);
    return QApplication::exec();
}
