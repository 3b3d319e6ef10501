#pragma once
// What the open and save dialogs list: Qt's file system model seen through a
// proxy that speaks the program's locale and, in the open dialog, keeps the
// grading scripts beside the exercise labs out of sight until the user asks
// for every file.

#include <QSortFilterProxyModel>

namespace pw::gui {

class LabFileView : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // The grading script of an exercise lab ("router1a.grade").
    static bool isGradingScript(const QString& fileName);

    // False lists lab files only: no grading scripts.
    void setShowEveryFile(bool every);
    bool showsEveryFile() const { return every_; }

    // Sizes and dates in the default locale (Chinese) rather than the
    // system's: Qt's model writes them in the locale the desktop was started in.
    QVariant data(const QModelIndex& index, int role) const override;

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

  private:
    bool every_ = false;
};

}  // namespace pw::gui
