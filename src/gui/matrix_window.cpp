/*
 * Shows which devices can ping which, for the devices grading::matrixDevices picks from the lab:
 * one row per sender, one column per target, and each cell marked reached, not reached or no
 * address. refresh turns the text lines of grading::matrixLines into the grid. It takes each
 * cell's state from its source's row line and the reasons from the "SOURCE -> TARGET: reason"
 * lines after them, and it skips the rebuild when the lines have not changed. Choosing a cell
 * shows its reason below the grid and hands the device pair to the DrawPair callback.
 */
#include "matrix_window.hpp"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <map>
#include <sstream>

#include "app/main_shell.hpp"
#include "grading/reach_matrix.hpp"
#include "qt_text.hpp"

namespace pw::gui {

namespace {

const QColor kReachedFill{0xC8, 0xF0, 0xC8};
const QColor kNotReachedFill{0xF4, 0xB8, 0xB8};
const QColor kNoAddressFill{0xE0, 0xE0, 0xE0};
constexpr int kCellWidth = 46;

// Splits on any run of whitespace, so " a  b " gives {"a", "b"}; an empty line gives no words.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

MatrixWindow::MatrixWindow(MainShell& shell, DrawPair drawPair, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell), drawPair_(std::move(drawPair)) {
    setObjectName(QStringLiteral("reachMatrix"));
    setWindowTitle(QStringLiteral("连通矩阵"));

    auto* legend = new QLabel(
        QStringLiteral("行是发出 ping 的设备，列是目标。绿：能 ping 通；红：不通，"
                       "指向格子看原因，选中格子在画布上显示路径；灰：目标没有配置 IP 地址。"),
        this);
    legend->setWordWrap(true);

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("matrix"));
    // Cells are read-only; a double click or Enter activates the cell instead of editing it.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setDefaultSectionSize(kCellWidth);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    empty_ =
        new QLabel(QStringLiteral("画布上还没有主机，也没有配置了管理 IP 地址的交换机。"), this);
    empty_->setObjectName(QStringLiteral("matrixEmpty"));
    empty_->setWordWrap(true);
    empty_->hide();

    reason_ = new QLabel(this);
    reason_->setObjectName(QStringLiteral("matrixReason"));
    reason_->setWordWrap(true);
    reason_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(legend);
    layout->addWidget(grid_, 1);
    layout->addWidget(empty_);
    layout->addWidget(reason_);
    layout->addWidget(close, 0, Qt::AlignRight);

    // A click, or Enter on the cell the arrow keys reached, draws the way; the
    // cell the keys reach tells its reason at once. Focus alone draws nothing:
    // opening the window leaves the way drawn on the canvas as it was.
    connect(grid_, &QTableWidget::cellClicked, this, &MatrixWindow::choose);
    connect(grid_, &QTableWidget::cellActivated, this, &MatrixWindow::choose);
    // The reason shown is the cell's tooltip; moving off the grid clears it.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        const QTableWidgetItem* cell = grid_->item(row, column);
        reason_->setText(cell ? cell->toolTip() : QString());
    });
}

