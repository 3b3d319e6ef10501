#include "qt_dialogs.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

#include "qt_text.hpp"

namespace pw::gui {

namespace {

QString boxTitle() {
    return QCoreApplication::applicationName();
}

// Paths go to the core in the file system's own encoding.
std::optional<std::string> chosenPath(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    return QFile::encodeName(path).toStdString();
}

}  // namespace

void QtDialogs::message(const std::string& text) {
    QMessageBox::information(parent_, boxTitle(), qs(text), QMessageBox::Ok);
}

bool QtDialogs::confirm(const std::string& text) {
    return QMessageBox::warning(parent_, boxTitle(), qs(text),
                                QMessageBox::Ok | QMessageBox::Cancel,
                                QMessageBox::Ok) == QMessageBox::Ok;
}

std::optional<std::string> QtDialogs::openFileName() {
    QString folder = lastOpenFolder_;
    if (folder.isEmpty() && !labFolder_.isEmpty() && QFileInfo(labFolder_).isDir())
        folder = labFolder_;
    const QString path = QFileDialog::getOpenFileName(parent_, QString(), folder);
    if (!path.isEmpty())
        lastOpenFolder_ = QFileInfo(path).absolutePath();
    return chosenPath(path);
}

std::optional<std::string> QtDialogs::saveFileName() {
    // No filter and no default suffix, so no extension is added: a lab file keeps
    // exactly the name typed. Saving overwrites an existing file without asking.
    return chosenPath(QFileDialog::getSaveFileName(parent_, QString(), QString(), QString(),
                                                   nullptr, QFileDialog::DontConfirmOverwrite));
}

std::optional<std::string> QtDialogs::inputText(const std::string& caption,
                                                const std::string& prompt,
                                                const std::string& initial) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, qs(caption), qs(prompt), QLineEdit::Normal,
                                               qs(initial), &ok);
    if (!ok)
        return std::nullopt;
    return utf8(text);
}

}  // namespace pw::gui
