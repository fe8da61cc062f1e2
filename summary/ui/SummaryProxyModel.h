#pragma once

#include <QSortFilterProxyModel>

namespace summary {

// Sorts a program's table by the clicked column and filters it by name. Numbers sort as numbers;
// dates sort by day, month and year where they read as dates, those that do not after them, by
// their text; names by the alphabet, without regard to case.
class SummaryProxyModel final : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SummaryProxyModel(QObject *parent = nullptr);

    // Keeps the rows whose name holds the text, in any case; an empty text keeps every row.
    void setNameFilter(const QString &text);

    // The rows' numbers down the table's edge count the rows as shown, sorted and filtered.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_nameFilter;
};

} // namespace summary
