#pragma once

#include "RespondentWindow.h"

#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QToolButton;

namespace inventory_a {

struct RespondentInfo;

// The respondent window, the program's main window: the name is typed under the shared name
// rules, then "Начало теста" stores it in the program's RespondentInfo and hands over to the test.
class TfrmFIO : public shell::RespondentWindow
{
    Q_OBJECT

public:
    TfrmFIO(RespondentInfo &respondent, const QStringList &instruction, QWidget *parent = nullptr);

    QGroupBox *GroupBox1;
    QLabel *Image1;
    QLabel *Label2;
    QLabel *lblFIO; // the label above edtFIO
    QLineEdit *edtFIO;
    QGroupBox *GroupBox2;
    QPlainTextEdit *Memo1;
    QPushButton *btnNext;
    QPushButton *btnExit;
    QToolButton *spdbtnAbout;
    QStatusBar *StatusBar1;

signals:
    // The name is stored and this window hidden: the test comes next.
    void testStarted();
    void aboutRequested();
    void programEndRequested();

private slots:
    void btnNextClick();
    void btnExitClick();
    void spdbtnAboutClick();
    void edtFIOKeyDown();
    void edtFIOChange(const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    RespondentInfo &m_respondent;
};

} // namespace inventory_a
