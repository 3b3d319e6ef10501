#pragma once
// The main window's message boxes and dialogs, shown with Qt.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/dialogs.hpp"

namespace pw::gui {

// The user's own labs folder: "pathwick-labs" in the documents folder
// (XDG_DOCUMENTS_DIR, usually ~/Documents), or in the home folder when there
// is no documents folder. The dialogs create it on first use.
QString defaultUserLabFolder();

class QtDialogs : public Dialogs {
  public:
    // The window the dialogs are centred on; they work without one too.
    void setParentWidget(QWidget* parent) { parent_ = parent; }
    // Where the first open and save dialogs start (created when first needed).
    void setUserLabFolder(const QString& folder) { userLabFolder_ = folder; }
    // The exercise labs the program brings; offered beside the user's folder,
    // never proposed for saving.
    void setExerciseLabFolder(const QString& folder) { exerciseLabFolder_ = folder; }

    void message(const std::string& text) override;
    void warning(const std::string& text) override;
    bool confirm(const std::string& text) override;
    std::optional<std::string> openFileName() override;
    std::optional<std::string> saveFileName() override;
    std::optional<std::string> inputText(const std::string& caption, const std::string& prompt,
                                         const std::string& initial) override;

  private:
    QString startFolder(bool forSaving) const;
    std::optional<std::string> chooseFile(bool forSaving);

    QPointer<QWidget> parent_;
    QString userLabFolder_;
    QString exerciseLabFolder_;
    // The folder of the file chosen last; later dialogs open there.
    QString lastFolder_;
};

}  // namespace pw::gui
