#include "qt_dialogs.hpp"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

#include "app/main_shell.hpp"
#include "lab_file_view.hpp"
#include "qt_text.hpp"

namespace pw::gui {

namespace {

QString boxTitle() {
    return qs(std::string(kProgramTitle));
}

// Paths go to the core in the file system's own encoding.
std::optional<std::string> chosenPath(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    return QFile::encodeName(path).toStdString();
}

bool isWritableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

// `folder` is `root` or lies inside it, links followed.
bool liesIn(const QString& folder, const QString& root) {
    const QString inner = QFileInfo(folder).canonicalFilePath();
    const QString outer = QFileInfo(root).canonicalFilePath();
    if (inner.isEmpty() || outer.isEmpty())
        return false;
    return inner == outer || inner.startsWith(outer + u'/');
}

// The open dialog's filters, by name: the labs, and every file (the grading
// scripts too). Neither has a pattern of its own to show.
const char* const kLabFiles = "实验文件";
const char* const kEveryFile = "所有文件";

QString filterNamed(const char* name) {
    return QString::fromUtf8(name) + QStringLiteral(" (*)");
}

}  // namespace

QString defaultUserLabFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (base.isEmpty() || !QFileInfo(base).isDir())
        base = QDir::homePath();
    return base + QStringLiteral("/pathwick-labs");
}

void QtDialogs::message(const std::string& text) {
    QMessageBox::information(parent_, boxTitle(), qs(text), QMessageBox::Ok);
}

void QtDialogs::warning(const std::string& text) {
    QMessageBox::warning(parent_, boxTitle(), qs(text), QMessageBox::Ok);
}

bool QtDialogs::confirm(const std::string& text) {
    return QMessageBox::warning(parent_, boxTitle(), qs(text),
                                QMessageBox::Ok | QMessageBox::Cancel,
                                QMessageBox::Ok) == QMessageBox::Ok;
}

QString QtDialogs::startFolder(bool forSaving) const {
    // The folder used last, unless a lab cannot or must not be saved there:
    // the exercise labs the program brings stay as they are, even for root,
    // who may write into the installed folder.
    if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir() &&
        (!forSaving || (isWritableFolder(lastFolder_) && !liesIn(lastFolder_, exerciseLabFolder_))))
        return lastFolder_;
    if (!userLabFolder_.isEmpty() && QDir().mkpath(userLabFolder_))
        return userLabFolder_;
    return QDir::homePath();
}

std::optional<std::string> QtDialogs::chooseFile(bool forSaving) {
    // Qt's own dialog, not the desktop's: it speaks the program's Chinese
    // wherever the program runs.
    QFileDialog dialog(parent_);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Set before anything else, so that the dialog's views use it throughout.
    auto* view = new LabFileView(&dialog);
    dialog.setProxyModel(view);
    dialog.setDirectory(startFolder(forSaving));
    if (forSaving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // No filter and no default suffix, so no extension is added: a lab file
        // keeps exactly the name typed. Saving overwrites an existing file
        // without asking.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // A lab file has no extension of its own: the filter shows every
        // file but the grading scripts beside the exercises.
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters({filterNamed(kLabFiles), filterNamed(kEveryFile)});
        dialog.selectNameFilter(filterNamed(kLabFiles));
        // The filter comes by the name the list shows.
        QObject::connect(&dialog, &QFileDialog::filterSelected, view, [view](const QString& name) {
            view->setShowEveryFile(name == QString::fromUtf8(kEveryFile) ||
                                   name == filterNamed(kEveryFile));
        });
    }
    view->setShowEveryFile(forSaving);
    QList<QUrl> places;
    for (const QString& folder : {userLabFolder_, exerciseLabFolder_, QDir::homePath()}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            places << QUrl::fromLocalFile(folder);
    }
    dialog.setSidebarUrls(places);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    if (!path.isEmpty())
        lastFolder_ = QFileInfo(path).absolutePath();
    return chosenPath(path);
}

std::optional<std::string> QtDialogs::openFileName() {
    return chooseFile(false);
}

std::optional<std::string> QtDialogs::saveFileName() {
    return chooseFile(true);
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
