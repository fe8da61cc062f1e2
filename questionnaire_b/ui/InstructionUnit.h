#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace shell {
class Dialogs;
}

namespace questionnaire_b {

// The instruction window (frmInstruction), between the respondent window and the test: the
// instruction text and "Старт теста", which hides this window and shows the test window. Closing it
// asks "Закрыть программу?" first; Yes ends the program.
class TfrmInstruction final : public QWidget
{
    Q_OBJECT
public:
    // instruction: the 39 lines of the instruction; testWindow: the window that "Старт теста" shows.
    TfrmInstruction(const QStringList &instruction, QWidget *testWindow, shell::Dialogs &dialogs);

    QPlainTextEdit *Memo1;
    QPushButton *btnStart;

signals:
    // The window asks for the whole program to end; the program answers with the end of its event loop.
    void programEndRequested();

public slots:
    void btnStartClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool FormCloseQuery();
    void FormClose();

    QString m_text; // the instruction until the window is first shown
    QWidget *m_testWindow;
    shell::Dialogs &m_dialogs;
    bool m_centred = false;
};

} // namespace questionnaire_b
