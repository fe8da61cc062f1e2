/*
 * Builds one program's page: the respondents' table above, the group's figures, label counts and
 * picture below. The constructor creates the widgets once, and refresh fills them from the
 * collection, so refresh has to be called after the collection changes. The respondents' table
 * goes through a proxy that sorts and filters, while the figures and the picture are computed from
 * all the program's rows. Removing rows and saving the picture are not done here: the buttons'
 * clicks are passed on as signals.
 */
#include "ProgramTab.h"

#include "GroupFigures.h"
#include "GroupPictureView.h"
#include "GroupReport.h"
#include "PictureInputs.h"
#include "SummaryColumns.h"
#include "SummaryProxyModel.h"
#include "SummaryTableModel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace summary {

namespace {

// Creates the table with its columns but no rows; fill adds those at each refresh. The parent owns
// the table.
QTableWidget *figureTable(const QString &name, const QStringList &header, QWidget *parent)
{
    auto *table = new QTableWidget(0, static_cast<int>(header.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(header);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control, as everywhere in the window; the arrow keys
    // move between the cells.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

// Widens each column of the table, where it is narrower, to its header and to the widest text it
// holds: for a label column every label of its scale, for the name and the date the rows' own,
// for a score its three digits at most. Row by row only where the text is the respondent's, so
// that a large group costs two columns' measuring.
void fitColumns(QTableView *table, const std::vector<Column> &columns, const std::vector<Row> &rows)
{
    QHeaderView *header = table->horizontalHeader();
    const QFontMetrics metrics(table->font());
    // The space around a cell's text: the style's focus margin and one pixel on each side, and one
    // pixel more. With a focus margin of 3 that makes 9.
    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 1;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        int text = metrics.horizontalAdvance(QStringLiteral("000"));
        switch (columns[c].kind) {
        case ColumnKind::Label:
            for (const QString &label : columns[c].labels)
                text = std::max(text, metrics.horizontalAdvance(label));
            break;
        case ColumnKind::Text:
        case ColumnKind::Date:
            // Cells are looked up by the column's index, so each row must have a cell for every
            // column; at() throws where one is missing.
            for (const Row &row : rows)
                text = std::max(text, metrics.horizontalAdvance(cellText(row.cells.at(c))));
            break;
        case ColumnKind::Number:
            break;
        }
        const int logical = static_cast<int>(c);
        // The header's size hint counts too, so a title wider than all its cells still fits.
        const int needed = std::max(header->sectionSizeHint(logical), text + margin);
        // Columns are only ever widened, so one the user has made wider keeps its width through a
        // refresh.
        if (header->sectionSize(logical) < needed)
            header->resizeSection(logical, needed);
    }
}

// Fills the table with the rows of the report's table, the figures right-aligned.
void fill(QTableWidget *table, const ReportTable &rows)
{
    // Cuts off rows left from a longer earlier filling. For the rows that stay, setItem deletes
    // the old item and the table takes ownership of the new one.
    table->setRowCount(static_cast<int>(rows.rows.size()));
    for (int r = 0; r < rows.rows.size(); ++r) {
        for (int c = 0; c < rows.rows[r].size(); ++c) {
            auto *item = new QTableWidgetItem(rows.rows[r][c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    }
}

} // namespace

ProgramTab::ProgramTab(const Collection &collection, Program program, QWidget *parent)
    : QWidget(parent), m_collection(collection), m_program(program)
{
    const QString name = programName(program);
    // Object names are built from a fixed prefix and the program's name, which keeps the widgets
    // of different programs' tabs apart.
    setObjectName(QStringLiteral("tab") + name);
    setAccessibleName(name); // the page, as its tab names it

    m_model = new SummaryTableModel(collection, program, this);
    m_proxy = new SummaryProxyModel(this);
    // The view sees only the proxy, so sorting and filtering leave m_model's order alone. Row
    // numbers from the view must be mapped back before use with the model, as selectedRows does.
    m_proxy->setSourceModel(m_model);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("table") + name);
    m_table->setAccessibleName(tr("Таблица %1").arg(name));
    m_table->setModel(m_proxy);
    m_table->setSortingEnabled(true);
    // Must come after setSortingEnabled(true), which itself sorts at once by the header's current
    // column.
    m_table->sortByColumn(-1, Qt::AscendingOrder); // the order the files were added, until a click
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false); // as in the figures' tables
    // In this mode the widths set by fitColumns hold and the user can drag them; with
    // ResizeToContents the header would set them itself.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);

    // Called with empty figures just for the header, so the table's columns are the same as in the
    // report and in what refresh later fills in.
    m_figures = figureTable(QStringLiteral("figures") + name, figuresTable(program, {}).header, this);
    m_figures->setAccessibleName(tr("Показатели группы %1").arg(name));
    m_labels = figureTable(QStringLiteral("labels") + name, labelsTable(program, {}).header, this);
    m_labels->setAccessibleName(tr("Оценки группы %1").arg(name));

    m_picture = new GroupPictureView(this);
    m_picture->setObjectName(QStringLiteral("picture") + name);

    m_remove = new QPushButton(tr("Убрать из сводки"), this);
    m_remove->setObjectName(QStringLiteral("remove") + name);
    m_remove->setToolTip(tr("Убирает выделенные строки из сводки; файлы на диске остаются"));
    m_savePicture = new QPushButton(tr("Сохранить рисунок…"), this);
    m_savePicture->setObjectName(QStringLiteral("savePicture") + name);
    connect(m_remove, &QPushButton::clicked, this, &ProgramTab::removeRequested);
    connect(m_savePicture, &QPushButton::clicked, this, &ProgramTab::savePictureRequested);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_remove);
    buttons->addStretch();
    buttons->addWidget(m_savePicture);

    auto *figuresLabel = new QLabel(tr("Группа"), this);
    figuresLabel->setBuddy(m_figures);
    auto *figuresBox = new QWidget(this);
    auto *figuresLayout = new QVBoxLayout(figuresBox);
    figuresLayout->setContentsMargins(0, 0, 0, 0);
    figuresLayout->addWidget(figuresLabel);
    // The figures get two thirds of the spare height and the label counts one third.
    figuresLayout->addWidget(m_figures, 2);
    figuresLayout->addWidget(m_labels, 1);

    auto *lower = new QSplitter(Qt::Horizontal, this);
    lower->addWidget(figuresBox);
    lower->addWidget(m_picture);
    lower->setStretchFactor(0, 3);
    lower->setStretchFactor(1, 2);

    auto *upper = new QWidget(this);
    auto *upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->addWidget(m_table);
    upperLayout->addLayout(buttons);

    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(upper);
    split->addWidget(lower);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split);

    // Each call puts the second widget right after the first, so the calls have to run in the
    // order of the chain: table, buttons, figures, labels.
    setTabOrder(m_table, m_remove);
    setTabOrder(m_remove, m_savePicture);
    setTabOrder(m_savePicture, m_figures);
    setTabOrder(m_figures, m_labels);
    // Last, because it fills the tables and the picture and sets the buttons, which must all exist
    // by now.
    refresh();
}

// Brings the whole page up to date with the collection. The figures are computed once and shared
// by both lower tables and, for the profile, the picture.
void ProgramTab::refresh()
{
    m_model->refresh();
    const std::vector<Row> &rows = m_collection.rows(m_program);
    const GroupFigures figures = groupFigures(m_program, rows);
    const std::vector<Column> &columns = columnsOf(m_program);
    fitColumns(m_table, columns, rows);

    fill(m_figures, figuresTable(m_program, figures));
    fill(m_labels, labelsTable(m_program, figures));

    if (m_program == Program::DarmikEPI)
        m_picture->showScatter(scatterData(rows));
    else
        m_picture->showProfile(groupProfileData(figures));
    // Both buttons depend on the program having rows at all, not on the selection or the name
    // filter, so a removal can be requested with nothing selected.
    m_remove->setEnabled(!rows.empty());
    m_savePicture->setEnabled(!rows.empty());
}

void ProgramTab::setNameFilter(const QString &text)
{
    // Narrows only the respondents' table; the figures, label counts and picture still cover the
    // whole group.
    m_proxy->setNameFilter(text);
}

// Returns rows of m_model, not of the view: with sorting on, the view's row 0 may be the model's
// row 4. The list follows the selection model and is not sorted, and it is empty when nothing is
// selected.
std::vector<int> ProgramTab::selectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        rows.push_back(m_proxy->mapToSource(index).row());
    return rows;
}

} // namespace summary
