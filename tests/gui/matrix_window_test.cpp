// The reachability matrix window: its cells are those of `print matrix`, a
// red cell tells why and draws its way, and the window follows the routing
// tick while it is shown.

#include <QLabel>
#include <QTableWidget>
#include <sstream>

#include "font_substitutions.hpp"
#include "grading/reach_matrix.hpp"
#include "gui_lab.hpp"
#include "matrix_window.hpp"
#include "path_overlay.hpp"
#include "qt_text.hpp"
#include "store/key_schema.hpp"
#include "way_keeper.hpp"

using pw::gui::qs;
using pw::gui::test::ClockedLab;

namespace {

// PATHWICK_SOURCE_DIR is a string macro joined to the literal at compile time.
const QString kLabs = QStringLiteral(PATHWICK_SOURCE_DIR "/labs");

// Compares every cell of the window with the lines of `print matrix`.
void compareWithPrintMatrix(pw::MainShell& shell, QTableWidget& grid) {
    // Both views are built from the same device order, which also orders the grid's rows and
    // columns.
    const auto devices = pw::grading::matrixDevices(shell.store(), shell.canvas());
    const auto lines = pw::grading::matrixLines(shell.store(), devices);
    const int n = static_cast<int>(devices.size());
    QCOMPARE(grid.rowCount(), n);
    QCOMPARE(grid.columnCount(), n);
    for (int r = 0; r < n; ++r) {
        QCOMPARE(grid.verticalHeaderItem(r)->text(), qs(devices[std::size_t(r)]));
        QCOMPARE(grid.horizontalHeaderItem(r)->text(), qs(devices[std::size_t(r)]));
        std::istringstream row(lines[std::size_t(r) + 1]);
        std::string word;
        row >> word;
        QCOMPARE(word, devices[std::size_t(r)]);
        for (int c = 0; c < n; ++c) {
            row >> word;
            const QTableWidgetItem* cell = grid.item(r, c);
            QVERIFY(cell);
            // The cell keeps its state character in UserRole, and it must equal the first
            // character of the matching word, such as Y, N or -.
            QCOMPARE(cell->data(Qt::UserRole).toChar(), QChar(QLatin1Char(word[0])));
            // For a stopped pair, each line starting with "source -> target: " must end the cell's
            // tooltip, and at least one such line must exist.
            if (word == "N") {
                const std::string prefix =
                    devices[std::size_t(r)] + " -> " + devices[std::size_t(c)] + ": ";
                bool found = false;
                for (const auto& line : lines) {
                    // rfind at position 0 tests whether the line starts with the prefix.
                    if (line.rfind(prefix, 0) == 0) {
                        QVERIFY(cell->toolTip().endsWith(qs(line.substr(prefix.size()))));
                        found = true;
                    }
                }
                QVERIFY2(found, prefix.c_str());
            }
        }
    }
}

}  // namespace

class MatrixWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { pw::gui::installProgramFonts(); }

    void init() {
        lab_ = std::make_unique<ClockedLab>();
        lab_->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(lab_->window.get()));
        pw::gui::test::loadLab(*lab_, kLabs + "/route3b");
        // Host A's network may not reach host C's: a red cell with a reason.
        lab_->shell.store().write("ROC", pw::keys::accessIn("ROCs1"),
                                  "1@deny 10.1.1.0 0.0.0.255|permit any|");
        // Advancing the clock lets a routing tick run, so the matrix reflects the loaded lab and
        // the new list.
        lab_->timers.advanceBy(2000);
    }
    void cleanup() { lab_.reset(); }

    void theCellsAreThoseOfPrintMatrix() {
        // showWay returns false for this pair, yet a way with source PCB is kept, as the check
        // after the matrix opens shows.
        QVERIFY(!lab_->window->showWay("PCB", "PCC"));
        lab_->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(lab_->window.get()));
        // F8 is the check menu's key for the matrix.
        QTest::keyClick(lab_->window.get(), Qt::Key_F8);
        pw::gui::MatrixWindow& window = lab_->window->matrixWindow();
        QVERIFY(window.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Opening it, and the keyboard focus its grid takes, draw no other way.
        QCOMPARE(lab_->window->ways().way()->source.device, std::string("PCB"));
        QTableWidget& grid = window.grid();
        QVERIFY(grid.rowCount() >= 3);
        // Row and column headers, states and reasons must all match the text form.
        compareWithPrintMatrix(lab_->shell, grid);
        int reached = 0;
        int stopped = 0;
        for (int r = 0; r < grid.rowCount(); ++r) {
            for (int c = 0; c < grid.columnCount(); ++c) {
                const QChar state = grid.item(r, c)->data(Qt::UserRole).toChar();
                reached += state == QLatin1Char('Y');
                stopped += state == QLatin1Char('N');
            }
        }
        // The access list stops some pairs but not all, so both kinds of cell must appear.
        QVERIFY(reached > 0);
        QVERIFY(stopped > 0);
    }

    void aRedCellToldAndDrawnAtAClick() {
        lab_->window->showMatrix();
        pw::gui::MatrixWindow& window = lab_->window->matrixWindow();
        QTableWidget& grid = window.grid();
        const auto devices = pw::grading::matrixDevices(lab_->shell.store(), lab_->shell.canvas());
        // Positions in the device order are the grid's row and column indexes.
        const int pca = int(std::find(devices.begin(), devices.end(), "PCA") - devices.begin());
        const int pcc = int(std::find(devices.begin(), devices.end(), "PCC") - devices.begin());
        QTableWidgetItem* cell = grid.item(pca, pcc);
        QCOMPARE(cell->data(Qt::UserRole).toChar(), QLatin1Char('N'));
        // The reason in the tooltip mentions the access list.
        QVERIFY(cell->toolTip().contains(QStringLiteral("访问列表")));

        // The click is sent to the viewport at the cell's centre, in viewport coordinates.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(cell).center());
        // The click copies the tooltip into the reason label, draws the way from PCA to PCC, and
        // stops the overlay at ROC's s1 port, where the list was bound.
        QCOMPARE(window.reason().text(), cell->toolTip());
        const auto& way = lab_->window->ways().way();
        QVERIFY(way.has_value());
        QCOMPARE(way->source.device, std::string("PCA"));
        QCOMPARE(way->target, std::string("PCC"));
        const pw::gui::PathOverlay& overlay = lab_->window->canvas().pathOverlay();
        QCOMPARE(overlay.stopDevice(), std::string("ROC"));
        QCOMPARE(overlay.stopPort(), std::string("ROCs1"));
    }

    void theWindowFollowsTheRoutingTick() {
        lab_->window->showMatrix();
        pw::gui::MatrixWindow& window = lab_->window->matrixWindow();
        // Host B loses its address: its column greys at the next tick, not before.
        lab_->shell.store().deleteKey("PCB", pw::keys::address("PCB"));
        const auto devices = pw::grading::matrixDevices(lab_->shell.store(), lab_->shell.canvas());
        const int pcb = int(std::find(devices.begin(), devices.end(), "PCB") - devices.begin());
        // Row 0 still reads Y in PCB's column right after the change, so the window does not
        // follow the store directly.
        QCOMPARE(window.grid().item(0, pcb)->data(Qt::UserRole).toChar(), QLatin1Char('Y'));
        lab_->timers.advanceBy(2000);
        // After the tick the cell reads '-' and the whole grid matches the text form again.
        QCOMPARE(window.grid().item(0, pcb)->data(Qt::UserRole).toChar(), QLatin1Char('-'));
        compareWithPrintMatrix(lab_->shell, window.grid());
    }

  private:
    std::unique_ptr<ClockedLab> lab_;
};

QTEST_MAIN(MatrixWindowTest)
#include "matrix_window_test.moc"
