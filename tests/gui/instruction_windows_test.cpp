// The instruction windows: each menu item shows its window with the caption,
// place and size of its kind (below the main window's menus where the place
// would cover them), the Chinese text renders with an installed CJK
// font (never as boxes), and the close box hides the window until the menu
// shows it again with the user's edits kept.

#include <QFontInfo>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <set>

#include "font_substitutions.hpp"
#include "gui_lab.hpp"
#include "instruction_window.hpp"
#include "qt_text.hpp"
#include "window_placement.hpp"

using pw::InstructionWindow;
using pw::gui::qs;
using pw::gui::test::Lab;

namespace {

struct Expected {
    InstructionWindow which;
    const char* menuItem;
    const char* formName;
    const char* caption;
    QRect frame;
    bool editable;
    QStringList families;  // the installed fonts the window's font may resolve to
};

QList<Expected> expectations() {
    const QStringList song{"WenQuanYi Micro Hei"};
    const QStringList kai{"AR PL UKai CN"};
    return {
        {InstructionWindow::Commands, "N19", "Form21", "Form21", QRect(154, 10, 565, 709), true,
         song},
        {InstructionWindow::Exercises, "N11", "Form22", "Form22", QRect(25, 9, 570, 607), true,
         song},
        {InstructionWindow::Usage, "N17", "Form99", "Help", QRect(285, 172, 445, 432), false, kai},
    };
}

}  // namespace

class InstructionWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { pw::gui::installFontSubstitutions(); }

    void init() {
        lab_ = std::make_unique<Lab>();
        lab_->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(lab_->window.get()));
    }
    void cleanup() { lab_.reset(); }

    void eachMenuItemShowsItsWindowWithItsCaptionPlaceAndSize() {
        for (const Expected& e : expectations()) {
            pw::gui::InstructionWindowView& view = lab_->window->instructionWindow(e.which);
            QVERIFY(!view.isVisible());
            lab_->window->menuBar()->findChild<QAction*>(e.menuItem)->trigger();
            QVERIFY2(view.isVisible(), e.formName);
            QVERIFY(!view.isModal());
            QCOMPARE(view.objectName(), QString(e.formName));
            QCOMPARE(view.windowTitle(), QString(e.caption));
            // Its size, and its place unless that covers the main window's
            // menus: it then moves down below them.
            const QRect menus = pw::gui::screenRect(*lab_->window->menuBar());
            QTRY_COMPARE(view.frameGeometry().size(), e.frame.size());
            QVERIFY(!view.frameGeometry().intersects(menus));
            QCOMPARE(view.frameGeometry().left(), e.frame.left());
            if (!e.frame.intersects(menus))
                QCOMPARE(view.frameGeometry().top(), e.frame.top());
            QCOMPARE(view.textBox().toPlainText() + '\n',
                     qs(lab_->shell.instructions(e.which).text));
            QCOMPARE(view.textBox().isEnabled(), e.editable);
            QCOMPARE(view.textBox().isReadOnly(), !e.editable);
        }
    }

    void theCommandAndExerciseWindowsHaveOnlyTheSystemMenu() {
        for (auto which : {InstructionWindow::Commands, InstructionWindow::Exercises}) {
            const Qt::WindowFlags flags = lab_->window->instructionWindow(which).windowFlags();
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
            QCOMPARE(lab_->window->instructionWindow(which).textBox().verticalScrollBarPolicy(),
                     Qt::ScrollBarAlwaysOn);
        }
    }

    void theUsageNotesAreWhiteOnBlack() {
        lab_->shell.choose(pw::MenuItem::N17);
        const QPlainTextEdit& box =
            lab_->window->instructionWindow(InstructionWindow::Usage).textBox();
        QCOMPARE(box.palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::white));
        QCOMPARE(box.palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::black));
        QCOMPARE(box.font().pointSize(), 12);
    }

    void theChineseTextRendersWithAnInstalledFont() {
        for (const Expected& e : expectations()) {
            lab_->shell.choose(e.which == InstructionWindow::Usage      ? pw::MenuItem::N17
                               : e.which == InstructionWindow::Commands ? pw::MenuItem::N19
                                                                        : pw::MenuItem::N11);
            const QPlainTextEdit& box = lab_->window->instructionWindow(e.which).textBox();
            const QFontInfo info(box.font());
            QVERIFY2(e.families.contains(info.family()), qPrintable(info.family()));
            // Every character of the text has a glyph in that font: nothing is a box.
            const QFontMetrics metrics(box.font());
            std::set<char32_t> missing;
            for (char32_t c : box.toPlainText().toUcs4()) {
                if (c > 0x7f && !metrics.inFontUcs4(c))
                    missing.insert(c);
            }
            QVERIFY2(missing.empty(),
                     qPrintable(QString("%1 lacks %2 characters, the first U+%3")
                                    .arg(e.formName)
                                    .arg(missing.size())
                                    .arg(missing.empty() ? 0u : uint(*missing.begin()), 4, 16)));
        }
    }

    void theCloseBoxHidesItAndShowingAgainKeepsTheEdits() {
        lab_->shell.choose(pw::MenuItem::N11);
        pw::gui::InstructionWindowView& view =
            lab_->window->instructionWindow(InstructionWindow::Exercises);
        view.textBox().appendPlainText("my note");
        QVERIFY(view.close());
        QVERIFY(!view.isVisible());
        QVERIFY(!lab_->shell.instructions(InstructionWindow::Exercises).shown);

        lab_->shell.choose(pw::MenuItem::N11);
        QVERIFY(view.isVisible());
        QVERIFY(view.textBox().toPlainText().endsWith("my note"));
    }

  private:
    std::unique_ptr<Lab> lab_;
};

QTEST_MAIN(InstructionWindowsTest)
#include "instruction_windows_test.moc"
