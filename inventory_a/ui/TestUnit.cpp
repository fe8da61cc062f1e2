/*
 * Shows one statement at a time and passes the answers to the session. The constructor copies the
 * bank's lines into a hidden text field; each click then answers the current item, which moves the
 * session on, and showCurrentItem displays the item it now stands at. The position lives only in
 * the session, so the window has no counter to keep in step.
 */
#include "TestUnit.h"

#include "DarmikLook.h"
#include "Dialogs.h"
#include "EpiItemBank.h"
#include "EpiSession.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

namespace inventory_a {

namespace {

QPushButton *answerButton(const QString &caption, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(shell::arialFont(21, true));
    // Changing one colour in a copy of the button's palette keeps the others as they were.
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, QColor(128, 0, 128));
    button->setPalette(palette);
    button->setFixedSize(50, 50);
    return button;
}

} // namespace

TfrmTest::TfrmTest(EpiSession &session, const EpiItemBank &bank, shell::Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_session(session),
      m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmTest"));
    setWindowTitle(QStringLiteral("методика Дармика-EPI"));
    setFont(shell::arialFont(11));
    paintFlowBackground(this);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setGeometry(0, 0, 422, 225);

    grboxVopros = captionFrame(QString(), 11, false, this);
    grboxVopros->setObjectName(QStringLiteral("grboxVopros"));
    grboxVopros->setGeometry(8, 6, 406, 106);

    lblVopros = new QLabel(grboxVopros);
    lblVopros->setObjectName(QStringLiteral("lblVopros"));
    lblVopros->setFont(shell::arialFont(13, true));
    lblVopros->setWordWrap(true);
    lblVopros->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The fixed size keeps the label inside the 406 by 106 frame: 22 + 361 = 383 and 24 + 73 = 97.
    // A long statement wraps but does not enlarge it.
    lblVopros->setFixedSize(361, 73);
    lblVopros->move(22, 24);

    GroupBox1 = captionFrame(QStringLiteral("Выбери степень своего согласия с утверждением"), 11, false, this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 118, 406, 99);

    // BitBtn_3Click tells the answers apart by these captions, so a caption changed here must be
    // changed there too.
    BitBtn_3 = answerButton(QStringLiteral("Да"), QStringLiteral("BitBtn_3"), GroupBox1);
    BitBtn_3->move(128, 32);
    BitBtn_2 = answerButton(QStringLiteral("Нет"), QStringLiteral("BitBtn_2"), GroupBox1);
    BitBtn_2->move(228, 32);

    // The statements as the test holds them: line k - 1 is item k. Never shown.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setReadOnly(true);
    // Each statement becomes one text block; a line break inside a statement would shift all later
    // ones.
    Memo1->setPlainText(bank.lines().join(u'\n'));
    Memo1->setVisible(false);
    Memo1->setFocusPolicy(Qt::NoFocus);

    setTabOrder(BitBtn_3, BitBtn_2);
    BitBtn_3->setFocus();

    connect(BitBtn_3, &QPushButton::clicked, this, &TfrmTest::BitBtn_3Click);
    connect(BitBtn_2, &QPushButton::clicked, this, &TfrmTest::BitBtn_3Click);

    placeCentred(this, 422, 225, true);
    // This comes last because it uses the frame, label, buttons and text created above.
    showCurrentItem();
}

void TfrmTest::showCurrentItem()
{
    grboxVopros->setTitle(m_session.progressCaption());
    // Items count from 1 and blocks from 0, so item 12 is block 11. A number without a block gives
    // an empty text.
    lblVopros->setText(Memo1->document()->findBlockByNumber(m_session.currentItem() - 1).text());
    // The focus stays on the answer button used; a screen reader reads the new statement there.
    const QString statement = grboxVopros->title() + u' ' + lblVopros->text();
    BitBtn_3->setAccessibleDescription(statement);
    BitBtn_2->setAccessibleDescription(statement);
}

void TfrmTest::BitBtn_3Click()
{
    // Both buttons share this slot, and sender() tells which was clicked; it is null when no
    // signal led here.
    const auto *button = qobject_cast<const QPushButton *>(sender());
    if (!button || m_session.isFinished())
        return;
    const QString caption = button->text();
    if (caption == QStringLiteral("Нет"))
        m_session.answer(EpiAnswer::No);
    else if (caption == QStringLiteral("Да"))
        m_session.answer(EpiAnswer::Yes);
    else
        return;

    // The answer has already moved the session on: after item 56 it stands at 57, which is still
    // shown; after 57 it stands at 58 and the run is finished.
    if (!m_session.isFinished()) {
        showCurrentItem();
        return;
    }
    // Hiding sends no close event, so the question in closeEvent is not asked at the regular end.
    hide();
    emit runFinished();
}

void TfrmTest::closeEvent(QCloseEvent *event)
{
    // The question comes at any point of the run, even before the first answer. A refusal leaves
    // the session and the current statement as they are.
    if (m_dialogs.askYesNo(this, QStringLiteral("Внимание!"), QStringLiteral("Закрыть тест?"),
                           shell::DialogIcon::Warning)) {
        event->accept();
        emit programEndRequested();
    } else {
        event->ignore();
    }
}

} // namespace inventory_a
