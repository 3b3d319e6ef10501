// The open and save dialogs: they start in the user's own labs folder (made on
// first use), offer the exercise labs beside it, remember the folder used
// last but never propose the exercise labs for saving; the open dialog lists
// lab files, the grading scripts only when every file is asked for; a loaded
// lab's path is the main caption; a lab is never saved over the running
// program's sim.ini or simb.ini.

#include <unistd.h>

#include <QComboBox>
#include <QFileDialog>
#include <QListView>
#include <QScopeGuard>
#include <QUrl>

#include "font_substitutions.hpp"
#include "gui_lab.hpp"

using pw::gui::test::Lab;

namespace {

struct Seen {
    QString folder;
    QList<QUrl> places;
};

// Looks at the next file dialog, then chooses `path` in it (or cancels it).
void chooseInNextDialog(Seen* seen, const QString& path) {
    QTimer::singleShot(0, [seen, path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (seen) {
            seen->folder = dialog->directory().absolutePath();
            seen->places = dialog->sidebarUrls();
        }
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// The names the dialog lists in its folder, once it has read the folder.
QStringList namesListed(QFileDialog& dialog) {
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (!list)
        return {};
    QStringList names;
    const QModelIndex folder = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(folder); ++row)
        names << list->model()->index(row, 0, folder).data().toString();
    names.sort();
    return names;
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class LabFileDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { pw::gui::installProgramFonts(); }

    void init() {
        lab_ = std::make_unique<Lab>();
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        userLabs_ = home_->filePath("Documents/pathwick-labs");
        exercises_ = home_->filePath("share/pathwick/labs");
        QVERIFY(QDir().mkpath(exercises_));
        QFile exercise(exercises_ + "/router1a");
        QVERIFY(exercise.open(QIODevice::WriteOnly));
        lab_->dialogs.setUserLabFolder(userLabs_);
        lab_->dialogs.setExerciseLabFolder(exercises_);
    }
    void cleanup() {
        lab_.reset();
        home_.reset();
    }

    void theUsersLabFolderLiesInDocumentsElseHome() {
        const QByteArray oldHome = qgetenv("HOME");
        QTemporaryDir home;
        qputenv("HOME", home.path().toUtf8());
        const QString bare = pw::gui::defaultUserLabFolder();
        QDir(home.path()).mkdir("Documents");
        const QString withDocuments = pw::gui::defaultUserLabFolder();
        qputenv("HOME", oldHome);
        QCOMPARE(bare, home.path() + "/pathwick-labs");
        QCOMPARE(withDocuments, home.path() + "/Documents/pathwick-labs");
    }

    void dialogsStartInTheUsersLabFolderMadeOnFirstUse_data() {
        QTest::addColumn<bool>("saving");
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }
    void dialogsStartInTheUsersLabFolderMadeOnFirstUse() {
        QFETCH(bool, saving);
        QVERIFY(!QFileInfo::exists(userLabs_));
        Seen seen;
        chooseInNextDialog(&seen, QString());
        QVERIFY(!(saving ? lab_->dialogs.saveFileName() : lab_->dialogs.openFileName()));
        QVERIFY(QFileInfo(userLabs_).isDir());
        QCOMPARE(seen.folder, userLabs_);
        // The exercise labs are a click away.
        QVERIFY(seen.places.contains(QUrl::fromLocalFile(userLabs_)));
        QVERIFY(seen.places.contains(QUrl::fromLocalFile(exercises_)));
    }

    void dialogsRememberTheFolderUsedLast() {
        // An exercise opened: the next open starts among the exercises...
        chooseInNextDialog(nullptr, exercises_ + "/router1a");
        QCOMPARE(lab_->dialogs.openFileName().value_or(""),
                 (exercises_ + "/router1a").toStdString());
        Seen seen;
        chooseInNextDialog(&seen, QString());
        lab_->dialogs.openFileName();
        QCOMPARE(seen.folder, exercises_);

        // ...and one saved elsewhere moves both dialogs there.
        const QString elsewhere = home_->filePath("class 3");
        QVERIFY(QDir().mkpath(elsewhere));
        chooseInNextDialog(nullptr, elsewhere + "/mine");
        QVERIFY(lab_->dialogs.saveFileName());
        for (bool saving : {false, true}) {
            chooseInNextDialog(&seen, QString());
            saving ? lab_->dialogs.saveFileName() : lab_->dialogs.openFileName();
            QCOMPARE(seen.folder, elsewhere);
        }
    }

    void aSaveDialogNeverProposesTheExerciseLabs() {
        // Writable here, as the installed folder is for root.
        QVERIFY(QFileInfo(exercises_).isWritable());
        chooseInNextDialog(nullptr, exercises_ + "/router1a");
        QVERIFY(lab_->dialogs.openFileName());
        Seen seen;
        chooseInNextDialog(&seen, QString());
        lab_->dialogs.saveFileName();
        QCOMPARE(seen.folder, userLabs_);
        // Nor a folder inside them.
        QVERIFY(QDir().mkpath(exercises_ + "/more"));
        writeFile(exercises_ + "/more/lab", "[device]\n");
        chooseInNextDialog(nullptr, exercises_ + "/more/lab");
        QVERIFY(lab_->dialogs.openFileName());
        chooseInNextDialog(&seen, QString());
        lab_->dialogs.saveFileName();
        QCOMPARE(seen.folder, userLabs_);
    }

    void theOpenDialogListsGradingScriptsOnlyWhenEveryFileIsAsked() {
        writeFile(exercises_ + "/router1a.grade", "ping ROA PCA\n");
        QVERIFY(QDir().mkpath(exercises_ + "/old"));
        chooseInNextDialog(nullptr, exercises_ + "/router1a");
        QVERIFY(lab_->dialogs.openFileName());
        QStringList labsOnly;
        QStringList every;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            const auto close = qScopeGuard([dialog] { dialog->reject(); });
            QTRY_COMPARE(namesListed(*dialog).size(), 2);
            labsOnly = namesListed(*dialog);
            // The user picks the other filter in the dialog's list of filters.
            auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(filters);
            QCOMPARE(filters->count(), 2);
            QTest::keyClick(filters, Qt::Key_Down);
            QTRY_COMPARE(namesListed(*dialog).size(), 3);
            every = namesListed(*dialog);
        });
        lab_->dialogs.openFileName();
        QCOMPARE(labsOnly, (QStringList{"old", "router1a"}));
        QCOMPARE(every, (QStringList{"old", "router1a", "router1a.grade"}));
    }

    void theCaptionNamesTheLoadedLabAsChosen() {
        writeFile(exercises_ + "/router1a", "[device]\n0=48,40*\n");
        chooseInNextDialog(nullptr, exercises_ + "/router1a");
        lab_->shell.choose(pw::MenuItem::LoadLab);
        QCOMPARE(lab_->window->windowTitle(), exercises_ + "/router1a");
    }

    void aSaveDialogDoesNotStartInAFolderItCannotSaveTo() {
        if (::geteuid() == 0)
            QSKIP("root may write into any folder");
        QFile::setPermissions(exercises_, QFile::ReadOwner | QFile::ExeOwner);
        chooseInNextDialog(nullptr, exercises_ + "/router1a");
        QVERIFY(lab_->dialogs.openFileName());
        Seen seen;
        chooseInNextDialog(&seen, QString());
        lab_->dialogs.saveFileName();
        QFile::setPermissions(exercises_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(seen.folder, userLabs_);
    }

    void savingOverTheProgramsOwnFilesIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("the live lab") << "sim.ini";
        QTest::newRow("the previous run") << "simb.ini";
    }
    void savingOverTheProgramsOwnFilesIsRefused() {
        QFETCH(QString, name);
        const QString path = lab_->file(qPrintable(name));
        // The live lab holds a command's effect; the previous run's lab is another.
        lab_->shell.store().write("ROA", "hostname:", "R9");
        if (name == "simb.ini") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[ROA]\nhostname:=R1\n");
        }
        const QByteArray before = contentOf(path);
        QString refusal;
        chooseInNextDialog(nullptr, path);
        // The message box comes once the dialog has closed, however long that takes.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&refusal, &poll] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll.stop();
            refusal = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        poll.start(20);
        lab_->shell.choose(pw::MenuItem::SaveLab);
        QVERIFY2(refusal.contains(name), qPrintable(refusal));
        QVERIFY(refusal.startsWith(QString::fromUtf8("无法保存到")));
        // Not replaced, not truncated: only the layout written before the
        // dialog (the store's own) has been added to the live lab.
        if (name == "simb.ini") {
            QCOMPARE(contentOf(path), before);
        } else {
            QVERIFY(contentOf(path).contains("hostname:=R9"));
            QVERIFY(contentOf(path).contains("[device]"));
        }
    }

  private:
    std::unique_ptr<Lab> lab_;
    std::unique_ptr<QTemporaryDir> home_;
    QString userLabs_;
    QString exercises_;
};

QTEST_MAIN(LabFileDialogsTest)
#include "lab_file_dialogs_test.moc"
