/*
 * Filters and reformats what a QFileSystemModel lists: files named as grading scripts are hidden
 * unless every_ is set, and the display text of the size and date columns goes through the default
 * QLocale. Both overrides fall back to the plain proxy when the source model is not a
 * QFileSystemModel.
 */
#include "lab_file_view.hpp"

#include <QFileSystemModel>
#include <QLocale>

namespace pw::gui {

namespace {

// The columns of QFileSystemModel.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

}  // namespace

bool LabFileView::isGradingScript(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".grade"));
}

void LabFileView::setShowEveryFile(bool every) {
    if (every == every_)
        return;
    every_ = every;
    // Re-runs filterAcceptsRow over the rows so the change shows at once; the early return spares
    // that pass when the value is unchanged.
    invalidateFilter();
}

QVariant LabFileView::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr || role != Qt::DisplayRole ||
        (index.column() != kSizeColumn && index.column() != kDateColumn))
        return QSortFilterProxyModel::data(index, role);
    // File queries need the source model's index, not the proxy's.
    const QModelIndex source = mapToSource(index);
    if (index.column() == kSizeColumn) {
        // Folders have no size shown.
        if (files->isDir(source))
            return QSortFilterProxyModel::data(index, role);
        return QLocale().formattedDataSize(files->size(source));
    }
    return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
}

bool LabFileView::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (every_)
        return true;
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr)
        return true;
    const QModelIndex index = files->index(sourceRow, 0, sourceParent);
    // Folders always pass, so even a folder named "x.grade" stays listed.
    return files->isDir(index) || !isGradingScript(files->fileName(index));
}

}  // namespace pw::gui
