// Chinese throughout: Qt's own dialogs and buttons, the sizes and dates the
// file dialogs list (whatever the system's locale: the test runs under C),
// the message boxes' title, the status-bar banner, and the CJK fonts the
// program installs drawing it.

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>

#include "chinese_translations.hpp"
#include "font_substitutions.hpp"
#include "glyph_families.hpp"
#include "gui_lab.hpp"
#include "qt_text.hpp"

using pw::gui::qs;
using pw::gui::test::familiesDrawing;
using pw::gui::test::Lab;

namespace {

// The CJK ideographs of `text`.
QString chineseOf(const QString& text) {
    // Keeps only characters from U+4E00 to U+9FFF, the CJK Unified Ideographs block; Latin text
    // and punctuation are dropped.
    QString chinese;
    for (const QChar c : text) {
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            chinese += c;
    }
    return chinese;
}

bool hasChinese(const QString& text) {
    return !chineseOf(text).isEmpty();
}

// The families the tests accept as drawing Chinese, compared case-insensitively.
const QStringList kInstalledCjkFamilies{QStringLiteral("WenQuanYi Micro Hei"),
                                        QStringLiteral("AR PL UKai CN")};

// Runs `look` on the next modal dialog, then closes it.
template <typename Dialog, typename Look>
void onNextModal(Look look) {
    // The zero-delay timer runs inside the event loop of the modal dialog opened by the call that
    // follows, so onNextModal must come before it; a failing QVERIFY here leaves only the lambda,
    // not the test slot.
    QTimer::singleShot(0, [look] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        look(*dialog);
        // Rejecting makes the file dialogs return no name and confirm return false, which the
        // tests then assert.
        dialog->reject();
    });
}

}  // namespace

class ChineseDesktopTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The translations must be in place before any dialog is built.
        QVERIFY2(pw::gui::installChineseTranslations(*qApp),
                 "Qt's Chinese translations (qt6-translations-l10n) are missing");
        pw::gui::installProgramFonts();
    }

    void init() { lab_ = std::make_unique<Lab>(); }
    void cleanup() { lab_.reset(); }

    void fileDialogsSpeakChinese_data() {
        QTest::addColumn<bool>("saving");
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }
    void fileDialogsSpeakChinese() {
        QFETCH(bool, saving);
        QStringList buttons;
        QString fileNameLabel;
        onNextModal<QFileDialog>([&](QFileDialog& dialog) {
            for (auto* box : dialog.findChildren<QDialogButtonBox*>()) {
                for (auto* button : box->buttons()) buttons << button->text();
            }
            // If Qt's dialog has no label with this name, fileNameLabel stays empty and the
            // hasChinese check below fails.
            if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel")))
                fileNameLabel = label->text();
        });
        if (saving)
            QVERIFY(!lab_->dialogs.saveFileName());
        else
            QVERIFY(!lab_->dialogs.openFileName());
        // The dialog's buttons must be exactly two.
        QCOMPARE(buttons.size(), 2);
        for (const QString& text : buttons) QVERIFY2(hasChinese(text), qPrintable(text));
        QVERIFY2(hasChinese(fileNameLabel), qPrintable(fileNameLabel));
    }

    void fileDialogsListSizesAndDatesInChinese() {
        QTemporaryDir folder;
        QFile lab(folder.filePath("router1a"));
        QVERIFY(lab.open(QIODevice::WriteOnly));
        // A 9-byte file, so the listed size must match formattedDataSize(9).
        lab.write("[device]\n");
        lab.close();
        lab_->dialogs.setUserLabFolder(folder.path());
        QString size;
        QString date;
        onNextModal<QFileDialog>([&](QFileDialog& dialog) {
            auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
            QVERIFY(list);
            // QTRY_COMPARE, because the dialog's model fills in the folder's entries
            // asynchronously.
            QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 1);
            const QModelIndex file = list->model()->index(0, 0, list->rootIndex());
            // In the file dialog's model column 1 holds the size and column 3 the modification
            // date.
            size = file.siblingAtColumn(1).data().toString();
            date = file.siblingAtColumn(3).data().toString();
        });
        lab_->dialogs.openFileName();
        // The expected texts come from the Chinese locale although the process runs under C, so a
        // match shows the dialog formats them in Chinese.
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        QCOMPARE(size, chinese.formattedDataSize(9));
        QVERIFY2(hasChinese(size), qPrintable(size));
        QCOMPARE(date, chinese.toString(QFileInfo(lab).lastModified(), QLocale::ShortFormat));
    }

    void messageBoxesCarryTheProgramTitleAndChineseButtons_data() {
        QTest::addColumn<bool>("question");
        QTest::newRow("message") << false;
        QTest::newRow("confirmation") << true;
    }
    void messageBoxesCarryTheProgramTitleAndChineseButtons() {
        QFETCH(bool, question);
        QString title;
        QStringList buttons;
        QStringList families;
        onNextModal<QMessageBox>([&](QMessageBox& box) {
            title = box.windowTitle();
            for (auto* button : box.buttons()) {
                buttons << button->text();
                // Records which families actually draw the button's ideographs in the button's
                // font.
                families << familiesDrawing(chineseOf(button->text()), button->font());
            }
        });
        if (question)
            QVERIFY(!lab_->dialogs.confirm("删除吗？"));
        else
            lab_->dialogs.message("无法保存");
        QCOMPARE(title, QString::fromUtf8("QOV路由模拟软件"));
        // A confirmation offers two buttons, a message one.
        QCOMPARE(buttons.size(), question ? 2 : 1);
        for (const QString& text : buttons) QVERIFY2(hasChinese(text), qPrintable(text));
        // Without this an empty list would pass the family loop unchecked.
        QVERIFY(!families.isEmpty());
        for (const QString& family : families)
            QVERIFY2(kInstalledCjkFamilies.contains(family, Qt::CaseInsensitive),
                     qPrintable(family));
    }

    void theBannerIsChineseInAnInstalledCjkFont() {
        lab_->window->show();
        auto* status = lab_->window->findChild<QLabel*>(QStringLiteral("StatusBar1"));
        QVERIFY(status);
        // The banner must begin with the program's name and version before its Chinese text.
        QVERIFY(status->text().startsWith(QStringLiteral(" QOV-Pathwick 2.0")));
        QVERIFY(hasChinese(status->text()));
        const QStringList families = familiesDrawing(chineseOf(status->text()), status->font());
        QVERIFY(!families.isEmpty());
        for (const QString& family : families)
            QVERIFY2(kInstalledCjkFamilies.contains(family, Qt::CaseInsensitive),
                     qPrintable(family));
    }

  private:
    std::unique_ptr<Lab> lab_;
};

QTEST_MAIN(ChineseDesktopTest)
#include "chinese_desktop_test.moc"
