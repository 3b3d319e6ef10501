// Cabling in the main window as the user does it, through the window's own
// mouse routing, checked on what the screen shows.

#include <QScreen>
#include <QWindow>
#include <cmath>
#include <vector>

#include "font_substitutions.hpp"
#include "gui_lab.hpp"

using pw::gui::test::Lab;

namespace {

// Only this exact colour counts as cable: the checks compare pixels for equality, with no
// tolerance.
const QRgb kRed = qRgb(255, 0, 0);

struct Segment {
    QPoint from;
    QPoint to;
};

// Projects p onto the segment and clamps t to [0, 1], so a point beyond an end is measured to that
// end; a zero-length segment measures to from. Example: from (0,0) to (10,0) and p = (15,3): t =
// 1.5, clamped to 1, distance hypot(5,3), about 5.83.
double distance(QPoint p, const Segment& s) {
    const double dx = s.to.x() - s.from.x();
    const double dy = s.to.y() - s.from.y();
    const double length2 = dx * dx + dy * dy;
    double t = length2 == 0 ? 0 : ((p.x() - s.from.x()) * dx + (p.y() - s.from.y()) * dy) / length2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x() - (s.from.x() + t * dx), p.y() - (s.from.y() + t * dy));
}

// Looks at the 3×3 block around p, skipping pixels outside the image, so a one-pixel rounding
// offset still finds the line.
bool redNear(const QImage& image, QPoint p) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (image.rect().contains(q) && image.pixel(q) == kRed)
                return true;
        }
    }
    return false;
}

}  // namespace

class CablesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { pw::gui::installProgramFonts(); }

    // Each test gets a new Lab whose devices are added in this order; anchor, clickOn and the
    // expected drag position rely on where they land.
    void init() {
        lab_ = std::make_unique<Lab>();
        lab_->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(lab_->window.get()));
        lab_->shell.choose(pw::MenuItem::AddRouter);  // ROA
        lab_->shell.choose(pw::MenuItem::AddSwitch);  // SWA
        lab_->shell.choose(pw::MenuItem::AddHost);    // PCA
        lab_->shell.canvas().setVisible(pw::Canvas::kTitleLabel, false);
        // Let the start-up redraw pass so the tests see only their own.
        QTest::qWait(80);
    }
    void cleanup() { lab_.reset(); }

    // Clicking a port hides its image, but the link is drawn only on the redraw tick, so links()
    // is still empty here and QTRY_VERIFY polls until the line appears.
    void twoPortClicksPaintOneRedLineAfterTheRedraw() {
        const Segment line{anchor("ROAf0"), anchor("SWAf1")};
        clickOn("ROAf0");
        QVERIFY(!lab_->shown("ROAf0"));
        clickOn("SWAf1");
        QVERIFY(!lab_->shown("SWAf1"));
        // Only the redraw's drawline decides what is drawn.
        QVERIFY(lab_->shell.links().empty());

        QTRY_VERIFY(redAlong(screen(), line));
        QCOMPARE(lab_->shell.links().size(), std::size_t(1));
        // Every red pixel on the canvas must lie within 2.5 px of this one segment.
        expectOnlyLines(screen(), {line});
    }

    void aRepaintKeepsTheLines() {
        const Segment line{anchor("ROAf0"), anchor("SWAf1")};
        cable("ROAf0", "SWAf1");
        QTRY_VERIFY(redAlong(screen(), line));
        // Invalidate and repaint now, before the redraw tick draws the Links again.
        lab_->shell.canvasRedraw();
        lab_->window->repaint();
        // A plain QVERIFY: the line must already be back right after the repaint, without waiting
        // for a tick.
        QVERIFY(redAlong(screen(), line));
    }

    void aHostIconCoversTheEndOfItsLine() {
        const QWidget* host = lab_->widget("PCA");
        // The host icon's centre, where the line ends.
        const QPoint centre = host->pos() + QPoint(16, 16);
        const Segment line{anchor("SWAf2"), centre};
        clickOn("SWAf2");
        clickOn("PCA");
        // Only the first 80% of the line must be red, since the icon covers its end near the
        // centre.
        QTRY_VERIFY(redAlong(screen(), line, 0.8));
        const QImage shot = screen();
        // Neither the centre nor a point above it on the icon may show red.
        QVERIFY(!redNear(shot, centre));
        QVERIFY(!redNear(shot, host->pos() + QPoint(16, 8)));
        expectOnlyLines(shot, {line});
    }

    void pressingACabledSpotRemovesTheLineAfterTheRedraw() {
        const QPoint spot = lab_->widget("ROAf0")->geometry().center();
        const Segment line{anchor("ROAf0"), anchor("SWAf1")};
        cable("ROAf0", "SWAf1");
        QTRY_VERIFY(redAlong(screen(), line));

        // The press goes through the lines' layer to the router picture beneath.
        pressAndRelease(spot);
        // Removing the cable shows both port images again.
        QVERIFY(lab_->shown("ROAf0"));
        QVERIFY(lab_->shown("SWAf1"));
        QTRY_VERIFY(lab_->shell.links().empty());
        expectOnlyLines(screen(), {});
    }

    void aDraggedDeviceTakesItsLineAlongOnceReleased() {
        const Segment before{anchor("ROAf0"), anchor("SWAf1")};
        cable("ROAf0", "SWAf1");
        QTRY_VERIFY(redAlong(screen(), before));

        QWidget* sw = lab_->widget("SWA");
        const QPoint grip = sw->pos() + QPoint(20, 5);  // in no port's spot
        QWindow* window = lab_->window->windowHandle();
        // Press, move and release go to the window handle, so the window's own mouse routing
        // decides who gets the drag.
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow(grip));
        QTest::mouseMove(window, inWindow(grip + QPoint(60, 200)));
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(grip + QPoint(60, 200)));
        // SWA starts at (328, 45) and moves by the same (60, 200) as the mouse.
        QCOMPARE(sw->pos(), QPoint(328 + 60, 45 + 200));

        // Only the switch's end moves; the router's end stays where it was.
        const Segment after{before.from, before.to + QPoint(60, 200)};
        QTRY_VERIFY(redAlong(screen(), after));
        expectOnlyLines(screen(), {after});
    }

    // The aux port's click leaves no pending port and its image stays shown, unlike a cable port.
    void theAuxPortTakesNoClick() {
        clickOn("ROAaux");
        QVERIFY(lab_->shell.state().gesture.pendingPort.empty());
        QVERIFY(lab_->shown("ROAaux"));
    }

  private:
    // Where a line ends on a free port: the middle of its socket.
    QPoint anchor(const char* port) {
        const QWidget* image = lab_->widget(port);
        // A 37-pixel-wide port image anchors at (18, 6) from its top-left corner, any other at
        // (10, 7).
        return image->pos() + (image->width() == 37 ? QPoint(18, 6) : QPoint(10, 7));
    }

    // QTest events and the grabbed window use window coordinates, while widget positions are
    // canvas ones.
    QPoint inWindow(QPoint onCanvas) {
        return lab_->window->canvas().mapTo(lab_->window.get(), onCanvas);
    }

    void pressAndRelease(QPoint onCanvas) {
        QWindow* window = lab_->window->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow(onCanvas));
        // QTest spaces a release and the next press so that they make no double-click.
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(onCanvas));
    }

    void clickOn(const char* image) { pressAndRelease(lab_->widget(image)->geometry().center()); }

    void cable(const char* first, const char* second) {
        clickOn(first);
        clickOn(second);
    }

    // The canvas as it is on the screen now.
    QImage screen() {
        const QWidget& canvas = lab_->window->canvas();
        // The grab is what the screen shows; cropping it to the canvas's rectangle makes image
        // coordinates equal canvas coordinates, so segments built from widget positions index it
        // directly.
        const QPixmap whole = lab_->window->screen()->grabWindow(lab_->window->winId());
        return whole.toImage().copy(QRect(inWindow(QPoint(0, 0)), canvas.size()));
    }

    // Red all along the segment, up to `share` of its length.
    static bool redAlong(const QImage& image, const Segment& s, double share = 1.0) {
        // 21 evenly spaced samples from t = 0 to t = share, each rounded to a pixel; for (0,0) to
        // (100,0) with share 0.8 they run x = 0, 4, …, 80.
        for (int step = 0; step <= 20; ++step) {
            const double t = share * step / 20.0;
            const QPoint p(qRound(s.from.x() + t * (s.to.x() - s.from.x())),
                           qRound(s.from.y() + t * (s.to.y() - s.from.y())));
            if (!redNear(image, p))
                return false;
        }
        return true;
    }

    static void expectOnlyLines(const QImage& image, const std::vector<Segment>& lines) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != kRed)
                    continue;
                bool onALine = false;
                // A pixel near any of the given lines passes; with an empty list any red pixel
                // fails.
                for (const auto& line : lines) onALine = onALine || distance({x, y}, line) <= 2.5;
                QVERIFY2(onALine, qPrintable(QString("red at %1,%2").arg(x).arg(y)));
            }
        }
    }

    std::unique_ptr<Lab> lab_;
};

QTEST_MAIN(CablesTest)
#include "cables_test.moc"
