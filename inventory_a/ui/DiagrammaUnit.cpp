/*
 * Shows the result lines and saves them on request. The first show event runs formShow, which
 * fills the text field and keeps the same lines in m_lines, so a saved file holds what the window
 * shows. A successful save sets m_saved, and closeEvent reads it to decide whether to ask before
 * the program ends.
 */
#include "DiagrammaUnit.h"

#include "DarmikLook.h"
#include "DarmikPictures.h"
#include "EpiReport.h"
#include "EpiSession.h"
#include "RespondentInfo.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace inventory_a {

TfrmDiagramma::TfrmDiagramma(const RespondentInfo &respondent, const EpiSession &session, shell::Dialogs &dialogs,
                             Today today, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_respondent(respondent),
      m_session(session),
      m_dialogs(dialogs),
      m_today(std::move(today))
{
    setObjectName(QStringLiteral("frmDiagramma"));
    setWindowTitle(QStringLiteral("Результаты теста Дармик-EPI"));

    acFileSave = new QAction(savePicture(),
                             QStringLiteral("Сохранить как текст..."), this);
    acFileSave->setObjectName(QStringLiteral("acFileSave"));
    acExit = new QAction(QStringLiteral("Выход"), this);
    acExit->setObjectName(QStringLiteral("acExit"));

    ActionMainMenuBar1 = new QMenuBar(this);
    ActionMainMenuBar1->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    // A desktop-wide menu would take the bar out of the window and leave "Выход" hard to find.
    ActionMainMenuBar1->setNativeMenuBar(false);
    QMenu *fileMenu = ActionMainMenuBar1->addMenu(QStringLiteral("Файл"));
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    fileMenu->addAction(acFileSave);
    ActionMainMenuBar1->addAction(acExit);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFont(shell::arialFont(13));
    // The text fills the window and has no label of its own: a screen reader names it by the caption.
    Memo1->setAccessibleName(windowTitle());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout keeps room for the bar above its widgets; as a mere child the bar would lie over
    // the text.
    layout->setMenuBar(ActionMainMenuBar1);
    layout->addWidget(Memo1);

    connect(acFileSave, &QAction::triggered, this, &TfrmDiagramma::acFileSaveExecute);
    connect(acExit, &QAction::triggered, this, &TfrmDiagramma::acExitExecute);

    placeCentred(this, 367, 144, false);
}

void TfrmDiagramma::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restoring from the taskbar shows the window again; the result was built on its first showing.
    if (!m_built)
        formShow();
}

void TfrmDiagramma::formShow()
{
    // Without this flag each later show event would append the lines once more.
    m_built = true;
    // Filled here and not in the constructor, because the windows are created before the name has
    // been typed.
    SaveDialog1 = {m_respondent.name, QStringLiteral("txt"), QStringLiteral("Текстовый файл (TXT)"),
                   QStringLiteral("*.txt")};
    // The day is taken at the first showing: a result shown before midnight and saved after it
    // keeps the earlier date.
    m_lines = buildReportLines(m_respondent, m_today(), m_session);
    for (const QString &line : std::as_const(m_lines))
        Memo1->appendPlainText(line);
}

void TfrmDiagramma::acFileSaveExecute()
{
    // Without a path nothing is written and m_saved keeps its value, so an earlier save still
    // counts.
    const std::optional<QString> path = m_dialogs.chooseSaveFile(this, SaveDialog1);
    if (!path)
        return;
    const shell::WriteResult result = saveReport(*path, m_lines);
    if (!result.ok) {
        // Both texts go in with one arg call; with two chained calls a "%2" inside the path would
        // be replaced as well.
        m_dialogs.showError(this, QStringLiteral("Не удалось сохранить файл «%1».\n%2")
                                      .arg(QDir::toNativeSeparators(*path), result.error));
        return;
    }
    // This is never taken back, since the lines do not change after the first showing.
    m_saved = true;
}

void TfrmDiagramma::acExitExecute()
{
    // Going through close() gives the menu item the same question as the title bar's button.
    close();
}

void TfrmDiagramma::closeEvent(QCloseEvent *event)
{
    // A saved result skips the question. The end of the program is requested only once the close
    // is accepted; a refusal keeps the window open.
    if (m_saved
        || m_dialogs.askYesNo(this, QStringLiteral("Внимание!"),
                              QStringLiteral("Результаты теста не сохранены. Закрыть окно?"),
                              shell::DialogIcon::Warning)) {
        event->accept();
        emit programEndRequested();
    } else {
        event->ignore();
    }
}

} // namespace inventory_a
