#include "AboutUnit.h"

#include "CommonLook.h"

#include "ContentResource.h"
#include "JpegDecoder.h"
#include "JpegHeader.h"

#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <utility>

namespace shell {

namespace {

const QString textResource = QStringLiteral(":/shell/about.txt");
const QString pictureResource = QStringLiteral(":/shell/about.jpg");

QImage toImage(const DecodedJpeg &decoded)
{
    QImage image(decoded.width, decoded.height, QImage::Format_RGB888);
    const int stride = decoded.width * 3;
    for (int y = 0; y < decoded.height; ++y)
        std::copy_n(decoded.rgb.constData() + y * stride, stride, reinterpret_cast<char *>(image.scanLine(y)));
    return image;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      Image1(new QLabel(this)), Memo1(new QPlainTextEdit(this)), Bevel2(new QFrame(this)),
      btnOK(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("О проекте"));
    setFixedSize(552, 385);
    setModal(true);

    paintBackground(this, FlowBackground);
    setFont(arialFont(14));

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(9, 9, 148, 330);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(168, 9, 375, 317);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The text has no label of its own: a screen reader names it by the window's caption.
    Memo1->setAccessibleName(windowTitle());
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, FlowBackground);
    memoPalette.setColor(QPalette::Window, FlowBackground);
    // The selection keeps its colours when the text loses the focus.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        memoPalette.setColor(QPalette::Inactive, role, memoPalette.color(QPalette::Active, role));
    Memo1->setPalette(memoPalette);

    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setGeometry(174, 333, 371, 2);
    Bevel2->setFrameShape(QFrame::HLine);
    Bevel2->setFrameShadow(QFrame::Sunken);

    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(QStringLiteral("OK"));
    btnOK->setGeometry(462, 347, 85, 29);
    // Never the dialog's default button: Return presses OK only while OK has the focus.
    btnOK->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, &TfrmAbout::btnOKClick);

    // OK first in the tab order, then the text.
    setTabOrder(btnOK, Memo1);

    installEventFilter(this);
    for (QWidget *control : findChildren<QWidget *>())
        control->installEventFilter(this);

    loadContent();
}

void TfrmAbout::loadContent()
{
    const ContentLines text = loadContentLines(textResource);
    if (!text.ok()) {
        m_contentError = text.error;
        return;
    }
    m_text = text.lines.join(u'\n');

    QFile file(pictureResource);
    if (!file.open(QIODevice::ReadOnly)) {
        m_contentError = QStringLiteral("Нет рисунка окна «О проекте».");
        return;
    }
    m_pictureBytes = file.readAll();
    const QString headerError = jpegHeaderError(m_pictureBytes);
    if (!headerError.isEmpty()) {
        m_contentError = QStringLiteral("Рисунок окна «О проекте» не читается: %1").arg(headerError);
        m_pictureBytes.clear();
    }
}

void TfrmAbout::showPicture()
{
    if (m_pictureBytes.isEmpty())
        return;
    const DecodedJpeg decoded = decodeJpeg(m_pictureBytes);
    m_pictureBytes.clear();
    if (!decoded.ok())
        return; // the header was sound; the window shows the text without the picture
    m_picture = toImage(decoded);
    Image1->setPixmap(QPixmap::fromImage(
        m_picture.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

QImage TfrmAbout::picture()
{
    showPicture();
    return m_picture;
}

void TfrmAbout::btnOKClick()
{
    close();
}

bool TfrmAbout::FormKeyDown(int key)
{
    if (key != Qt::Key_Escape)
        return false;
    close();
    return true;
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && (watched == this || isAncestorOf(static_cast<QWidget *>(watched)))) {
        if (FormKeyDown(static_cast<QKeyEvent *>(event)->key()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmAbout::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter belong to the controls: OK takes them while it has the focus, the text
    // does nothing with them. A dialog would otherwise press its default button from anywhere.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (focusWidget() == btnOK && !(event->modifiers() & ~Qt::KeypadModifier))
            btnOK->click();
        else
            event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    showPicture();
    // Given to the text edit at the first showing: it lays its text out as soon as it has it, which
    // at start-up, with this window hidden, is work the respondent window would wait for.
    if (!m_text.isNull())
        Memo1->setPlainText(std::exchange(m_text, QString()));
    QTextCursor start = Memo1->textCursor();
    start.movePosition(QTextCursor::Start);
    Memo1->setTextCursor(start);
    Memo1->verticalScrollBar()->setValue(0);
    Memo1->horizontalScrollBar()->setValue(0);

    centreOnScreen(this);
    QDialog::showEvent(event);
    btnOK->setFocus(Qt::OtherFocusReason);
}

} // namespace shell
