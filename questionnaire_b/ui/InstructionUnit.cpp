#include "InstructionUnit.h"

#include "Dialogs.h"
#include "WindowLook.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include <utility>

namespace questionnaire_b {

TfrmInstruction::TfrmInstruction(const QStringList &instruction, QWidget *testWindow, shell::Dialogs &dialogs)
    : Memo1(new QPlainTextEdit(this)), btnStart(new QPushButton(this)), m_text(instruction.join(u'\n')),
      m_testWindow(testWindow), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmInstruction"));
    makeFlowWindow(this, QStringLiteral("Инструкция"), QSize(369, 244));
    setFont(shell::arialFont(11));

    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(3, 3, 363, 202);
    Memo1->setFont(shell::arialFont(13));
    Memo1->setReadOnly(true);
    // Read-only, yet the keyboard still moves through the text, since the text holds the focus.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The text fills the window and has no label of its own: a screen reader names it by the caption.
    Memo1->setAccessibleName(windowTitle());

    btnStart->setObjectName(QStringLiteral("btnStart"));
    btnStart->setGeometry(143, 211, 84, 25);
    btnStart->setText(QStringLiteral("Старт теста"));
    btnStart->setToolTip(QStringLiteral("Для начала теста нажмите кнопку \"Старт теста\""));

    setTabOrder(Memo1, btnStart);
    Memo1->setFocus();

    connect(btnStart, &QPushButton::clicked, this, &TfrmInstruction::btnStartClick);
}

void TfrmInstruction::btnStartClick()
{
    hide();
    if (m_testWindow)
        m_testWindow->show();
}

void TfrmInstruction::showEvent(QShowEvent *event)
{
    if (!event->spontaneous() && !m_centred) {
        m_centred = true;
        // Set here, before the window maps, rather than at creation: a text edit lays its text out
        // as soon as it is given it, and at start-up, where this window is still hidden, that cost
        // the respondent window about a millisecond of its showing.
        Memo1->setPlainText(std::exchange(m_text, QString()));
        shell::centreOnScreen(this);
    }
    QWidget::showEvent(event);
}

void TfrmInstruction::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    FormClose();
}

bool TfrmInstruction::FormCloseQuery()
{
    return m_dialogs.askYesNo(this, QStringLiteral("Внимание"), QStringLiteral("Закрыть программу?"),
                              shell::DialogIcon::Question);
}

void TfrmInstruction::FormClose()
{
    emit programEndRequested();
}

} // namespace questionnaire_b
