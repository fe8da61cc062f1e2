#include "DiagrammaUnit.h"

#include "CommonLook.h"
#include "Dialogs.h"
#include "PictureView.h"
#include "ProfileJpeg.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QKeyEvent>
#include <QShowEvent>
#include <QStringList>
#include <QVBoxLayout>

namespace questionnaire_b {

TfrmDiagramma::TfrmDiagramma(NameSource name, StenSource stens, shell::Dialogs &dialogs, QDialog *about,
                             QWidget *parent)
    : QDialog(parent)
    , m_name(std::move(name))
    , m_stens(std::move(stens))
    , m_dialogs(dialogs)
    , m_about(about)
{
    setObjectName(QStringLiteral("frmDiagramma"));
    setWindowTitle(QStringLiteral("Профиль личности"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    // Three commands straight on the bar: an action without a menu runs when its title is clicked.
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    mnuSave = MainMenu1->addAction(QStringLiteral("Сохранить"));
    mnuSave->setObjectName(QStringLiteral("mnuSave"));
    mnuExit = MainMenu1->addAction(QStringLiteral("Закрыть"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    mnuAbout = MainMenu1->addAction(QStringLiteral("О проекте"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    connect(mnuSave, &QAction::triggered, this, &TfrmDiagramma::mnuSaveClick);
    connect(mnuExit, &QAction::triggered, this, &TfrmDiagramma::mnuExitClick);
    connect(mnuAbout, &QAction::triggered, this, &TfrmDiagramma::mnuAboutClick);

    Image1 = new PictureView(m_picture, QSize(ProfilePicture::Width, ProfilePicture::Height), this);
    Image1->setObjectName(QStringLiteral("Image1"));

    // The menu bar sits above the client area; the picture fills the client area exactly, and the
    // window keeps that size.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(Image1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmDiagramma::FormShow()
{
    const QString name = m_name();
    const ProfileStens stens = m_stens();
    if (m_picture.isNull())
        m_picture = ProfilePicture();
    drawProfile(m_picture, name, stens);
    Image1->update();

    // What the picture shows, for a screen reader: its title, and the sten of every factor in the
    // order of the columns.
    QStringList points;
    for (int k = 0; k < int(stens.size()); ++k)
        points << profileFactorName(k) + u' ' + QString::number(stens[std::size_t(k)]);
    Image1->setAccessibleName(profileTitle(name));
    Image1->setAccessibleDescription(points.join(QStringLiteral(", ")));
}

void TfrmDiagramma::mnuSaveClick()
{
    const shell::SaveFileOptions options{
        m_lastChosenPath.isEmpty() ? QStringLiteral("профиль") : m_lastChosenPath,
        QStringLiteral("jpg"),
        QStringLiteral("рисунок (*.jpg)"),
        QStringLiteral("*.jpg"),
    };
    const std::optional<QString> path = m_dialogs.chooseSaveFile(this, options);
    if (!path)
        return;
    m_lastChosenPath = *path;

    const shell::WriteResult result = saveProfileJpeg(m_picture, *path);
    if (!result.ok) {
        m_dialogs.showError(this, tr("Не удаётся сохранить файл «%1».\n%2")
                                      .arg(QDir::toNativeSeparators(*path), result.error));
        return;
    }
    m_pictureSaved = true;
}

void TfrmDiagramma::mnuExitClick()
{
    close();
}

void TfrmDiagramma::mnuAboutClick()
{
    if (m_about)
        m_about->exec();
    // The About window belongs to no window, so the desktop need not give the keyboard back here.
    activateWindow();
}

bool TfrmDiagramma::FormCloseQuery()
{
    if (m_pictureSaved)
        return true;
    return m_dialogs.askYesNo(this, QStringLiteral("Внимание!"),
                              QStringLiteral("Профиль личности не сохранен. Закрыть окно?"),
                              shell::DialogIcon::Warning);
}

void TfrmDiagramma::reject()
{
    close();
}

void TfrmDiagramma::showEvent(QShowEvent *event)
{
    // A spontaneous show is the window system restoring the window, not the program showing it.
    if (!event->spontaneous()) {
        shell::centreOnScreen(this);
        FormShow();
    }
    QDialog::showEvent(event);
}

void TfrmDiagramma::closeEvent(QCloseEvent *event)
{
    // Not QDialog::closeEvent: it would reject(), which comes back here. An accepted close hides the
    // window, which also ends a running exec().
    event->setAccepted(FormCloseQuery());
}

void TfrmDiagramma::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace questionnaire_b
