// Windows that do not cover each other: every window opens whole on the
// screen's available area, and a console opens beside a shown IP overview
// (or moves beside it when the overview opens or widens over it). Registered
// twice: on a classroom screen and on a small one the fixed layout overflows.

#include <QPlainTextEdit>

#include "console_windows.hpp"
#include "font_substitutions.hpp"
#include "gui_lab.hpp"
#include "homework_window.hpp"
#include "instruction_window.hpp"
#include "overview_window.hpp"
#include "window_placement.hpp"

using pw::ConsoleKind;
using pw::gui::test::Lab;

namespace {

const ConsoleKind kKinds[] = {ConsoleKind::Router, ConsoleKind::Switch, ConsoleKind::Host};
const char* const kDevices[] = {"ROA", "SWA", "PCA"};

QRect available(const QWidget& w) {
    return pw::gui::availableArea(w);
}

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { pw::gui::installFontSubstitutions(); }

    void init() {
        lab_ = std::make_unique<Lab>();
        lab_->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(lab_->window.get()));
        for (auto item : {pw::MenuItem::N8, pw::MenuItem::N9, pw::MenuItem::PC1})
            lab_->shell.choose(item);
    }
    void cleanup() { lab_.reset(); }

    void fittingPlacesNeverLeaveTheArea_data() {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QRect>("expected");
        const QRect area(0, 0, 800, 600);
        QTest::newRow("inside stays") << QRect(10, 20, 300, 200) << QRect(10, 20, 300, 200);
        QTest::newRow("below moves up") << QRect(10, 500, 300, 200) << QRect(10, 400, 300, 200);
        QTest::newRow("right moves left") << QRect(700, 0, 300, 200) << QRect(500, 0, 300, 200);
        QTest::newRow("above and left") << QRect(-50, -9, 300, 200) << QRect(0, 0, 300, 200);
        QTest::newRow("too tall shrinks") << QRect(154, 10, 565, 709) << QRect(154, 0, 565, 600);
        QTest::newRow("too large") << QRect(5, 5, 900, 900) << area;
    }
    void fittingPlacesNeverLeaveTheArea() {
        QFETCH(QRect, outer);
        QFETCH(QRect, expected);
        QCOMPARE(pw::gui::fittedInto(outer, QRect(0, 0, 800, 600)), expected);
    }

    void besideGoesRightElseLeftElseNarrower_data() {
        QTest::addColumn<QRect>("avoid");
        QTest::addColumn<QRect>("expected");
        // Taller than the area: the console keeps its width and fills the height.
        QTest::newRow("right") << QRect(1, 2, 181, 504) << QRect(186, 0, 483, 600);
        QTest::newRow("left") << QRect(600, 2, 181, 504) << QRect(113, 0, 483, 600);
        QTest::newRow("narrower right") << QRect(100, 2, 400, 504) << QRect(504, 0, 296, 600);
        QTest::newRow("no room") << QRect(200, 2, 500, 504) << QRect();
    }
    void besideGoesRightElseLeftElseNarrower() {
        QFETCH(QRect, avoid);
        QFETCH(QRect, expected);
        const auto place = pw::gui::besideOf(QSize(483, 670), avoid, QRect(0, 0, 800, 600), 4, 240);
        QCOMPARE(place.value_or(QRect()), expected);
        if (place)
            QVERIFY(!place->intersects(avoid));
    }

    void consolesOpenBesideAShownOverview() {
        lab_->shell.choose(pw::MenuItem::N12);
        auto& overview = lab_->window->overviewWindow();
        QVERIFY(overview.isVisible());
        for (std::size_t i = 0; i < std::size(kKinds); ++i) {
            lab_->shell.doubleClickDevice(kDevices[i]);
            auto& console = lab_->window->consoleWindows().window(kKinds[i]);
            QVERIFY(console.isVisible());
            QVERIFY2(!console.frameGeometry().intersects(overview.frameGeometry()), kDevices[i]);
            QVERIFY2(available(console).contains(console.frameGeometry()), kDevices[i]);
        }
    }

    void theOverviewOpeningOrWideningMovesConsolesOffIt() {
        lab_->shell.doubleClickDevice("ROA");
        auto& console = lab_->window->consoleWindows().window(ConsoleKind::Router);
        auto& overview = lab_->window->overviewWindow();
        // Where the user might have left it: over the overview's place.
        console.move(0, 0);
        lab_->shell.choose(pw::MenuItem::N12);
        QVERIFY(overview.isVisible());
        QVERIFY(!console.frameGeometry().intersects(overview.frameGeometry()));

        // A long address widens the overview; the console moves on.
        lab_->shell.store().write("ROA", "ROAf0 ip", "192.168.100.100 255.255.255.0");
        lab_->shell.store().write("ROA", "ROAf1 ip", "192.168.200.200 255.255.255.252");
        lab_->shell.refreshOverviewIfShown();
        QVERIFY(!console.frameGeometry().intersects(overview.frameGeometry()));
        QVERIFY(available(console).contains(console.frameGeometry()));
    }

    void theOverviewShowsEachAddressOnOneLineInDarkText() {
        lab_->shell.store().write("ROA", "ROAf0 ip", "192.168.100.100 255.255.255.0");
        lab_->shell.store().write("PCA", "PCA ip", "10.65.1.1 255.255.0.0");
        lab_->shell.choose(pw::MenuItem::N12);
        auto& overview = lab_->window->overviewWindow();
        QPlainTextEdit& box = overview.textBox();
        QCOMPARE(box.lineWrapMode(), QPlainTextEdit::NoWrap);
        const QFontMetrics metrics(box.font());
        int widest = 0;
        for (const QString& line : box.toPlainText().split('\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        const bool roomy = available(overview).width() >= 400;
        if (roomy) {
            QVERIFY2(box.viewport()->width() >= widest,
                     qPrintable(QString("%1 < %2").arg(box.viewport()->width()).arg(widest)));
            // The caption too has room beside the title-bar buttons.
            QVERIFY(overview.width() >=
                    QFontMetrics(overview.font()).horizontalAdvance(overview.windowTitle()));
        }
        // The fixed place and height stay; the width only grows.
        QCOMPARE(overview.frameGeometry().topLeft(), QPoint(1, 2));
        QVERIFY(overview.frameGeometry().width() >= 181);
        QVERIFY(available(overview).contains(overview.frameGeometry()));
        // Disabled, yet dark text on white.
        const QPalette palette = box.palette();
        QVERIFY(palette.color(QPalette::Disabled, QPalette::Text).lightness() < 64);
        QVERIFY(palette.color(QPalette::Disabled, QPalette::Base).lightness() > 200);
    }

    void everyWindowOpensWholeOnTheAvailableArea() {
        // The homework window shows only received homework.
        QFile homework(lab_->file("sim.txt"));
        QVERIFY(homework.open(QIODevice::WriteOnly));
        homework.write("homework\r\n");
        homework.close();
        for (auto item : {pw::MenuItem::N12, pw::MenuItem::N14, pw::MenuItem::N19,
                          pw::MenuItem::N11, pw::MenuItem::N17})
            lab_->shell.choose(item);
        for (const char* device : kDevices) lab_->shell.doubleClickDevice(device);
        QList<QWidget*> windows{lab_->window.get(), &lab_->window->overviewWindow(),
                                &lab_->window->homeworkWindow()};
        for (auto which : {pw::InstructionWindow::Commands, pw::InstructionWindow::Exercises,
                           pw::InstructionWindow::Usage})
            windows << &lab_->window->instructionWindow(which);
        for (ConsoleKind kind : kKinds) windows << &lab_->window->consoleWindows().window(kind);
        QTest::qWait(50);
        for (QWidget* w : windows) {
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
            const QRect frame = w->frameGeometry();
            QVERIFY2(available(*w).contains(frame), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                                                   .arg(w->objectName())
                                                                   .arg(frame.x())
                                                                   .arg(frame.y())
                                                                   .arg(frame.width())
                                                                   .arg(frame.height())));
        }
    }

  private:
    std::unique_ptr<Lab> lab_;
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
