#pragma once
// A real shell in a temporary program folder with its main window, for the
// desktop tests, and helpers that act as the user does.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/main_shell.hpp"
#include "canvas_widget.hpp"
#include "main_window.hpp"
#include "platform/file_system.hpp"
#include "qt_dialogs.hpp"
#include "qt_timers.hpp"

namespace pw::gui::test {

struct Lab {
    QTemporaryDir folder;
    LocalFileSystem files;
    QtTimerFactory timers;
    QtDialogs dialogs;
    MainShell shell{Platform{files, timers, dialogs}, folder.path().toStdString() + "/"};
    std::unique_ptr<MainWindow> window;

    Lab() {
        shell.start();
        window = std::make_unique<MainWindow>(shell);
        dialogs.setParentWidget(window.get());
    }

    QWidget* widget(const char* controlName) {
        return window->canvas().controlWidget(shell.canvas().indexOf(controlName).value_or(-1));
    }
    QString file(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
};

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

}  // namespace pw::gui::test
