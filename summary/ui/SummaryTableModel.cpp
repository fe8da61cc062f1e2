/*
 * Presents one program's rows of a collection owned elsewhere as a flat table, keeping no copy.
 * The rows and columns are looked up anew when a view asks, so the collection must outlive the
 * model, and each change to it must be followed by refresh().
 */
#include "SummaryTableModel.h"

#include "SummaryColumns.h"

namespace summary {

SummaryTableModel::SummaryTableModel(const Collection &collection, Program program, QObject *parent)
    : QAbstractTableModel(parent), m_collection(collection), m_program(program)
{
}

void SummaryTableModel::refresh()
{
    // Nothing stands between the two calls because the collection has already changed; the reset
    // makes views drop their old indexes and count again.
    beginResetModel();
    endResetModel();
}

int SummaryTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_collection.rows(m_program).size());
}

int SummaryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columnsOf(m_program).size());
}

QVariant SummaryTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Row &row = m_collection.rows(m_program).at(static_cast<std::size_t>(index.row()));
    const Cell &cell = row.cells.at(static_cast<std::size_t>(index.column()));
    const ColumnKind kind = columnsOf(m_program).at(static_cast<std::size_t>(index.column())).kind;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cellText(cell);
    case Qt::ToolTipRole:
        return index.column() == 0 ? row.path : QVariant();
    case Qt::TextAlignmentRole:
        return kind == ColumnKind::Number ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case SortRole:
        // An invalid date is returned as it is, still a QDate, so the proxy takes its date branch.
        if (kind == ColumnKind::Date)
            return row.date;
        // As numbers 9 sorts before 10; as text "10" would come first.
        if (const std::optional<int> number = cellNumber(cell))
            return *number;
        return cellText(cell);
    default:
        return {};
    }
}

QVariant SummaryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return columnsOf(m_program).at(static_cast<std::size_t>(section)).title;
}

} // namespace summary
