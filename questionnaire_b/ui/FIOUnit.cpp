/*
 * Collects a respondent's name, age and sex and lets them go on only while the three are complete
 * together. Changes in the text fields and radio buttons all run one slot, which recomputes the
 * state of the Next button. Age input meets two gates: the event filter judges typed keys and
 * swallows refused ones, and the validator judges the text an edit would produce, which covers
 * pasting. The same filter follows the focus between the two text fields to colour them and set
 * the status line.
 */
#include "FIOUnit.h"

#include "AgeValidator.h"
#include "NameField.h"
#include "RespondentRules.h"
#include "WindowLook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace questionnaire_b {

namespace {

QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &place)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(name);
    result->setGeometry(place);
    result->setFont(shell::arialFont(13, true));
    return result;
}

QLineEdit *field(QWidget *parent, const QString &name, const QString &hint, const QRect &place)
{
    auto *result = new QLineEdit(parent);
    result->setObjectName(name);
    result->setGeometry(place);
    result->setFont(shell::arialFont(13));
    result->setToolTip(hint);
    return result;
}

void setFieldColour(QLineEdit *field, const QColor &colour)
{
    // Starts from the field's own palette, so that the roles other than Base keep their colours.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    field->setPalette(palette);
}

// Leaving the window for another one, or opening the field's context menu, moves no focus within
// the window: the field is still the one the respondent is in.
bool leavesTheField(const QFocusEvent *event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace

TfrmFIO::TfrmFIO(RespondentInfo &respondent, std::function<void()> beep)
    : m_respondent(respondent),
      m_beep(beep ? std::move(beep) : std::function<void()>(&QApplication::beep))
{
    makeFlowWindow(this, ProgramTitle, QSize(333, 218));
    setFont(shell::arialFont(11));

    // First, so that it lies beneath every other control.
    Bevel2 = new QFrame(this);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setFrameShape(QFrame::Panel);
    Bevel2->setFrameShadow(QFrame::Sunken);
    Bevel2->setGeometry(0, 0, 333, 199);

    Label1 = label(this, QStringLiteral("Label1"), QStringLiteral("Напечатайте свою фамилию и имя"),
                   QRect(27, 8, 232, 16));
    edtFIO = field(this, QStringLiteral("edtFIO"), shell::NameField::warning, QRect(27, 33, 279, 24));
    Label2 = label(this, QStringLiteral("Label2"), QStringLiteral("Сколько Вам лет?"), QRect(27, 63, 119, 16));
    edtYear = field(this, QStringLiteral("edtYear"), AgeHint, QRect(185, 63, 121, 24));
    // The labels name their fields for a screen reader; their texts carry no shortcut letter. The
    // fields' hints are read as their descriptions.
    Label1->setBuddy(edtFIO);
    Label2->setBuddy(edtYear);

    GroupBox1 = new QGroupBox(QStringLiteral("Ваш пол?"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(27, 88, 279, 49);
    GroupBox1->setFont(shell::arialFont(13, true));
    GroupBox1->setFocusPolicy(Qt::NoFocus);
    // The buttons lie on the frame; their places are given in the window's coordinates.
    const QPoint frameOrigin = GroupBox1->pos();
    rbtnMan = new QRadioButton(QStringLiteral("Мужчина"), GroupBox1);
    rbtnMan->setObjectName(QStringLiteral("rbtnMan"));
    // A child's geometry is relative to its parent: (56, 112) less the frame's (27, 88) gives (29,
    // 24) inside the group box.
    rbtnMan->setGeometry(QRect(QPoint(56, 112) - frameOrigin, QSize(81, 17)));
    rbtnMan->setFont(shell::arialFont(13));
    rbtnWoman = new QRadioButton(QStringLiteral("Женщина"), GroupBox1);
    rbtnWoman->setObjectName(QStringLiteral("rbtnWoman"));
    rbtnWoman->setGeometry(QRect(QPoint(198, 112) - frameOrigin, QSize(91, 17)));
    rbtnWoman->setFont(shell::arialFont(13));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 158, 305, 2);

    btnNext = new QPushButton(QStringLiteral("Далее"), this);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setGeometry(117, 166, 75, 25);
    // Setting up empty fields emits no change signal, so the starting state is set by hand.
    btnNext->setEnabled(false);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // Placed by hand at the bottom of the client area: 199 + 19 = 218, the window's height.
    StatusBar1->setGeometry(0, 199, 333, 19);
    StatusBar1->setSizeGripEnabled(false);
    // The system's status-line font, not the window's Arial.
    StatusBar1->setFont(QApplication::font(StatusBar1));

    setTabOrder(edtFIO, edtYear);
    setTabOrder(edtYear, rbtnMan);
    setTabOrder(rbtnMan, rbtnWoman);
    setTabOrder(rbtnWoman, btnNext);
    // The window is still hidden, so this only marks the field; its FocusIn arrives once the
    // window is active, when the event filter installed below can see it.
    edtFIO->setFocus();

    auto *nameRules = new shell::NameField(edtFIO, StatusBar1, m_beep);
    connect(nameRules, &shell::NameField::enterPressed, this, &TfrmFIO::edtFIOKeyDown);
    edtYear->setValidator(new AgeValidator([this] { refuseAgeInput(); }, edtYear));
    edtFIO->installEventFilter(this);
    edtYear->installEventFilter(this);

    connect(edtFIO, &QLineEdit::textChanged, this, &TfrmFIO::edtFIOChange);
    connect(edtYear, &QLineEdit::textChanged, this, &TfrmFIO::edtFIOChange);
    // The two buttons share a parent and so exclude each other: switching the choice toggles both
    // and runs the slot twice. That is harmless, since the slot recomputes everything from the
    // fields.
    connect(rbtnMan, &QRadioButton::toggled, this, &TfrmFIO::edtFIOChange);
    connect(rbtnWoman, &QRadioButton::toggled, this, &TfrmFIO::edtFIOChange);
    connect(btnNext, &QPushButton::clicked, this, &TfrmFIO::btnNextClick);
}

std::optional<Sex> TfrmFIO::chosenSex() const
{
    if (rbtnMan->isChecked())
        return Sex::Male;
    if (rbtnWoman->isChecked())
        return Sex::Female;
    return std::nullopt;
}

void TfrmFIO::edtFIOChange()
{
    btnNext->setEnabled(respondentComplete(edtFIO->text(), edtYear->text(), chosenSex()));
}

void TfrmFIO::edtFIOEnter()
{
    setFieldColour(edtFIO, FocusYellow);
    StatusBar1->clearMessage();
}

void TfrmFIO::edtFIOExit()
{
    setFieldColour(edtFIO, Qt::white);
    StatusBar1->clearMessage();
}

// Goes to the age field, the next one in the tab order set by the constructor.
void TfrmFIO::edtFIOKeyDown()
{
    focusNextChild();
}

void TfrmFIO::edtYearEnter()
{
    setFieldColour(edtYear, FocusYellow);
    StatusBar1->showMessage(AgeHint);
}

void TfrmFIO::edtYearExit()
{
    setFieldColour(edtYear, Qt::white);
    StatusBar1->clearMessage();
}

// Enter in the age field leads here. Focusing the radio button does not check it, so the sex must
// still be chosen.
void TfrmFIO::edtYearKeyDown()
{
    rbtnMan->setFocus(Qt::OtherFocusReason);
}

// Passing this filter does not mean the character stays: with "12" in the field a typed 3 passes,
// and the validator then refuses "123" for its length without a beep. An accepted key also puts
// the hint back after a warning.
bool TfrmFIO::edtYearKeyPress(QChar key)
{
    if (key == u'\r')
        return true;
    if (!acceptsAgeChar(key.unicode())) {
        refuseAgeInput();
        return false;
    }
    StatusBar1->showMessage(AgeHint);
    return true;
}

void TfrmFIO::refuseAgeInput()
{
    // Callable without a check, because the constructor replaces an empty function with
    // QApplication::beep.
    m_beep();
    StatusBar1->showMessage(AgeWarning);
}

void TfrmFIO::btnNextClick()
{
    // The button is enabled only while the fields are complete, so nothing is checked again here.
    m_respondent.name = edtFIO->text();
    m_respondent.age = parseAge(edtYear->text());
    m_respondent.sex = chosenSex();
    if (m_instruction)
        m_instruction->show();
    hide();
}

// Returning true keeps the event from the field. Focus events are only observed and travel on, so
// the field still does its own focus handling.
bool TfrmFIO::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtYear && event->type() == QEvent::KeyPress)
        return judgeAgeKey(static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        followFocus(watched, event);
    return RespondentWindow::eventFilter(watched, event);
}

bool TfrmFIO::judgeAgeKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        edtYearKeyDown();
        return true;
    }
    // Keys that type no character (arrows, Delete, Tab) and editing shortcuts (Ctrl+V …) pass
    // unjudged; what a shortcut brings into the field meets the validator.
    const QString text = event->text();
    // Delete and the Tab keys are named because they can carry a control character as text, which
    // the digit filter would refuse with a beep.
    if (text.isEmpty() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab
        || event->key() == Qt::Key_Delete || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    // One key event may carry several characters, and the first bad one drops them all: for "1a"
    // the 1 passes, the a is refused and neither reaches the field.
    for (const QChar key : text) {
        if (!edtYearKeyPress(key))
            return true;
    }
    return false;
}

