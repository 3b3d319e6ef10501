#pragma once
// A real shell in a temporary program folder with its main window, for the
// desktop tests, and helpers that act as the user does.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/main_shell.hpp"
#include "canvas_widget.hpp"
#include "console_text_edit.hpp"
#include "console_windows.hpp"
#include "main_window.hpp"
#include "platform/file_system.hpp"
#include "platform/virtual_clock.hpp"
#include "qt_dialogs.hpp"
#include "qt_timers.hpp"

namespace pw::gui::test {

// `Timers` drives the shell's timers: Qt's own, or a virtual clock the test
// advances, so that a routing tick comes exactly when the test wants one.
template <class Timers>
struct LabOn {
    QTemporaryDir folder;
    LocalFileSystem files;
    Timers timers;
    QtDialogs dialogs;
    MainShell shell{Platform{files, timers, dialogs}, folder.path().toStdString() + "/"};
    std::unique_ptr<MainWindow> window;

    LabOn() {
        shell.start();
        window = std::make_unique<MainWindow>(shell);
        dialogs.setParentWidget(window.get());
    }

    QWidget* widget(const char* controlName) {
        return window->canvas().controlWidget(shell.canvas().indexOf(controlName).value_or(-1));
    }
    // Whether a control shows; a control never shown yet has no widget.
    bool shown(const char* controlName) {
        const QWidget* w = widget(controlName);
        return w && w->isVisible();
    }
    QString file(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
};

using Lab = LabOn<QtTimerFactory>;
using ClockedLab = LabOn<VirtualClock>;

// Answers the next modal message box with `button` and keeps its text.
inline void answerNextBox(QMessageBox::StandardButton button, QString* text = nullptr) {
    QTimer::singleShot(0, [button, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        if (text)
            *text = box->text();
        box->button(button)->click();
    });
}

// Loads the lab file at `path` through the menu and its file dialog.
template <class Timers>
void loadLab(LabOn<Timers>& lab, const QString& path) {
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    lab.shell.choose(MenuItem::LoadLab);
}

// Types `lines` into the shown console window of `kind`, each with Enter,
// and lets the virtual clock run each command.
inline void typeInto(ClockedLab& lab, ConsoleKind kind, const QStringList& lines) {
    ConsoleWindowWidget& window = lab.window->consoleWindows().window(kind);
    // The student clicks into the console first: keys go to the active window.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (const QString& line : lines) {
        QTest::keyClicks(&window.textEdit(), line);
        QTest::keyClick(&window.textEdit(), Qt::Key_Return);
        lab.timers.advanceBy(100);
    }
}

// Opens the device's console (a double-click on it) and types `lines` into it.
inline void typeAt(ClockedLab& lab, const char* device, const QStringList& lines) {
    lab.shell.doubleClickDevice(device);
    const auto kind = kindOf(device);
    typeInto(lab,
             kind == DeviceKind::Router   ? ConsoleKind::Router
             : kind == DeviceKind::Switch ? ConsoleKind::Switch
                                          : ConsoleKind::Host,
             lines);
}

}  // namespace pw::gui::test
