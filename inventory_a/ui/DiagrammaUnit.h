#pragma once

#include "Dialogs.h"

#include <QDate>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QMenuBar;
class QPlainTextEdit;

namespace inventory_a {

class EpiSession;
struct RespondentInfo;

// The results window: the five result lines, shown once at the end of the run, saved as text on
// request. Every way out of it ends the program; unsaved results are asked about first.
class TfrmDiagramma : public QWidget
{
    Q_OBJECT

public:
    using Today = std::function<QDate()>;

    TfrmDiagramma(const RespondentInfo &respondent, const EpiSession &session, shell::Dialogs &dialogs,
                  Today today = &QDate::currentDate, QWidget *parent = nullptr);

    bool isSaved() const { return m_saved; }

    QMenuBar *ActionMainMenuBar1;
    QAction *acFileSave;
    QAction *acExit;
    QPlainTextEdit *Memo1;
    shell::SaveFileOptions SaveDialog1;

signals:
    void programEndRequested();

private slots:
    void acFileSaveExecute();
    void acExitExecute();

protected:
    void showEvent(QShowEvent *event) override; // FormShow
    void closeEvent(QCloseEvent *event) override; // FormCloseQuery

private:
    void formShow();

    const RespondentInfo &m_respondent;
    const EpiSession &m_session;
    shell::Dialogs &m_dialogs;
    Today m_today;
    QStringList m_lines;
    bool m_built = false;
    bool m_saved = false;
};

} // namespace inventory_a
