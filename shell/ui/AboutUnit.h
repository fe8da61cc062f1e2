#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace shell {

// The About window both programs carry (instance frmAbout): the project's picture on the left, the
// credits text on the right, closed by "OK", Escape from any control, or the close box. Created
// hidden with the other windows and shown modally with exec(); every showing looks the same (text
// scrolled to the top, no selection, focus on OK).
//
// The text and the picture are compiled in (":/shell/about.txt", ":/shell/about.jpg") and read at
// creation, but the text goes into Memo1 and the picture is decoded with libjpeg only when the
// window is first shown, which many runs never do: at creation only the picture's header is read.
// The program's build step checks contentError() and refuses to start with a message when either
// cannot be used.
class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);

    // Empty when the text and the picture loaded; otherwise a message for the user.
    QString contentError() const { return m_contentError; }

    // The picture as decoded, before it is scaled into Image1 (null when it did not load).
    QImage picture();

    QLabel *Image1;
    QPlainTextEdit *Memo1;
    QFrame *Bevel2;
    QPushButton *btnOK;

public slots:
    void btnOKClick();

protected:
    // Sees every key of the window before its controls do; Escape closes the window.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool FormKeyDown(int key);
    void loadContent();
    // Decodes the picture into Image1 once; later calls do nothing.
    void showPicture();

    QString m_text; // the credits until the window is first shown
    QByteArray m_pictureBytes;
    QImage m_picture;
    QString m_contentError;
};

} // namespace shell
