/*
 * Runs the summary's main window. Paths from the menu, the buttons, a drop or another caller go
 * through addPaths into m_pending; a worker thread reads them into a batch, and readingDone moves
 * that batch into m_collection back on the window's thread. The tabs, the skipped list, the
 * picture and the exports all draw on that one collection, so a change to it is followed by
 * refresh(). Only one reading runs at a time: m_thread stays set from its start until its result
 * is taken up, and paths added meanwhile wait for the next one.
 */
#include "SummaryWindow.h"

#include "CsvExport.h"
#include "Dialogs.h"
#include "GroupPictureFile.h"
#include "GroupReport.h"
#include "PictureInputs.h"
#include "ProgramTab.h"
#include "ReportLayout.h"
#include "XlsxExport.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace summary {

namespace {

// A reading that ends sooner shows no progress at all: no flicker for a few files.
constexpr int progressDelayMs = 500;

bool showPrintDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

// An empty printDialog falls back to the real dialog, so m_printDialog can be called without a
// check. The dialogs object is kept by reference and must outlive the window.
SummaryWindow::SummaryWindow(shell::Dialogs &dialogs, PrintDialog printDialog, QWidget *parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_printDialog(printDialog ? std::move(printDialog) : showPrintDialog),
      m_reader(readPaths)
{
    setObjectName(QStringLiteral("frmSummary"));
    setWindowTitle(tr("Сводка результатов"));
    setAcceptDrops(true);

    QMenu *file = menuBar()->addMenu(tr("&Файл"));
    const auto action = [&](QMenu *menu, const QString &name, const QString &text, auto slot,
                            QKeySequence keys = {}) {
        QAction *a = menu->addAction(text, this, slot);
        a->setObjectName(name);
        a->setShortcut(keys);
        return a;
    };
    action(file, QStringLiteral("mnuAddFiles"), tr("Добавить &файлы…"), &SummaryWindow::addFilesClick,
           QKeySequence::Open);
    action(file, QStringLiteral("mnuAddFolder"), tr("Добавить &папку…"), &SummaryWindow::addFolderClick,
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    file->addSeparator();
    action(file, QStringLiteral("mnuExportXlsx"), tr("Экспорт в &Excel…"), &SummaryWindow::exportWorkbookClick,
           QKeySequence(Qt::CTRL | Qt::Key_E));
    action(file, QStringLiteral("mnuExportCsv"), tr("Экспорт в &CSV…"), &SummaryWindow::exportCsvClick);
    action(file, QStringLiteral("mnuSaveReport"), tr("Сохранить отчёт в &PDF…"), &SummaryWindow::saveReportClick);
    action(file, QStringLiteral("mnuPrint"), tr("Пе&чать…"), &SummaryWindow::printClick, QKeySequence::Print);
    file->addSeparator();
    action(file, QStringLiteral("mnuExit"), tr("В&ыход"), &QWidget::close, QKeySequence(Qt::CTRL | Qt::Key_Q));

    auto *central = new QWidget(this);
    auto *addFiles = new QPushButton(tr("Добавить файлы…"), central);
    addFiles->setObjectName(QStringLiteral("btnAddFiles"));
    auto *addFolder = new QPushButton(tr("Добавить папку…"), central);
    addFolder->setObjectName(QStringLiteral("btnAddFolder"));
    connect(addFiles, &QPushButton::clicked, this, &SummaryWindow::addFilesClick);
    connect(addFolder, &QPushButton::clicked, this, &SummaryWindow::addFolderClick);

    auto *filterLabel = new QLabel(tr("&Имя:"), central);
    m_filter = new QLineEdit(central);
    m_filter->setObjectName(QStringLiteral("edtFilter"));
    m_filter->setPlaceholderText(tr("часть имени"));
    m_filter->setAccessibleDescription(tr("Показывает только строки, в имени которых есть этот текст"));
    m_filter->setClearButtonEnabled(true);
    filterLabel->setBuddy(m_filter);

    auto *top = new QHBoxLayout;
    top->addWidget(addFiles);
    top->addWidget(addFolder);
    top->addStretch();
    top->addWidget(filterLabel);
    top->addWidget(m_filter, 1);

    m_tabs = new QTabWidget(central);
    m_tabs->setObjectName(QStringLiteral("tabsPrograms"));
    m_tabs->setAccessibleName(tr("Программы"));
    m_darmik = new ProgramTab(m_collection, Program::DarmikEPI, m_tabs);
    m_sorvel = new ProgramTab(m_collection, Program::Sorvel187, m_tabs);
    // The order here fixes the tab positions: refresh() writes the row counts to index 0 and index
    // 1 and relies on the same order.
    for (ProgramTab *tab : {m_darmik, m_sorvel}) {
        m_tabs->addTab(tab, programName(tab->program()));
        connect(tab, &ProgramTab::removeRequested, this, &SummaryWindow::removeRowsClick);
        connect(tab, &ProgramTab::savePictureRequested, this, &SummaryWindow::savePictureClick);
    }
    // Both tabs take the filter at once, so it still holds when the user switches between them.
    connect(m_filter, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_darmik->setNameFilter(text);
        m_sorvel->setNameFilter(text);
    });

    auto *skippedBox = new QWidget(central);
    auto *skippedLabel = new QLabel(tr("Пропущено"), skippedBox);
    m_skipped = new QTreeWidget(skippedBox);
    m_skipped->setObjectName(QStringLiteral("lstSkipped"));
    m_skipped->setAccessibleName(tr("Пропущено"));
    m_skipped->setHeaderLabels({tr("Файл"), tr("Причина")});
    m_skipped->setRootIsDecorated(false);
    m_skipped->header()->setSectionResizeMode(QHeaderView::Interactive);
    skippedLabel->setBuddy(m_skipped);
    auto *skippedLayout = new QVBoxLayout(skippedBox);
    skippedLayout->setContentsMargins(0, 0, 0, 0);
    skippedLayout->addWidget(skippedLabel);
    skippedLayout->addWidget(m_skipped);

    auto *split = new QSplitter(Qt::Vertical, central);
    split->addWidget(m_tabs);
    split->addWidget(skippedBox);
    split->setStretchFactor(0, 5);
    split->setStretchFactor(1, 1);

    auto *layout = new QVBoxLayout(central);
    layout->addLayout(top);
    layout->addWidget(split);
    setCentralWidget(central);

    m_status = new QLabel(statusBar());
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_progress = new QProgressBar(statusBar());
    m_progress->setObjectName(QStringLiteral("prgReading"));
    m_progress->setAccessibleName(tr("Чтение файлов"));
    m_cancelButton = new QPushButton(tr("Отменить"), statusBar());
    m_cancelButton->setObjectName(QStringLiteral("btnCancelReading"));
    connect(m_cancelButton, &QPushButton::clicked, this, &SummaryWindow::cancelReadingClick);
    statusBar()->addWidget(m_status, 1);
    statusBar()->addPermanentWidget(m_progress);
    statusBar()->addPermanentWidget(m_cancelButton);
    m_progress->hide();
    m_cancelButton->hide();

    setTabOrder(addFiles, addFolder);
    setTabOrder(addFolder, m_filter);
    setTabOrder(m_filter, m_tabs);
    // Fills the tab titles, the skipped list and the status line for the empty collection; it uses
    // those widgets, so it has to come after they are created.
    refresh();
    resize(1000, 720);
}

SummaryWindow::~SummaryWindow()
{
    // The reading touches only its own data; it is stopped and waited for before that goes.
    if (m_thread) {
        // The flag only asks the reader to stop; wait() then blocks until it has returned, so
        // closing takes as long as the reader needs to notice the flag.
        m_cancel->store(true);
        m_thread->wait();
    }
}

ProgramTab *SummaryWindow::tab(Program program) const
{
    return program == Program::DarmikEPI ? m_darmik : m_sorvel;
}

// Gives null when the tab widget has no current page, hence the checks in the callers.
ProgramTab *SummaryWindow::currentTab() const
{
    return qobject_cast<ProgramTab *>(m_tabs->currentWidget());
}

// Queues the paths and starts a reading only if none is under way. With a reading running they
// stay in m_pending until readingDone picks them up. An empty list, as from a cancelled file
// dialog or a start without arguments, does nothing.
void SummaryWindow::addPaths(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    m_pending.append(paths);
    if (!m_thread)
        startReading();
}

// Takes all waiting paths as one batch and reads them on a new thread. The thread works on copies
// of the paths and the reader, so later additions or a setReader call affect only the next
// reading. It must not be called while m_thread is set, since it overwrites that pointer.
void SummaryWindow::startReading()
{
    const QStringList paths = std::exchange(m_pending, {});
    // A fresh flag for each reading, so that an earlier cancel does not stop this one. The
    // worker's lambda shares its ownership, which keeps the raw pointer in control.cancel valid
    // while the reader runs.
    m_cancel = std::make_shared<std::atomic_bool>(false);
    // Shared by the worker, which fills it, and the finished handler, which empties it. The two
    // never touch it at once, because finished is emitted after the worker's function has
    // returned.
    auto batch = std::make_shared<ReadBatch>();
    const QPointer<SummaryWindow> window(this);
    const std::shared_ptr<std::atomic_bool> cancel = m_cancel;
    m_thread = QThread::create([paths, batch, cancel, window, reader = m_reader] {
        ReadControl control;
        control.cancel = cancel.get();
        control.progress = [window](qsizetype done, qsizetype total) {
            // To the window's thread, where it is dropped if the window is gone.
            QMetaObject::invokeMethod(window.data(), [window, done, total] {
                if (!window)
                    return;
                // A maximum above zero also turns the busy bar set by the timer below into one
                // that shows a share, such as 3 of 10.
                window->m_progress->setMaximum(static_cast<int>(total));
                window->m_progress->setValue(static_cast<int>(done));
            }, Qt::QueuedConnection);
        };
        *batch = reader(paths, control);
    });
    m_thread->setObjectName(QStringLiteral("summaryReading"));
    // With the window as context this runs on the window's thread. m_thread is cleared before
    // readingDone, which may start the next reading and set it again; clearing it afterwards would
    // lose the new thread.
    connect(m_thread, &QThread::finished, this, [this, batch] {
        m_thread->deleteLater();
        m_thread = nullptr;
        readingDone(std::move(*batch));
    });
    // The timer is not stopped when a reading ends early, so it checks that its own thread is
    // still the current one. After a reading of 200 ms m_thread is null or belongs to the next
    // batch, and this timer shows nothing.
    QTimer::singleShot(progressDelayMs, this, [this, thread = m_thread] {
        if (m_thread == thread && m_thread) {
            // An empty range makes the bar show plain activity until the next progress report
            // brings a total.
            m_progress->setRange(0, 0);
            m_progress->show();
            m_cancelButton->show();
        }
    });
    m_status->setText(tr("Чтение файлов…"));
    m_thread->start();
}

// Takes up a finished reading: its batch goes into the collection, then the display is refreshed,
// and only then does the next reading start. readingFinished is emitted once no paths are waiting,
// so three additions made during one reading lead to a single signal after the second reading.
void SummaryWindow::readingDone(ReadBatch batch)
{
    // Read before the batch is moved from on the next line.
    const bool cancelled = batch.cancelled;
    m_collection.add(std::move(batch));
    m_progress->hide();
    m_cancelButton->hide();
    refresh();
    // A cancel drops the waiting paths as well, while whatever the cancelled batch holds has
    // already been added above.
    if (cancelled)
        m_pending.clear();
    if (!m_pending.isEmpty())
        startReading();
    else
        emit readingFinished();
}

// Returns at once; the reading ends when the reader notices the flag, and the bar and button stay
// until readingDone hides them.
void SummaryWindow::cancelReadingClick()
{
    if (m_cancel)
        m_cancel->store(true);
    m_pending.clear();
}

// Brings everything shown into line with the collection. The skipped list is rebuilt from scratch,
// so calling this repeatedly does not double its entries. It also replaces the status text,
// including a "saved" message left there by saveThrough.
void SummaryWindow::refresh()
{
    m_darmik->refresh();
    m_sorvel->refresh();
    m_skipped->clear();
    for (const SkippedFile &skipped : m_collection.skipped()) {
        auto *item = new QTreeWidgetItem(m_skipped, {skipped.path, skipped.reason});
        item->setToolTip(0, skipped.path);
        item->setToolTip(1, skipped.reason);
    }
    const auto darmik = m_collection.rows(Program::DarmikEPI).size();
    const auto sorvel = m_collection.rows(Program::Sorvel187).size();
    m_tabs->setTabText(0, QStringLiteral("%1 (%2)").arg(programName(Program::DarmikEPI)).arg(darmik));
    m_tabs->setTabText(1, QStringLiteral("%1 (%2)").arg(programName(Program::Sorvel187)).arg(sorvel));
    // With 3 rows in the first program, 2 in the second and 1 skipped file, the line gives 5 rows
    // in total, then 3 and 2 beside their program names, then 1.
    m_status->setText(tr("Строк: %1 (%2: %3, %4: %5). Пропущено файлов: %6.")
                          .arg(darmik + sorvel)
                          .arg(programName(Program::DarmikEPI))
                          .arg(darmik)
                          .arg(programName(Program::Sorvel187))
                          .arg(sorvel)
                          .arg(m_collection.skipped().size()));
}

void SummaryWindow::addFilesClick()
{
    addPaths(m_dialogs.chooseOpenFiles(this, tr("Добавить файлы")));
}

void SummaryWindow::addFolderClick()
{
    if (const std::optional<QString> folder = m_dialogs.chooseFolder(this, tr("Добавить папку")))
        addPaths({*folder});
}

// Works on the tab in front. The selected rows come as the collection's own indexes, not as places
// in the sorted or filtered table, so they can go straight to removeRows; the refresh must follow
// because those indexes no longer hold afterwards.
void SummaryWindow::removeRowsClick()
{
    ProgramTab *tab = currentTab();
    if (!tab)
        return;
    const std::vector<int> rows = tab->selectedRows();
    if (rows.empty())
        return;
    m_collection.removeRows(tab->program(), rows);
    refresh();
}

// The common path of the file exports: propose a name, ask for the place, write, then report. A
// dismissed dialog ends it without a message. A failure opens an error dialog, while success only
// changes the status line. The write callback is called before this returns, so callers may
// capture locals by reference.
void SummaryWindow::saveThrough(const QString &proposedName, const QString &suffix, const QString &filterName,
                                const std::function<shell::WriteResult(const QString &)> &write)
{
    QString pattern = QStringLiteral("*.") + suffix;
    // The picture may also be saved as JPEG, so its one filter lists those endings too; the
    // proposed name still ends in .png.
    if (suffix == u"png")
        pattern = QStringLiteral("*.png *.jpg *.jpeg");
    const std::optional<QString> path =
        m_dialogs.chooseSaveFile(this, {proposedName + u'.' + suffix, suffix, filterName, pattern});
    if (!path)
        return;
    const shell::WriteResult result = write(*path);
    if (!result.ok)
        m_dialogs.showError(this, tr("Файл не сохранён: %1").arg(result.error));
    else
        m_status->setText(tr("Сохранено: %1").arg(*path));
}

void SummaryWindow::savePictureClick()
{
    ProgramTab *tab = currentTab();
    if (!tab)
        return;
    const Program program = tab->program();
    // The picture is drawn from all of the program's rows, whatever the name filter hides, and
    // before the dialog opens, so it shows the group as it was at the click.
    const QImage picture = program == Program::DarmikEPI
                               ? renderScatter(scatterData(m_collection.rows(program)))
                               : renderGroupProfile(groupProfileData(m_collection.rows(program)));
    saveThrough(tr("Рисунок группы %1").arg(programName(program)), QStringLiteral("png"),
                tr("Рисунки PNG или JPEG"), [&](const QString &path) { return saveGroupPicture(picture, path); });
}

void SummaryWindow::exportWorkbookClick()
{
    saveThrough(tr("Сводка результатов"), QStringLiteral("xlsx"), tr("Книги Excel"),
                [this](const QString &path) { return writeSummaryWorkbook(path, m_collection); });
}

void SummaryWindow::exportCsvClick()
{
    saveThrough(tr("Сводка результатов"), QStringLiteral("csv"), tr("Таблицы CSV"),
                [this](const QString &path) { return writeSummaryCsv(path, m_collection); });
}

void SummaryWindow::saveReportClick()
{
    saveThrough(tr("Отчёт по группе"), QStringLiteral("pdf"), tr("Документы PDF"),
                [this](const QString &path) { return writeGroupReport(path, m_collection); });
}

// Prints the report for the whole collection, both programs together, dated today. Page size and
// margins are set before the dialog opens, so the user starts from A4 and can still change the
// printer's settings there.
void SummaryWindow::printClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    printer.setDocName(tr("Сводка результатов"));
    if (!m_printDialog(printer, this))
        return;
    // A result of zero is taken as nothing printed and is the only failure reported here.
    if (paintReport(printer, groupReportDocument(m_collection, QDate::currentDate())) == 0)
        m_dialogs.showError(this, tr("Отчёт не напечатан: принтер недоступен."));
}

// One local file among the dragged items is enough to accept the drag; dropEvent then sorts out
// the rest.
void SummaryWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (std::any_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); }))
        event->acceptProposedAction();
}

// Keeps only the local files. A drop of two files and a web link passes on two paths, which join
// the queue if a reading is running.
void SummaryWindow::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    addPaths(paths);
    event->acceptProposedAction();
}

} // namespace summary
