#pragma once
// "连通矩阵": whether each host (and each switch with a management address)
// can ping each other, as `print matrix` computes it, one coloured cell per
// pair: reached, not reached, or a target without an address. A red cell
// tells its reason on hover and when chosen; choosing a cell (a click, or the
// arrow keys) also draws that pair's way on the canvas. While shown, the
// window follows every routing tick.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QTableWidget;

namespace pw {
class MainShell;
}

namespace pw::gui {

class MatrixWindow : public QWidget {
    Q_OBJECT

  public:
    // The cell's state, kept in its Qt::UserRole as `print matrix` writes it.
    static constexpr char kReached = 'Y';
    static constexpr char kNotReached = 'N';
    static constexpr char kNoAddress = '-';

    using DrawPair = std::function<void(const std::string& from, const std::string& to)>;
    MatrixWindow(MainShell& shell, DrawPair drawPair, QWidget* parent = nullptr);

    // Computes the matrix again from the lab as it is now.
    void refresh();

    QTableWidget& grid() { return *grid_; }
    QLabel& reason() { return *reason_; }

  private:
    void choose(int row, int column);

    MainShell& shell_;
    DrawPair drawPair_;
    std::vector<std::string> shownLines_;  // what the cells show, as matrixLines gave it
    QTableWidget* grid_ = nullptr;
    QLabel* empty_ = nullptr;
    QLabel* reason_ = nullptr;
};

}  // namespace pw::gui