void MatrixWindow::refresh() {
    const ConfigStore& store = shell_.store();
    const std::vector<std::string> devices = grading::matrixDevices(store, shell_.canvas());
    std::vector<std::string> lines = grading::matrixLines(store, devices);
    // A tick that changed nothing leaves the cells, and the pointer's tooltip, alone.
    if (lines == shownLines_ && grid_->rowCount() == static_cast<int>(devices.size()))
        return;
    // After the header and one line per source: "SOURCE -> TARGET: reason".
    std::map<std::pair<std::string, std::string>, std::string> reasons;
    // Reason lines start after the header and one line per device; with 3 devices, the first one
    // is at index 4.
    for (std::size_t i = 1 + devices.size(); i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const auto arrow = line.find(" -> ");
        const auto colon = line.find(": ", arrow);
        // The colon is searched only after the arrow, so a ": " earlier in the line cannot cut the
        // target short; lines with neither marker are skipped.
        if (arrow == std::string::npos || colon == std::string::npos)
            continue;
        // For example, "A -> B: x" stores "x" under the pair {A, B}.
        reasons[{line.substr(0, arrow), line.substr(arrow + 4, colon - arrow - 4)}] =
            line.substr(colon + 2);
    }

    // The current cell is taken before clear so it can be restored on the rebuilt grid.
    const int row = grid_->currentRow();
    const int column = grid_->currentColumn();
    // With signals blocked, clear and setCurrentCell do not fire currentCellChanged; the reason
    // label is set explicitly below.
    const QSignalBlocker quiet(grid_);
    const int n = static_cast<int>(devices.size());
    grid_->clear();
    grid_->setRowCount(n);
    grid_->setColumnCount(n);
    QStringList names;
    for (const auto& device : devices) names.push_back(qs(device));
    grid_->setHorizontalHeaderLabels(names);
    grid_->setVerticalHeaderLabels(names);
    for (int r = 0; r < n; ++r) {
        // Row r's words come from line r + 1, and column c reads word c + 1; word 0 is never read
        // as a state.
        const std::vector<std::string> words = wordsOf(lines[static_cast<std::size_t>(r) + 1]);
        for (int c = 0; c < n; ++c) {
            const std::string& from = devices[static_cast<std::size_t>(r)];
            const std::string& to = devices[static_cast<std::size_t>(c)];
            const std::size_t at = static_cast<std::size_t>(c) + 1;
            // A row line too short for this column, or an empty word, counts as kNoAddress;
            // otherwise the first character is the state.
            const char state = at < words.size() && !words[at].empty() ? words[at][0] : kNoAddress;
            auto* cell = new QTableWidgetItem;
            cell->setData(Qt::UserRole, QChar(QLatin1Char(state)));
            cell->setTextAlignment(Qt::AlignCenter);
            switch (state) {
                case kReached:
                    cell->setText(QStringLiteral("通"));
                    cell->setBackground(kReachedFill);
                    cell->setToolTip(qs(from + " 能 ping 通 " + to));
                    break;
                case kNotReached: {
                    cell->setText(QStringLiteral("不通"));
                    cell->setBackground(kNotReachedFill);
                    const auto reason = reasons.find({from, to});
                    // Without a matching reason line, the tooltip is just the pair and the colon.
                    cell->setToolTip(qs(from + " → " + to + "：") +
                                     (reason == reasons.end() ? QString() : qs(reason->second)));
                    break;
                }
                default:
                    cell->setText(QStringLiteral("—"));
                    cell->setBackground(kNoAddressFill);
                    cell->setToolTip(qs(to + " 没有配置 IP 地址"));
                    break;
            }
            grid_->setItem(r, c, cell);
        }
    }
    // The old cell comes back only if it is still in range: row 4 is dropped once the list shrinks
    // to 3 devices.
    if (row >= 0 && row < n && column >= 0 && column < n)
        grid_->setCurrentCell(row, column);
    grid_->setVisible(n > 0);
    // With no devices, the explanation replaces the grid.
    empty_->setVisible(n == 0);
    if (n == 0 || row < 0 || row >= n || column < 0 || column >= n)
        reason_->clear();
    else
        reason_->setText(grid_->item(row, column)->toolTip());
    // Stored only after a full rebuild, for the comparison at the top of the next refresh.
    shownLines_ = std::move(lines);
}

void MatrixWindow::choose(int row, int column) {
    const QTableWidgetItem* cell = grid_->item(row, column);
    if (!cell)
        return;
    reason_->setText(cell->toolTip());
    // The pair is read back from the header texts, which refresh filled from the device names.
    const QString from = grid_->verticalHeaderItem(row)->text();
    const QString to = grid_->horizontalHeaderItem(column)->text();
    // A null DrawPair is allowed; the cell then only shows its reason.
    if (drawPair_)
        drawPair_(utf8(from), utf8(to));
}

}  // namespace pw::gui
