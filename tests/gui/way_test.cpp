// The way of a ping drawn on the canvas: after a ping typed at a console, or
// asked for in the dialog; where it stops, why, and until when it stays.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <functional>

#include "font_substitutions.hpp"
#include "grading/ping_check.hpp"
#include "gui_lab.hpp"
#include "path_dialog.hpp"
#include "path_overlay.hpp"
#include "qt_text.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"
#include "way_keeper.hpp"

using pw::gui::qs;
using pw::gui::test::ClockedLab;

namespace {

// The lab every test starts from, loaded in init; its routers learn routes only when the lab clock
// advances.
const QString kRoute3b = QStringLiteral(PATHWICK_SOURCE_DIR "/labs/route3b");
// A second lab; loading it is one of the changes that must clear a drawn way.
const QString kRouter1a = QStringLiteral(PATHWICK_SOURCE_DIR "/labs/router1a");
// Host A's network may not enter router A: every way from PCA through ROA
// stops at ROAf0 whatever the routes.
const char* const kDenyHostA = "1@deny 10.1.1.0 0.0.0.255|permit any|";

// Reads a port's canvas anchor from its device's store entry, so expected cables come from the
// same numbers the overlay draws from; both anchor keys must hold integers.
QPoint anchorOf(pw::MainShell& shell, const std::string& port) {
    const std::string device = pw::deviceOf(port);
    return QPoint(
        static_cast<int>(*pw::text::parseInt(shell.store().read(device, pw::keys::anchorX(port)))),
        static_cast<int>(*pw::text::parseInt(shell.store().read(device, pw::keys::anchorY(port)))));
}

// The grading's own stop reason for a ping; the overlay label and status text must equal it word
// for word.
std::string reasonOf(pw::MainShell& shell, const char* from, const char* to) {
    return pw::grading::checkPing(shell.store(), *pw::grading::pingSourceNamed(from), to, true)
        .reason;
}

}  // namespace

class WayTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { pw::gui::installProgramFonts(); }

    // Each test gets a fresh, shown lab with route3b loaded, so no way or tooltip carries over
    // from the test before.
    void init() {
        lab_ = std::make_unique<ClockedLab>();
        lab_->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(lab_->window.get()));
        pw::gui::test::loadLab(*lab_, kRoute3b);
        QCOMPARE(lab_->shell.state().loadedLab, std::string("route3b"));
    }
    // Destroying the lab closes its windows and consoles before the next init.
    void cleanup() { lab_.reset(); }

    void aPingTypedAtAConsoleDrawsItsWayAndWhereItStops() {
        pw::gui::PathOverlay& overlay = lab_->window->canvas().pathOverlay();
        QVERIFY(!overlay.drawing());
        // Logging in comes first; the ping is the third line typed.
        pw::gui::test::typeAt(*lab_, "PCA", {"root", "pearl", "ping 10.1.1.1"});

        QVERIFY(overlay.drawing());
        QCOMPARE(overlay.devices(), (std::vector<std::string>{"PCA", "ROA"}));
        QVERIFY(overlay.stopDevice().empty());
        QVERIFY(overlay.reasonLabel().isHidden());
        QCOMPARE(overlay.cables(), (std::vector<QLine>{QLine(anchorOf(lab_->shell, "PCA"),
                                                             anchorOf(lab_->shell, "ROAf0"))}));
        QVERIFY(lab_->widget("PCA")->toolTip().contains(QStringLiteral("从这里出发")));
        QVERIFY(lab_->widget("ROA")->toolTip().contains(QStringLiteral("从 ROAf0 进入")));
        QVERIFY(lab_->widget("ROA")->toolTip().contains(QStringLiteral("到达目标")));
        QWidget* notOnTheWay = lab_->widget("ROB");
        // A device off the way either has no widget or has no tooltip.
        QVERIFY(!notOnTheWay || notOnTheWay->toolTip().isEmpty());
        auto* status = lab_->window->findChild<QLabel*>("wayStatus");
        QVERIFY(status && status->isVisible());
        QVERIFY(status->text().contains(QStringLiteral("能 ping 通")));

        // The next ping replaces the way: now it stops where the list denies.
        lab_->shell.store().write("ROA", pw::keys::accessIn("ROAf0"), kDenyHostA);
        // The host console is still open and logged in, so the ping alone is typed; it replaces
        // the earlier way rather than adding to it.
        pw::gui::test::typeInto(*lab_, pw::ConsoleKind::Host, {"ping 10.1.5.2"});
        // Asked after the access list is written, so the reason names the list.
        const QString reason = qs(reasonOf(lab_->shell, "PCA", "10.1.5.2"));
        QVERIFY(reason.contains(QStringLiteral("访问列表")));
        QCOMPARE(overlay.devices(), (std::vector<std::string>{"PCA", "ROA"}));
        QCOMPARE(overlay.stopDevice(), std::string("ROA"));
        QCOMPARE(overlay.stopPort(), std::string("ROAf0"));
        QCOMPARE(overlay.stopMark(), anchorOf(lab_->shell, "ROAf0"));
        QVERIFY(overlay.reasonLabel().isVisible());
        QCOMPARE(overlay.reasonLabel().text(), reason);
        // The reason label lies wholly inside the overlay, never cut at its edge.
        QVERIFY(overlay.rect().contains(overlay.reasonLabel().geometry()));
        QVERIFY(status->text().contains(reason));
        QVERIFY(lab_->widget("ROA")->toolTip().contains(QStringLiteral("在这里停下")));
        // The console says what it always says; the way is the canvas's alone.
        const QString console =
            lab_->window->consoleWindows().window(pw::ConsoleKind::Host).textEdit().toPlainText();
        QVERIFY(console.contains(QStringLiteral("Destination Host Unreachable")));
        // The reason appears on the canvas and status line only, never in the console's output.
        QVERIFY(!console.contains(reason));

        // Esc on the canvas clears it all.
        lab_->window->activateWindow();
        // The canvas receives the key only once the main window is active again, after the console
        // took focus.
        QVERIFY(QTest::qWaitForWindowActive(lab_->window.get()));
        QTest::keyClick(&lab_->window->canvas(), Qt::Key_Escape);
        QVERIFY(!overlay.drawing());
        QVERIFY(overlay.reasonLabel().isHidden());
        QVERIFY(overlay.cables().empty());
        QVERIFY(lab_->widget("ROA")->toolTip().isEmpty());
        QVERIFY(!status->isVisible());
    }

    // Each row changes the lab after a way stopped at ROAf0; "stays" says whether the drawing must
    // survive that change.
    void theWayStaysWhileTheLabTakesIt_data() {
        QTest::addColumn<std::function<void(ClockedLab&)>>("change");
        QTest::addColumn<bool>("stays");
        QTest::newRow("a routing tick")
            << std::function([](ClockedLab& lab) { lab.timers.advanceBy(2000); }) << true;
        QTest::newRow("a command that changes another router")
            << std::function([](ClockedLab& lab) {
                   pw::gui::test::typeAt(lab, "ROB", {"enable", "", "conf t", "hostname RB"});
               })
            << true;
        // Removing the access-group binding removes the very reason the way stopped, so the
        // drawing must go.
        QTest::newRow("a command that unbinds the list") << std::function([](ClockedLab& lab) {
            pw::gui::test::typeAt(lab, "ROA",
                                  {"enable", "", "conf t", "int f0/0", "no ip access-group 1 in"});
        }) << false;
        QTest::newRow("the host's cable taken away") << std::function([](ClockedLab& lab) {
            // A press on the router where the plugged port lies releases the cable.
            QWidget* router = lab.widget("ROA");
            // A plugged port shows no image of its own: its place comes from the model.
            const pw::Control& port =
                lab.shell.canvas().at(lab.shell.canvas().indexOf("ROAf0").value_or(-1));
            // The port's model rectangle is moved into the router widget's own coordinates, which
            // mouseClick expects.
            const QPoint at =
                QRect(port.left, port.top, port.width, port.height).center() - router->pos();
            QTest::mouseClick(router, Qt::LeftButton, {}, at);
            // An empty cable key proves the click released the cable before the overlay is
            // checked.
            QCOMPARE(lab.shell.store().read("ROA", pw::keys::cable("ROAf0")), std::string());
        }) << false;
        QTest::newRow("another lab loaded")
            << std::function([](ClockedLab& lab) { pw::gui::test::loadLab(lab, kRouter1a); })
            << false;
    }
    void theWayStaysWhileTheLabTakesIt() {
        QFETCH(std::function<void(ClockedLab&)>, change);
        QFETCH(bool, stays);
        lab_->shell.store().write("ROA", pw::keys::accessIn("ROAf0"), kDenyHostA);
        pw::gui::test::typeAt(*lab_, "PCA", {"root", "pearl", "ping 10.1.5.2"});
        pw::gui::PathOverlay& overlay = lab_->window->canvas().pathOverlay();
        // Confirms every row starts from the same drawn stop at ROAf0.
        QCOMPARE(overlay.stopPort(), std::string("ROAf0"));
        change(*lab_);
        QCOMPARE(overlay.drawing(), stays);
    }

    void learnedRoutesTakeAWayThatStoppedForWantOfOne() {
        pw::gui::test::typeAt(*lab_, "PCA", {"root", "pearl", "ping 10.1.5.2"});
        pw::gui::PathOverlay& overlay = lab_->window->canvas().pathOverlay();
        QCOMPARE(overlay.stopDevice(), std::string("ROA"));
        QVERIFY(overlay.stopPort().empty());
        QCOMPARE(overlay.reasonLabel().text(), qs(reasonOf(lab_->shell, "PCA", "10.1.5.2")));
        // The tick learns the routes: the drawing would now tell a stop that
        // no longer happens.
        lab_->timers.advanceBy(2000);
        // Learning routes clears the way, since its stop no longer happens.
        QVERIFY(!overlay.drawing());
        pw::gui::test::typeInto(*lab_, pw::ConsoleKind::Host, {"ping 10.1.5.2"});
        QCOMPARE(overlay.devices(), (std::vector<std::string>{"PCA", "ROA", "ROB", "ROC", "PCC"}));
        QVERIFY(overlay.stopDevice().empty());
        // Five devices in a line give four cables, one per neighbouring pair.
        QCOMPARE(overlay.cables().size(), std::size_t{4});
        // Steps are counted from PCA at 1, so ROB is step 3 and PCC step 5.
        QCOMPARE(lab_->widget("ROB")->toolTip(),
                 QStringLiteral("第 3 步：从 ROBs1 进入，从 ROBs0 出去"));
        QCOMPARE(lab_->widget("PCC")->toolTip(), QStringLiteral("第 5 步：到达目标"));
    }

    void theDialogDrawsAPairWithoutTypingAndNeverCoversAConsole() {
        // Opens PCB's host console first, so the dialog has a console it must not cover.
        lab_->shell.doubleClickDevice("PCB");
        QWidget& console = lab_->window->consoleWindows().window(pw::ConsoleKind::Host);
        QVERIFY(QTest::qWaitForWindowActive(&console));
        lab_->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(lab_->window.get()));
        // The menu item's key.
        QTest::keyClick(lab_->window.get(), Qt::Key_F6);
        pw::gui::PathDialog& dialog = lab_->window->pathDialog();
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.frameGeometry().intersects(console.frameGeometry()));
        QCOMPARE(dialog.source().findText("ROC") >= 0, true);
        // ROC is offered as a source but not among the target's choices.
        QCOMPARE(dialog.target().findText("ROC"), -1);

        dialog.source().setCurrentText("PCB");
        // The target is free text, so an address or a name may be typed.
        dialog.target().setEditText("PCC");
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!dialog.isVisible());
        const pw::gui::PathOverlay& overlay = lab_->window->canvas().pathOverlay();
        // The expected devices come from the grading's pingWay, so the overlay must match the
        // grader's way, not a copy kept by the dialog.
        const auto expected =
            pw::grading::pingWay(lab_->shell.store(), *pw::grading::pingSourceNamed("PCB"), "PCC");
        std::vector<std::string> devices;
        for (const auto& step : expected.steps) devices.push_back(step.device);
        QCOMPARE(overlay.devices(), devices);
        QCOMPARE(overlay.drawing(), true);

        // A target that names nothing is said in the dialog; the way stays.
        lab_->window->askForWay();
        // An incomplete address names nothing: the dialog stays open, shows the problem, and
        // leaves the earlier way and its source untouched.
        dialog.target().setEditText("10.1.5");
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.problem().isVisible());
        QVERIFY(dialog.problem().text().contains("10.1.5"));
        QCOMPARE(overlay.devices(), devices);
        QCOMPARE(lab_->window->ways().way()->source.device, std::string("PCB"));
    }

  private:
    std::unique_ptr<ClockedLab> lab_;
};

// The test runner builds the application and runs each private slot; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(WayTest)
#include "way_test.moc"
