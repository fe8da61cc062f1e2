#pragma once

#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace shell {
class Dialogs;
}

namespace inventory_a {

class EpiItemBank;
class EpiSession;

// The test window: one statement at a time, answered with "Да" or "Нет". Every answer goes to the
// program's EpiSession; after the 57th the window hides itself and hands over to the results.
class TfrmTest : public QWidget
{
    Q_OBJECT

public:
    TfrmTest(EpiSession &session, const EpiItemBank &bank, shell::Dialogs &dialogs, QWidget *parent = nullptr);

    QFrame *Bevel1;
    QGroupBox *grboxVopros;
    QLabel *lblVopros;
    QGroupBox *GroupBox1;
    QPushButton *BitBtn_3;
    QPushButton *BitBtn_2;
    QPlainTextEdit *Memo1;

signals:
    // The last answer is in and this window is hidden: the results come next.
    void runFinished();
    // The respondent chose to break off the test.
    void programEndRequested();

private slots:
    void BitBtn_3Click();

protected:
    void closeEvent(QCloseEvent *event) override; // FormCloseQuery

private:
    void showCurrentItem();

    EpiSession &m_session;
    shell::Dialogs &m_dialogs;
};

} // namespace inventory_a
