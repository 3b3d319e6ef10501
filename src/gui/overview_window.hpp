#pragma once
// The IP address overview (Form2): a narrow window at the left edge of the
// screen whose one text box shows the overview the shell built, one line per
// address: the window widens as far as its longest line and its caption need.
// Where its place would cover the main window's menu bar it opens below it.
// The user can only read it and close it.

#include <QPointer>
#include <QWidget>

#include "platform/text_window.hpp"

class QPlainTextEdit;

namespace pw {
class MainShell;
}

namespace pw::gui {

class OuterGeometry;

class OverviewWindow : public QWidget {
    Q_OBJECT

  public:
    explicit OverviewWindow(MainShell& shell, QWidget* parent = nullptr);

    // Follows the shell's window: shown it is filled and brought to the front
    // (without taking the keyboard from a console being typed in), closed it hides.
    void follow(const TextWindow& window);

    QPlainTextEdit& textBox() { return *text_; }

    // The menu bar the window leaves in sight.
    void keepClearOf(QWidget* menuBar) { menuBar_ = menuBar; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    int widthFor(const QString& text) const;
    QRect placeFor(QSize outer) const;

    MainShell& shell_;
    OuterGeometry* geometry_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QPointer<QWidget> menuBar_;
};

}  // namespace pw::gui
