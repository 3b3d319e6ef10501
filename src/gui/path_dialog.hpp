#pragma once
// "显示路径…": the student names a device to ping from and a target (a host,
// a switch or an address) and the way is drawn on the canvas as after a ping
// typed at a console, without typing one. The lists offer the devices on the
// canvas; the target may also be typed.

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QLabel;

namespace pw {
class MainShell;
}

namespace pw::gui {

class PathDialog : public QDialog {
    Q_OBJECT

  public:
    // `draw` draws the way and answers nothing, or the sentence saying why it
    // cannot, which the dialog shows while it stays open.
    using Draw = std::function<std::optional<std::string>(const std::string& source,
                                                          const std::string& target)>;
    PathDialog(const MainShell& shell, Draw draw, QWidget* parent = nullptr);

    // Fills the lists with the devices now on the canvas, keeping the choice.
    void refill();

    QComboBox& source() { return *source_; }
    QComboBox& target() { return *target_; }
    QLabel& problem() { return *problem_; }

  public slots:
    void accept() override;

  private:
    const MainShell& shell_;
    Draw draw_;
    QComboBox* source_ = nullptr;
    QComboBox* target_ = nullptr;
    QLabel* problem_ = nullptr;
};

}  // namespace pw::gui
