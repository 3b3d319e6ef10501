// The self-check window: the grading script of the loaded exercise run on a
// copy of the running lab, one line per check, and the score; the running
// lab, its console and its timers as they were.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "font_substitutions.hpp"
#include "gui_lab.hpp"
#include "self_check_window.hpp"

using pw::gui::test::ClockedLab;

namespace {

const QString kLabs = QStringLiteral(PATHWICK_SOURCE_DIR "/labs");

// The checks as the window lists them: passed or not, the check, the reason.
struct Listed {
    // Taken from UserRole of column 0.
    bool passed;
    // Taken from column 1.
    QString check;
    // Taken from column 3; empty for a passed check.
    QString reason;
};

// Reads every top-level row of the window's tree in order; column 2 is not read.
std::vector<Listed> listed(pw::gui::SelfCheckWindow& window) {
    std::vector<Listed> lines;
    QTreeWidget& checks = window.checks();
    for (int i = 0; i < checks.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = checks.topLevelItem(i);
        lines.push_back({item->data(0, Qt::UserRole).toBool(), item->text(1), item->text(3)});
    }
    return lines;
}

}  // namespace

class SelfCheckWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { pw::gui::installProgramFonts(); }

    void init() {
        lab_ = std::make_unique<ClockedLab>();
        // Set before showing, so the self-check window can list the exercises under the labs
        // folder.
        lab_->window->setExerciseLabFolder(kLabs);
        lab_->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(lab_->window.get()));
    }
    void cleanup() { lab_.reset(); }

    void gradesTheLoadedExerciseHalfThenWhollySolved() {
        pw::gui::test::loadLab(*lab_, kLabs + "/route3b");
        // Half solved as tests/lab/grading/route3b.solve goes: the list is
        // written, not yet bound.
        pw::gui::test::typeAt(*lab_, "ROC",
                              {"enable", "", "conf t", "access-list 1 deny 10.1.1.0 0.0.0.255",
                               "access-list 1 permit any", "interface s0/1"});
        QWidget& console = lab_->window->consoleWindows().window(pw::ConsoleKind::Router);
        // Console text, store text and the next timer due are recorded to show afterwards that
        // grading ran on a copy.
        const QString consoleBefore =
            lab_->window->consoleWindows().window(pw::ConsoleKind::Router).textEdit().toPlainText();
        const std::string storeBefore = lab_->shell.store().text();
        const auto nextTick = lab_->timers.nextDue();

        lab_->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(lab_->window.get()));
        // F7 is the check menu's key for the self-check.
        QTest::keyClick(lab_->window.get(), Qt::Key_F7);
        pw::gui::SelfCheckWindow& window = lab_->window->selfCheckWindow();
        QVERIFY(window.isVisible());
        // The self-check window is placed clear of the router console.
        QVERIFY(!window.frameGeometry().intersects(console.frameGeometry()));
        QCOMPARE(window.exercises().currentText(), QStringLiteral("route3b"));
        QVERIFY(window.exercises().findText("router1a") >= 0);
        auto lines = listed(window);
        // Only the ping check fails, since the list is not bound yet; the other four pass with no
        // reason.
        QCOMPARE(lines.size(), std::size_t{5});
        QVERIFY(!lines[0].passed);
        QCOMPARE(lines[0].check, QStringLiteral("check ping PCA PCC no"));
        QCOMPARE(lines[0].reason, QStringLiteral("PCA 能 ping 通 10.1.5.2，本应不通"));
        for (std::size_t i = 1; i < lines.size(); ++i) {
            QVERIFY(lines[i].passed);
            QVERIFY(lines[i].reason.isEmpty());
        }
        // Four of five checks passed yet the score is 4 of 7, so the score counts points rather
        // than checks.
        QCOMPARE(window.score().text(), QStringLiteral("得分：4 / 7"));
        QVERIFY(window.problem().isHidden());
        // The running lab is as it was.
        QCOMPARE(lab_->shell.store().text(), storeBefore);
        QCOMPARE(lab_->timers.nextDue(), nextTick);
        QCOMPARE(
            lab_->window->consoleWindows().window(pw::ConsoleKind::Router).textEdit().toPlainText(),
            consoleBefore);

        // Solved; the button checks again.
        pw::gui::test::typeInto(*lab_, pw::ConsoleKind::Router, {"ip access-group 1 in"});
        // The button grades again, now against the solved lab.
        window.again().click();
        lines = listed(window);
        QCOMPARE(lines.size(), std::size_t{5});
        for (const auto& line : lines) QVERIFY(line.passed);
        QCOMPARE(window.score().text(), QStringLiteral("得分：7 / 7"));
    }

    void withoutALoadedExerciseTheListChoosesOne() {
        // No exercise is loaded, so none is selected, a problem label explains why and the list of
        // checks is empty.
        lab_->window->checkExercise();
        pw::gui::SelfCheckWindow& window = lab_->window->selfCheckWindow();
        QVERIFY(window.isVisible());
        QCOMPARE(window.exercises().currentIndex(), -1);
        QVERIFY(window.problem().isVisible());
        QVERIFY(window.problem().text().contains(QStringLiteral("还没有装入练习")));
        QCOMPARE(window.checks().topLevelItemCount(), 0);

        // The student picks an exercise with the keyboard: it is checked at once.
        window.exercises().setFocus();
        const int router1a = window.exercises().findText("router1a");
        QVERIFY(router1a > 0);
        // Selecting the entry before router1a and pressing Down moves onto it, so the choice
        // arrives from the keyboard.
        window.exercises().setCurrentIndex(router1a - 1);
        QTest::keyClick(&window.exercises(), Qt::Key_Down);
        QCOMPARE(window.exercises().currentText(), QStringLiteral("router1a"));
        QVERIFY(window.problem().isHidden());
        // The choice grades at once: three checks, none passed, scoring 0 of 5.
        QCOMPARE(window.checks().topLevelItemCount(), 3);
        QCOMPARE(window.score().text(), QStringLiteral("得分：0 / 5"));
    }

  private:
    std::unique_ptr<ClockedLab> lab_;
};

QTEST_MAIN(SelfCheckWindowTest)
#include "self_check_window_test.moc"
