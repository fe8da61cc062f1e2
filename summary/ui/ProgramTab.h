#pragma once

#include "Collection.h"
#include "Program.h"

#include <QWidget>

class QPushButton;
class QTableView;
class QTableWidget;

namespace summary {

class GroupPictureView;
class SummaryProxyModel;
class SummaryTableModel;

// One program's tab: its table (sorted by a click, filtered by name), under it the group's figures
// and the respondents of each label, and the group picture.
class ProgramTab final : public QWidget
{
    Q_OBJECT

public:
    ProgramTab(const Collection &collection, Program program, QWidget *parent = nullptr);

    Program program() const { return m_program; }
    void refresh();
    void setNameFilter(const QString &text);

    // The collection's indexes of the selected rows.
    std::vector<int> selectedRows() const;

    QTableView *table() const { return m_table; }
    GroupPictureView *picture() const { return m_picture; }

signals:
    void removeRequested();
    void savePictureRequested();

private:
    const Collection &m_collection;
    Program m_program;
    SummaryTableModel *m_model;
    SummaryProxyModel *m_proxy;
    QTableView *m_table;
    QTableWidget *m_figures;
    QTableWidget *m_labels;
    GroupPictureView *m_picture;
    QPushButton *m_remove;
    QPushButton *m_savePicture;
};

} // namespace summary
