/*
 * Builds the window from fixed positions, then wires its controls to slots that store the name,
 * hide the window and emit signals; what follows is up to the receivers. One test, whether the
 * name holds a letter, decides about the start: it sets the state of the start button on each text
 * change and is repeated on Enter and on the click itself. The name reaches the shared
 * RespondentInfo only at the start, before the signal goes out.
 */
#include "FIOUnit.h"

#include "DarmikLook.h"
#include "DarmikPictures.h"
#include "NameField.h"
#include "NameRules.h"
#include "RespondentInfo.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

namespace inventory_a {

// Keeps a reference to `respondent`, which must outlive the window; the instruction is only read
// here to fill the memo.
TfrmFIO::TfrmFIO(RespondentInfo &respondent, const QStringList &instruction, QWidget *parent)
    : shell::RespondentWindow(parent), m_respondent(respondent)
{
    // CustomizeWindowHint drops the default decorations, so only the title, system menu and close
    // button named here are asked for.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("методика Дармика-EPI"));
    setFont(shell::arialFont(11));
    paintFlowBackground(this);

    GroupBox1 = captionFrame(QStringLiteral("Информация"), 12, true, this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 6, 432, 116);

    Image1 = new QLabel(GroupBox1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(informationPicture());
    Image1->setGeometry(12, 24, 32, 32);

    Label2 = new QLabel(QStringLiteral("Введите информацию о тестируемом"), GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(shell::arialFont(12));
    Label2->setGeometry(56, 32, 364, 16);

    lblFIO = new QLabel(QStringLiteral("Фамилия Имя Отчество"), GroupBox1);
    lblFIO->setObjectName(QStringLiteral("lblFIO"));
    lblFIO->setFont(shell::arialFont(12, true));
    lblFIO->setGeometry(12, 64, 408, 16);

    edtFIO = new QLineEdit(GroupBox1);
    edtFIO->setObjectName(QStringLiteral("edtFIO"));
    edtFIO->setFont(shell::arialFont(13));
    edtFIO->setGeometry(12, 82, 408, 24);
    lblFIO->setBuddy(edtFIO);

    GroupBox2 = captionFrame(QStringLiteral("Инструкция"), 12, true, this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(8, 128, 432, 158);

    Memo1 = new QPlainTextEdit(GroupBox2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFont(shell::arialFont(13));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // An unfilled viewport lets the background behind it show through the text.
    Memo1->viewport()->setAutoFillBackground(false);
    Memo1->setPlainText(instruction.join(u'\n'));
    Memo1->setGeometry(6, 22, 420, 130);
    // The text fills its frame and has no label of its own: a screen reader names it by the frame's caption.
    Memo1->setAccessibleName(GroupBox2->title());

    spdbtnAbout = new QToolButton(this);
    spdbtnAbout->setObjectName(QStringLiteral("spdbtnAbout"));
    spdbtnAbout->setText(QStringLiteral("О проекте"));
    spdbtnAbout->setFont(shell::arialFont(12));
    spdbtnAbout->setFocusPolicy(Qt::NoFocus);
    spdbtnAbout->setGeometry(8, 294, 96, 28);

    btnNext = new QPushButton(QStringLiteral("Начало теста"), this);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    // The field starts empty; edtFIOChange enables the button once a letter is there.
    btnNext->setEnabled(false);
    btnNext->setGeometry(216, 294, 108, 28);

    btnExit = new QPushButton(QStringLiteral("Выход из теста"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    btnExit->setGeometry(332, 294, 108, 28);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // 336 + 22 = 358, the client height set at the end, so the bar sits on the bottom edge.
    StatusBar1->setGeometry(0, 336, 448, 22);

    setTabOrder(edtFIO, btnNext);
    setTabOrder(btnNext, btnExit);
    setTabOrder(btnExit, Memo1);
    edtFIO->setFocus();

    auto *rules = new shell::NameField(edtFIO, StatusBar1);
    connect(rules, &shell::NameField::enterPressed, this, &TfrmFIO::edtFIOKeyDown);
    // textChanged also fires when the text is set from code, so the button follows the field in
    // that case too.
    connect(edtFIO, &QLineEdit::textChanged, this, &TfrmFIO::edtFIOChange);
    connect(btnNext, &QPushButton::clicked, this, &TfrmFIO::btnNextClick);
    connect(btnExit, &QPushButton::clicked, this, &TfrmFIO::btnExitClick);
    connect(spdbtnAbout, &QToolButton::clicked, this, &TfrmFIO::spdbtnAboutClick);

    placeCentred(this, 448, 358, true);
}

void TfrmFIO::btnNextClick()
{
    if (!shell::nameHasLetter(edtFIO->text()))
        return;
    // Stored before the signal, since a directly connected slot runs inside the emit and may read
    // the name at once.
    m_respondent.name = edtFIO->text();
    hide();
    emit testStarted();
}

void TfrmFIO::btnExitClick()
{
    // Only asks for the end; the window is not closed here, so this click does not lead to a
    // second request from closeEvent.
    emit programEndRequested();
}

void TfrmFIO::spdbtnAboutClick()
{
    emit aboutRequested();
}

void TfrmFIO::edtFIOKeyDown()
{
    if (shell::nameHasLetter(edtFIO->text()))
        btnNextClick();
}

void TfrmFIO::edtFIOChange(const QString &text)
{
    btnNext->setEnabled(shell::nameHasLetter(text));
}

void TfrmFIO::closeEvent(QCloseEvent *event)
{
    // The close is accepted without a question, and a name typed so far is not stored.
    event->accept();
    emit programEndRequested();
}

} // namespace inventory_a
