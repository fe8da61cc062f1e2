#pragma once

#include "RespondentInfo.h"
#include "RespondentWindow.h"

#include <QString>

#include <functional>
#include <optional>

class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace questionnaire_b {

// The respondent window (frmFIO), the program's main window: name, age and sex. "Далее" is enabled
// exactly while respondentComplete holds for what the fields show; its click stores the three in
// RespondentInfo and hands over to the instruction window. The name field follows the shared name
// rules (shell::NameField); the age field takes digits only, by key and by paste alike.
// Closing the window ends the program without a question.
class TfrmFIO final : public shell::RespondentWindow
{
    Q_OBJECT
public:
    inline static const QString AgeHint = QStringLiteral("Возраст от 16 до 70 лет");
    inline static const QString AgeWarning = QStringLiteral("Только цифры");

    // respondent: filled when the respondent goes on. beep: sounds for a refused character;
    // QApplication::beep() unless a test counts them.
    explicit TfrmFIO(RespondentInfo &respondent, std::function<void()> beep = {});

    // The window that "Далее" shows; it is created after this one.
    void setInstructionWindow(QWidget *instruction) { m_instruction = instruction; }

    QFrame *Bevel2;
    QLabel *Label1;
    QLineEdit *edtFIO;
    QLabel *Label2;
    QLineEdit *edtYear;
    QGroupBox *GroupBox1;
    QRadioButton *rbtnMan;
    QRadioButton *rbtnWoman;
    QFrame *Bevel1;
    QPushButton *btnNext;
    QStatusBar *StatusBar1;

signals:
    // The window asks for the whole program to end; the program answers with the end of its event loop.
    void programEndRequested();

public slots:
    void edtFIOChange();
    void edtFIOEnter();
    void edtFIOExit();
    void edtFIOKeyDown();
    void edtYearEnter();
    void edtYearExit();
    void edtYearKeyDown();
    void btnNextClick();

public:
    // The age filter for one typed character: true when the field may take it.
    bool edtYearKeyPress(QChar key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool judgeAgeKey(QKeyEvent *event);
    void followFocus(QObject *watched, QEvent *event);
    void refuseAgeInput();
    std::optional<Sex> chosenSex() const;

    RespondentInfo &m_respondent;
    std::function<void()> m_beep;
    QWidget *m_instruction = nullptr;
    QWidget *m_enteredField = nullptr; // the field whose Enter handler ran last, until its Exit
    bool m_centred = false;
};

} // namespace questionnaire_b