void TfrmFIO::followFocus(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (field != edtFIO && field != edtYear)
        return;
    const auto *focus = static_cast<QFocusEvent *>(event);
    if (event->type() == QEvent::FocusIn) {
        // The focus came back from another window or a popup, whose FocusOut was ignored; running
        // Enter again would replace the message still on the status line.
        if (m_enteredField == field)
            return;
        // The previous field may still count as entered if its FocusOut was ignored. Its Exit must
        // run before the new Enter, because Exit clears the status line and would wipe the age
        // hint.
        if (m_enteredField == edtFIO)
            edtFIOExit();
        else if (m_enteredField == edtYear)
            edtYearExit();
        m_enteredField = field;
        field == edtFIO ? edtFIOEnter() : edtYearEnter();
    } else if (m_enteredField == field && leavesTheField(focus)) {
        m_enteredField = nullptr;
        field == edtFIO ? edtFIOExit() : edtYearExit();
    }
}

void TfrmFIO::showEvent(QShowEvent *event)
{
    // Centres on the first show only, so a later one leaves the window where the user moved it.
    if (!event->spontaneous() && !m_centred) {
        m_centred = true;
        shell::centreOnScreen(this);
    }
    RespondentWindow::showEvent(event);
}

void TfrmFIO::closeEvent(QCloseEvent *event)
{
    // The hide() in btnNextClick sends no close event, so going on to the instruction does not end
    // the program.
    event->accept();
    emit programEndRequested();
}

} // namespace questionnaire_b
