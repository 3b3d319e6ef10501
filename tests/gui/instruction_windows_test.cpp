// The instruction windows: each menu item shows its window with the caption,
// place and size of its kind (below the main window's menus where the place
// would cover them), the Chinese text renders with an installed CJK font
// (never as boxes) in columns that line up, the exercises name the folder the
// exercise labs lie in, and the close box hides the window until the menu
// shows it again with the user's edits kept.

#include <QFontInfo>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextLayout>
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
    const QStringList song{pw::gui::songStandIn()};
    const QStringList kai{"AR PL UKai CN"};
    return {
        {InstructionWindow::Commands, "N19", "Form21", "Form21", QRect(154, 10, 565, 709), true,
         song},
        {InstructionWindow::Exercises, "N11", "Form22", "Form22", QRect(25, 9, 570, 607), true,
         song},
        {InstructionWindow::Usage, "N17", "Form99", "Help", QRect(285, 172, 445, 432), false, kai},
    };
}

// Where the text starts a column: the end of a run of two or more blanks
// after some text, by line and character, and the column counted in letters,
// a Chinese character (anything outside ASCII) counting two.
struct ColumnStart {
    int line;
    int index;
    int column;
};

QList<ColumnStart> columnStarts(const QStringList& lines) {
    QList<ColumnStart> starts;
    for (int l = 0; l < lines.size(); ++l) {
        const QString& line = lines[l];
        int column = 0;
        int blanks = 0;
        for (int i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (c == u' ') {
                ++blanks;
            } else {
                if (blanks >= 2 && blanks < i)
                    starts.append({l, i, column});
                blanks = 0;
            }
            if (!c.isLowSurrogate())
                column += c.unicode() < 0x80 ? 1 : 2;
        }
    }
    return starts;
}

// Where character `index` of `line` is drawn in `font`.
qreal xOf(const QString& line, int index, const QFont& font) {
    QTextLayout layout(line, font);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLineWidth(1e6);
    layout.endLayout();
    return first.cursorToX(index);
}

}  // namespace

class InstructionWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { pw::gui::installProgramFonts(); }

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
        lab_->shell.choose(pw::MenuItem::UsageNotes);
        const QPlainTextEdit& box =
            lab_->window->instructionWindow(InstructionWindow::Usage).textBox();
        QCOMPARE(box.palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::white));
        QCOMPARE(box.palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::black));
        QCOMPARE(box.font().pointSize(), 12);
    }

    void theUsageNotesShowWholeWithoutScrolling() {
        // The notes cannot be scrolled: every line, the last one too, lies in sight.
        lab_->shell.choose(pw::MenuItem::UsageNotes);
        pw::gui::InstructionWindowView& view =
            lab_->window->instructionWindow(InstructionWindow::Usage);
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_COMPARE(view.frameGeometry().size(), QSize(445, 432));
        QPlainTextEdit& box = view.textBox();
        QTextCursor end(box.document());
        end.movePosition(QTextCursor::End);
        QVERIFY(box.toPlainText().endsWith(QStringLiteral("sim.ini中。")));
        QVERIFY2(box.cursorRect(end).bottom() < box.viewport()->height(),
                 qPrintable(QString::number(box.cursorRect(end).bottom())));
    }

    void theChineseTextRendersWithAnInstalledFont() {
        for (const Expected& e : expectations()) {
            lab_->shell.choose(e.which == InstructionWindow::Usage      ? pw::MenuItem::UsageNotes
                               : e.which == InstructionWindow::Commands ? pw::MenuItem::Commands
                                                                        : pw::MenuItem::Exercises);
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

    // The notes line their columns up with blanks; drawn in a proportional
    // font the columns would start anywhere.
    void theNotesColumnsLineUp_data() {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<int>("which");
        QTest::newRow("commands") << "N19" << int(InstructionWindow::Commands);
        QTest::newRow("exercises") << "N11" << int(InstructionWindow::Exercises);
    }
    void theNotesColumnsLineUp() {
        QFETCH(QString, menuItem);
        QFETCH(int, which);
        lab_->window->menuBar()->findChild<QAction*>(menuItem)->trigger();
        const QPlainTextEdit& box =
            lab_->window->instructionWindow(static_cast<InstructionWindow>(which)).textBox();
        QVERIFY2(pw::gui::fixedWidthCjkFamilies().contains(QFontInfo(box.font()).family()),
                 qPrintable(QFontInfo(box.font()).family() + " is no fixed-width CJK font"));
        const QStringList lines = box.toPlainText().split(u'\n');
        QHash<int, QList<ColumnStart>> byColumn;
        for (const ColumnStart& start : columnStarts(lines)) byColumn[start.column] << start;
        int compared = 0;
        for (const QList<ColumnStart>& same : std::as_const(byColumn)) {
            const ColumnStart& first = same.first();
            const qreal x = xOf(lines[first.line], first.index, box.font());
            for (const ColumnStart& other : same) {
                const qreal otherX = xOf(lines[other.line], other.index, box.font());
                QVERIFY2(qAbs(otherX - x) < 0.5,
                         qPrintable(QString("column %1: line %2 at %3, line %4 at %5")
                                        .arg(first.column)
                                        .arg(first.line + 1)
                                        .arg(x)
                                        .arg(other.line + 1)
                                        .arg(otherX)));
                ++compared;
            }
        }
        // The notes have columns enough for the test to mean something.
        QVERIFY2(compared > 20, qPrintable(QString::number(compared)));
    }

    // The exercises tell where the exercise labs lie: installed, in
    // share/pathwick/labs, not beside the program.
    void theExercisesNameTheFolderOfTheLabs() {
        const QString folder = QString::fromUtf8("/opt/实验室/share/pathwick/labs/");
        lab_->window->setExerciseLabFolder(folder);
        lab_->shell.choose(pw::MenuItem::Exercises);
        const QString text =
            lab_->window->instructionWindow(InstructionWindow::Exercises).textBox().toPlainText();
        const QString firstLine = text.section(u'\n', 0, 0);
        QVERIFY2(
            firstLine.contains(QString::fromUtf8("(在文件夹 /opt/实验室/share/pathwick/labs 中)")),
            qPrintable(firstLine));
        QVERIFY(!text.contains(qs(pw::kLabsFolderWords)));
        // Only the folder differs from the shell's text.
        QCOMPARE(text + '\n', qs(pw::namingLabsFolder(
                                  lab_->shell.instructions(InstructionWindow::Exercises).text,
                                  folder.toStdString())));
    }

    void theCloseBoxHidesItAndShowingAgainKeepsTheEdits() {
        lab_->shell.choose(pw::MenuItem::Exercises);
        pw::gui::InstructionWindowView& view =
            lab_->window->instructionWindow(InstructionWindow::Exercises);
        view.textBox().appendPlainText("my note");
        QVERIFY(view.close());
        QVERIFY(!view.isVisible());
        QVERIFY(!lab_->shell.instructions(InstructionWindow::Exercises).shown);

        lab_->shell.choose(pw::MenuItem::Exercises);
        QVERIFY(view.isVisible());
        QVERIFY(view.textBox().toPlainText().endsWith("my note"));
    }

  private:
    std::unique_ptr<Lab> lab_;
};

QTEST_MAIN(InstructionWindowsTest)
#include "instruction_windows_test.moc"
