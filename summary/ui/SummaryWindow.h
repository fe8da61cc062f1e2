#pragma once

#include "Collection.h"
#include "SummaryReader.h"
#include "TextFileWriter.h"

#include <QMainWindow>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QThread;
class QTreeWidget;

namespace shell {
class Dialogs;
}

namespace summary {

class ProgramTab;

// The results summary's window: the files and folders the user adds, read off the window's thread,
// one tab per program with its table, figures and picture, the files skipped with their reasons,
// and the exports. It keeps nothing between runs: no recent files, no settings.
class SummaryWindow final : public QMainWindow
{
    Q_OBJECT

public:
    // Runs the print dialog for the printer; true when the user chose to print. The window tests
    // answer it by script; the program shows Qt's print dialog.
    using PrintDialog = std::function<bool(QPrinter &printer, QWidget *parent)>;

    // Reads the paths on the reading's thread: readPaths, unless a test puts a slower one in.
    using Reader = std::function<ReadBatch(const QStringList &paths, const ReadControl &control)>;

    explicit SummaryWindow(shell::Dialogs &dialogs, PrintDialog printDialog = {}, QWidget *parent = nullptr);
    ~SummaryWindow() override;

    void setReader(Reader reader) { m_reader = std::move(reader); }

    // Reads the files and folders into the summary; while a reading runs, they follow it.
    void addPaths(const QStringList &paths);
    bool isReading() const { return m_thread != nullptr; }
    const Collection &collection() const { return m_collection; }
    ProgramTab *tab(Program program) const;

public slots:
    void addFilesClick();
    void addFolderClick();
    void removeRowsClick();
    void savePictureClick();
    void exportWorkbookClick();
    void exportCsvClick();
    void saveReportClick();
    void printClick();
    void cancelReadingClick();

signals:
    // After every reading, its rows and skipped files in the summary.
    void readingFinished();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void startReading();
    void readingDone(ReadBatch batch);
    void refresh();
    void saveThrough(const QString &proposedName, const QString &suffix, const QString &filterName,
                     const std::function<shell::WriteResult(const QString &)> &write);
    ProgramTab *currentTab() const;

    shell::Dialogs &m_dialogs;
    PrintDialog m_printDialog;
    Reader m_reader;
    Collection m_collection;

    QStringList m_pending;
    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancel;

    QTabWidget *m_tabs;
    ProgramTab *m_darmik;
    ProgramTab *m_sorvel;
    QLineEdit *m_filter;
    QTreeWidget *m_skipped;
    QLabel *m_status;
    QProgressBar *m_progress;
    QPushButton *m_cancelButton;
};

} // namespace summary
