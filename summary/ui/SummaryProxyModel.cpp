#include "SummaryProxyModel.h"

#include "SummaryTableModel.h"

#include <QDate>

namespace summary {

SummaryProxyModel::SummaryProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(SummaryTableModel::SortRole);
}

void SummaryProxyModel::setNameFilter(const QString &text)
{
    m_nameFilter = text.trimmed();
    invalidateRowsFilter();
}

QVariant SummaryProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The source's numbers would go with their rows (3, 1, 2 after a sort) and read as if the
    // order were wrong; a row's place in the table is what its number tells, to the eye and to
    // a screen reader's row header alike.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

bool SummaryProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant a = left.data(SummaryTableModel::SortRole);
    const QVariant b = right.data(SummaryTableModel::SortRole);
    if (a.metaType().id() == QMetaType::QDate) {
        const QDate da = a.toDate(), db = b.toDate();
        if (da.isValid() != db.isValid())
            return da.isValid();
        if (da.isValid() && da != db)
            return da < db;
        return left.data().toString().localeAwareCompare(right.data().toString()) < 0;
    }
    if (a.metaType().id() == QMetaType::Int && b.metaType().id() == QMetaType::Int)
        return a.toInt() < b.toInt();
    return a.toString().toCaseFolded().localeAwareCompare(b.toString().toCaseFolded()) < 0;
}

bool SummaryProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_nameFilter.isEmpty())
        return true;
    const QString name = sourceModel()->index(sourceRow, 0, sourceParent).data().toString();
    return name.contains(m_nameFilter, Qt::CaseInsensitive);
}

} // namespace summary
