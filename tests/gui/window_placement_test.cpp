// Windows that do not cover each other: every window opens whole on the
// screen's available area; consoles leave each other, their devices and the
// main window's menus in sight, and open where the user left them; a console
// opens beside a shown IP overview (or moves beside it when the overview opens
// or widens over it); the instruction windows leave the menus and the overview
// in sight. Registered three times: on the two classroom screens (1280 x 1024
// and 1024 x 768) and on a small one the fixed layout overflows.

#include <QMenuBar>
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

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { pw::gui::installProgramFonts(); }

    void init() {
        lab_ = std::make_unique<Lab>();
        lab_->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(lab_->window.get()));
        for (auto item : {pw::MenuItem::AddRouter, pw::MenuItem::AddSwitch, pw::MenuItem::AddHost})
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

    void freePlacesKeepClearOfWhatTheyAvoid_data() {
        QTest::addColumn<QList<QRect>>("avoid");
        QTest::addColumn<QRect>("expected");
        // The size wanted is 483 x 670, taller than the 800 x 600 area: the
        // place keeps the width and fills the height.
        QTest::newRow("nothing to avoid") << QList<QRect>{} << QRect(10, 0, 483, 600);
        QTest::newRow("right of it")
            << QList<QRect>{QRect(1, 2, 181, 504)} << QRect(186, 0, 483, 600);
        QTest::newRow("left of it")
            << QList<QRect>{QRect(600, 2, 181, 504)} << QRect(10, 0, 483, 600);
        QTest::newRow("narrower") << QList<QRect>{QRect(100, 2, 400, 504)}
                                  << QRect(504, 0, 296, 600);
        QTest::newRow("shorter below a bar")
            << QList<QRect>{QRect(0, 50, 800, 20)} << QRect(10, 74, 483, 526);
        QTest::newRow("between two") << QList<QRect>{QRect(0, 0, 100, 600), QRect(700, 0, 100, 600)}
                                     << QRect(104, 0, 483, 600);
        QTest::newRow("no room") << QList<QRect>{QRect(200, 2, 500, 504)} << QRect();
    }
    void freePlacesKeepClearOfWhatTheyAvoid() {
        QFETCH(QList<QRect>, avoid);
        QFETCH(QRect, expected);
        const QRect area(0, 0, 800, 600);
        const std::vector<QRect> rects(avoid.begin(), avoid.end());
        const auto place = pw::gui::firstFreePlace(QSize(483, 670), QPoint(10, 20), area,
                                                   {{rects, QSize(240, 160)}}, 4);
        QCOMPARE(place.value_or(QRect()), expected);
        if (!place)
            return;
        QVERIFY(area.contains(*place));
        for (const QRect& r : rects) QVERIFY(!place->intersects(r.adjusted(-4, -4, 4, 4)));
    }

    void aFreePlaceComesFromTheFirstTryWithRoom() {
        const QRect area(0, 0, 800, 600);
        const QRect canvas(100, 100, 600, 400);
        const QRect device(150, 150, 200, 40);
        // The canvas leaves no room for a roomy window; clear of the device
        // alone there is, nearer below the device than larger beside it.
        const auto place = pw::gui::firstFreePlace(
            QSize(300, 500), QPoint(0, 0), area,
            {{{canvas, device}, QSize(300, 400)}, {{device}, QSize(200, 100)}}, 4);
        QCOMPARE(place.value_or(QRect()), QRect(0, 194, 300, 406));
        QVERIFY(place->intersects(canvas));
        // No try with room: nothing.
        QVERIFY(!pw::gui::firstFreePlace(QSize(300, 500), QPoint(0, 0), area,
                                         {{{area}, QSize(10, 10)}}, 4));
    }

    void consolesOpenBesideAShownOverview() {
        lab_->shell.choose(pw::MenuItem::IpOverview);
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

    // The consoles a student works in side by side, with the devices they
    // belong to and the menus still in sight.
    void consolesLeaveEachOtherTheirDevicesAndTheMenusInSight_data() {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QSize>("screen");  // the least screen with room for them all
        QTest::newRow("router and host") << QStringList{"ROA", "PCA"} << QSize(800, 600);
        QTest::newRow("host and router") << QStringList{"PCA", "ROA"} << QSize(800, 600);
        QTest::newRow("all three") << QStringList{"ROA", "SWA", "PCA"} << QSize(1280, 1024);
    }
    void consolesLeaveEachOtherTheirDevicesAndTheMenusInSight() {
        QFETCH(QStringList, devices);
        QFETCH(QSize, screen);
        if (available(*lab_->window).width() < screen.width() ||
            available(*lab_->window).height() < screen.height())
            QSKIP("the screen has no room for that many consoles side by side");
        QList<QWidget*> consoles;
        for (const QString& device : devices) {
            lab_->shell.doubleClickDevice(device.toStdString());
            const ConsoleKind kind = device.startsWith("RO")   ? ConsoleKind::Router
                                     : device.startsWith("SW") ? ConsoleKind::Switch
                                                               : ConsoleKind::Host;
            consoles << &lab_->window->consoleWindows().window(kind);
        }
        const QRect menus = pw::gui::screenRect(*lab_->window->menuBar());
        for (int i = 0; i < consoles.size(); ++i) {
            QWidget& console = *consoles[i];
            const QRect frame = console.frameGeometry();
            const QString what = devices[i] + " at " + describe(frame);
            QVERIFY2(console.isVisible(), qPrintable(what));
            QVERIFY2(available(console).contains(frame), qPrintable(what));
            QVERIFY2(!frame.intersects(menus), qPrintable(what + " over the menus"));
            for (int j = 0; j < consoles.size(); ++j) {
                const QRect device = lab_->window->canvas().deviceArea(devices[j].toStdString());
                QVERIFY2(!device.isEmpty(), qPrintable(devices[j]));
                QVERIFY2(!frame.intersects(device),
                         qPrintable(what + " over " + devices[j] + " at " + describe(device)));
                if (j != i)
                    QVERIFY2(!frame.intersects(consoles[j]->frameGeometry()),
                             qPrintable(what + " over the console of " + devices[j]));
            }
            // Never so small that a console is no use.
            QVERIFY2(frame.width() >= 240 && frame.height() >= 160, qPrintable(what));
        }
    }

    void aConsoleOpensWhereTheUserLeftItUnlessThatHidesItsDevice() {
        lab_->shell.doubleClickDevice("ROA");
        auto& console = lab_->window->consoleWindows().window(ConsoleKind::Router);
        const QRect area = available(console);
        // The bottom-right corner: clear of router A and the menus.
        const QPoint corner =
            area.bottomRight() -
            QPoint(console.frameGeometry().width(), console.frameGeometry().height()) +
            QPoint(1, 1);
        console.move(corner);
        QVERIFY(console.close());
        lab_->shell.doubleClickDevice("ROA");
        QVERIFY(console.isVisible());
        QCOMPARE(console.frameGeometry().topLeft(), corner);

        // Left over its device and the menus, it opens clear of them again.
        const QRect device = lab_->window->canvas().deviceArea("ROA");
        console.move(device.topLeft() - QPoint(10, 60));
        QVERIFY(console.close());
        lab_->shell.doubleClickDevice("ROA");
        QVERIFY(console.isVisible());
        QVERIFY2(!console.frameGeometry().intersects(device),
                 qPrintable(describe(console.frameGeometry())));
        QVERIFY(!console.frameGeometry().intersects(pw::gui::screenRect(*lab_->window->menuBar())));
    }

    void instructionWindowsLeaveTheMenusAndTheOverviewInSight() {
        lab_->shell.choose(pw::MenuItem::IpOverview);
        const QRect overview = lab_->window->overviewWindow().frameGeometry();
        const QRect menus = pw::gui::screenRect(*lab_->window->menuBar());
        const struct {
            pw::MenuItem item;
            pw::InstructionWindow which;
            QSize size;
        } windows[] = {
            {pw::MenuItem::Commands, pw::InstructionWindow::Commands, {565, 709}},
            {pw::MenuItem::Exercises, pw::InstructionWindow::Exercises, {570, 607}},
            {pw::MenuItem::UsageNotes, pw::InstructionWindow::Usage, {445, 432}},
        };
        for (const auto& w : windows) {
            lab_->shell.choose(w.item);
            QWidget& view = lab_->window->instructionWindow(w.which);
            QVERIFY(view.isVisible());
            // The frame the window got on showing is allowed for.
            QCoreApplication::processEvents();
            const QRect frame = view.frameGeometry();
            const QRect area = available(view);
            const QString what = view.objectName() + " at " + describe(frame);
            QVERIFY2(area.contains(frame), qPrintable(what));
            QVERIFY2(!frame.intersects(menus), qPrintable(what + " over " + describe(menus)));
            // Its size and clear of the overview, where the screen below the
            // menus and beside the overview has room for it.
            const bool roomy = area.bottom() - menus.bottom() - 4 >= w.size.height() &&
                               area.right() - overview.right() - 4 >= w.size.width();
            if (roomy) {
                QCOMPARE(frame.size(), w.size);
                QVERIFY2(!frame.intersects(overview), qPrintable(what));
            } else {
                QCOMPARE(frame.width(), std::min(w.size.width(), area.width()));
            }
        }
    }

    void anInstructionWindowMovesOffTheOverviewOpeningAfterIt() {
        // The command list's own place reaches over the overview's.
        lab_->shell.choose(pw::MenuItem::Commands);
        QWidget& commands = lab_->window->instructionWindow(pw::InstructionWindow::Commands);
        QVERIFY(commands.isVisible());
        QCoreApplication::processEvents();
        lab_->shell.choose(pw::MenuItem::IpOverview);
        QCoreApplication::processEvents();
        const QRect overview = lab_->window->overviewWindow().frameGeometry();
        const QRect menus = pw::gui::screenRect(*lab_->window->menuBar());
        const QRect frame = commands.frameGeometry();
        const QRect area = available(commands);
        QVERIFY2(area.contains(frame), qPrintable(describe(frame)));
        // Where the screen beside the overview and below the menus has room.
        if (area.bottom() - menus.bottom() - 4 >= frame.height() &&
            area.right() - overview.right() - 4 >= frame.width())
            QVERIFY2(!frame.intersects(overview),
                     qPrintable(describe(frame) + " over " + describe(overview)));
    }

    // Every caption shows whole beside the title bar's buttons, however long
    // it becomes: a console's full-line notice, the path of a loaded lab.
    void captionsAreNeverCut() {
        lab_->shell.choose(pw::MenuItem::Commands);
        for (const char* device : kDevices) lab_->shell.doubleClickDevice(device);
        // The frame the windows got on showing is allowed for.
        QCoreApplication::processEvents();
        const QString notice = QString::fromUtf8("【这一行已达 128 KB 上限，多出的字符没有输入】");
        QList<QPair<QWidget*, QString>> captions{
            {lab_->window.get(), "/home/student/Documents/pathwick-labs/第三次实验/router1a"},
            {&lab_->window->instructionWindow(pw::InstructionWindow::Commands), QString()}};
        for (std::size_t i = 0; i < std::size(kKinds); ++i)
            captions.append({&lab_->window->consoleWindows().window(kKinds[i]),
                             notice + kDevices[i] + QString::fromUtf8("  开始工作 ")});
        for (const auto& [window, caption] : captions) {
            if (!caption.isEmpty())
                window->setWindowTitle(caption);
            // The caption's text, and room for an icon and three boxes beside it.
            const int needed =
                QFontMetrics(window->font()).horizontalAdvance(window->windowTitle()) + 96;
            const QRect frame = window->frameGeometry();
            const QString what = window->objectName() + " at " + describe(frame);
            QVERIFY2(frame.width() >= std::min(needed, available(*window).width()),
                     qPrintable(what + QStringLiteral(" needs %1").arg(needed)));
            QVERIFY2(available(*window).contains(frame), qPrintable(what));
        }
    }

    void theOverviewOpeningOrWideningMovesConsolesOffIt() {
        lab_->shell.doubleClickDevice("ROA");
        auto& console = lab_->window->consoleWindows().window(ConsoleKind::Router);
        // Where the user might have left it: over the overview's place. The
        // overview is made as it first opens, after the console.
        console.move(0, 0);
        lab_->shell.choose(pw::MenuItem::IpOverview);
        auto& overview = lab_->window->overviewWindow();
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
        lab_->shell.choose(pw::MenuItem::IpOverview);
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
        // The fixed place and height stay, but for a screen where the fixed
        // place would cover the main window's menus; the width only grows.
        const QRect menus = pw::gui::screenRect(*lab_->window->menuBar());
        if (QRect(QPoint(1, 2), overview.frameGeometry().size()).intersects(menus))
            QVERIFY(!overview.frameGeometry().intersects(menus));
        else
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
        for (auto item : {pw::MenuItem::IpOverview, pw::MenuItem::Homework, pw::MenuItem::Commands,
                          pw::MenuItem::Exercises, pw::MenuItem::UsageNotes})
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
