#pragma once

#include "Collection.h"
#include "Program.h"

#include <QAbstractTableModel>

namespace summary {

// One program's rows of the collection as a table: a column per column of the program, the
// cells as the files hold them. The collection is the model's data; after it changes, refresh().
class SummaryTableModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    // What the sort proxy compares: the number of a Number cell, the date where the Date cell
    // reads as one (an invalid QDate where it does not), the text otherwise.
    static constexpr int SortRole = Qt::UserRole + 1;

    SummaryTableModel(const Collection &collection, Program program, QObject *parent = nullptr);

    Program program() const { return m_program; }
    void refresh();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const Collection &m_collection;
    Program m_program;
};

} // namespace summary
