#pragma once
// The main window's message boxes and dialogs, shown with Qt.

#include <QPointer>
#include <QWidget>

#include "platform/dialogs.hpp"

namespace pw::gui {

class QtDialogs : public Dialogs {
  public:
    // The window the dialogs are centred on; they work without one too.
    void setParentWidget(QWidget* parent) { parent_ = parent; }
    // The folder the first open-file dialog shows: the exercise labs beside the program.
    void setLabFolder(const QString& folder) { labFolder_ = folder; }

    void message(const std::string& text) override;
    bool confirm(const std::string& text) override;
    std::optional<std::string> openFileName() override;
    std::optional<std::string> saveFileName() override;
    std::optional<std::string> inputText(const std::string& caption, const std::string& prompt,
                                         const std::string& initial) override;

  private:
    QPointer<QWidget> parent_;
    QString labFolder_;
    // The folder of the file chosen last; later dialogs open there.
    QString lastOpenFolder_;
};

}  // namespace pw::gui
