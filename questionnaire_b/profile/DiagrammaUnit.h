#pragma once

#include "ProfileDrawing.h"
#include "ProfilePicture.h"

#include <QDialog>
#include <QString>

#include <functional>

class QAction;
class QMenuBar;

namespace shell {
class Dialogs;
}

namespace questionnaire_b {

class PictureView;

// The profile window. Every show reads the respondent's name and stens through the two sources and draws
// the profile onto the window's one picture; "Сохранить" writes that picture as JPEG; closing with the
// picture never saved asks first. It is a modal side window: exec() runs until it closes, and closing only
// hides it, so it can be shown again.
class TfrmDiagramma final : public QDialog
{
    Q_OBJECT

public:
    using NameSource = std::function<QString()>;
    using StenSource = std::function<ProfileStens()>;

    // about: the About window, shown modally from the menu; may be null, and set later where the
    // About window is created after this one (the programs' creation order).
    TfrmDiagramma(NameSource name, StenSource stens, shell::Dialogs &dialogs, QDialog *about,
                  QWidget *parent = nullptr);
    void setAboutWindow(QDialog *about) { m_about = about; }

    bool pictureSaved() const { return m_pictureSaved; }
    // The picture as last drawn; null until the window is first shown.
    const QImage &picture() const { return m_picture; }

public slots:
    void FormShow();
    void mnuSaveClick();
    void mnuExitClick();
    void mnuAboutClick();

public:
    // True when the window may close: the picture was saved, or the user agrees to lose it.
    bool FormCloseQuery();

    // A dialog's reject() (Escape, or a window system's request) would hide it past the close
    // check; here it asks as the title-bar button does.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Escape is no command of this window: only "Закрыть" and the title-bar button close it.
    void keyPressEvent(QKeyEvent *event) override;

private:

    NameSource m_name;
    StenSource m_stens;
    shell::Dialogs &m_dialogs;
    QDialog *m_about;

    // Made (white) at the first showing, which many runs never reach: 700 KB not filled at start.
    QImage m_picture;
    bool m_pictureSaved = false;
    QString m_lastChosenPath;

    QMenuBar *MainMenu1;
    QAction *mnuSave;
    QAction *mnuExit;
    QAction *mnuAbout;
    PictureView *Image1;
};

} // namespace questionnaire_b
