#pragma once
// An instruction window (the command list Form21, the lab exercises Form22,
// the usage notes Form99): one text box filling the window with the shell's
// fixed text. What the user types into an editable one stays until the
// program ends; showing the window again keeps it. Each opens at the place
// and size of its kind, moved clear of the main window's menu bar and, where
// the screen has room, of the IP overview.

#include <QPointer>
#include <QWidget>

#include "app/instruction_windows.hpp"

class QPlainTextEdit;

namespace pw {
class MainShell;
}

namespace pw::gui {

class OuterGeometry;

class InstructionWindowView : public QWidget {
    Q_OBJECT

  public:
    InstructionWindowView(MainShell& shell, InstructionWindow which, QWidget* parent = nullptr);

    // Follows the shell's window: shown it is brought to the front, closed it hides.
    void follow(const TextWindow& window);

    QPlainTextEdit& textBox() { return *text_; }

    // The exercise labs' folder, named where the text speaks of it in
    // general words; set before the window first shows.
    void setLabsFolder(const QString& folder) { labsFolder_ = folder; }

    // The window never covers `menuBar`, and keeps clear of `overview`
    // where the screen has room, moving off it when it appears or grows.
    void keepClearOf(QWidget* menuBar, QWidget* overview);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QRect placeFor(QSize outer) const;
    bool meetsWhatItKeepsClearOf() const;

    MainShell& shell_;
    InstructionWindow which_;
    QPlainTextEdit* text_ = nullptr;
    OuterGeometry* geometry_ = nullptr;
    QPoint home_;
    QString labsFolder_;
    QPointer<QWidget> menuBar_;
    QPointer<QWidget> overview_;
    bool filled_ = false;
    bool shownOnce_ = false;
};

}  // namespace pw::gui
