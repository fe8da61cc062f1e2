#include "QtDialogs.h"

#include "DialogTraces.h"
#include "SaveDialogKind.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>

namespace shell {

namespace {

QMessageBox::Icon toQtIcon(DialogIcon icon)
{
    switch (icon) {
    case DialogIcon::Warning: return QMessageBox::Warning;
    case DialogIcon::Question: return QMessageBox::Question;
    case DialogIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Qt's file dialog keeps its history and last folder, that is the names of the files saved (the
// respondents' names), in Qt's own settings file: read when a dialog opens, written when it
// closes. The programs keep no state, so every QSettings of the process is pointed below the null
// device, where no folder can be made: nothing is read there and nothing can be written. The
// last chosen file lives only in the windows that propose it again.
void keepNoSettings()
{
    static const bool pointed = [] {
        const QString nowhere = QProcess::nullDevice();
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
                QSettings::setPath(format, scope, nowhere);
        }
        return true;
    }();
    Q_UNUSED(pointed);
}

} // namespace

bool QtDialogs::askYesNo(QWidget *parent, const QString &caption, const QString &text, DialogIcon icon)
{
    QMessageBox box(toQtIcon(icon), caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("questionBox"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::showMessage(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.exec();
}

void QtDialogs::showError(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, m_applicationTitle, text, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("errorBox"));
    box.exec();
}

std::optional<QString> QtDialogs::chooseSaveFile(QWidget *parent, const SaveFileOptions &options)
{
    keepNoSettings();
    // Declared before the dialog, which writes its settings as it goes: on Windows the registry.
    const DialogTracesUndone undone;
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("saveDialog"));
    chooseSaveDialogKind(dialog);
    // Qt titles its own dialog "Save As" in the interface's language, but gives the system's
    // dialog no title at all: the same title for both.
    dialog.setWindowTitle(QCoreApplication::translate("QFileDialog", "Save As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(options.defaultSuffix);
    dialog.setSizeGripEnabled(true);

    // Qt reads the pattern from the last parentheses of a filter. A name that already shows its
    // pattern ("рисунок (*.jpg)") is used as it stands; otherwise the pattern is appended and hidden.
    const QString patternPart = QStringLiteral("(%1)").arg(options.filterPattern);
    if (options.filterName.endsWith(patternPart)) {
        dialog.setNameFilter(options.filterName);
    } else {
        dialog.setNameFilter(options.filterName + u' ' + patternPart);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
    }

    const QFileInfo proposed(options.proposedName);
    if (proposed.isAbsolute()) {
        dialog.setDirectory(proposed.absolutePath());
        dialog.selectFile(proposed.fileName());
    } else {
        dialog.setDirectory(QDir::currentPath());
        dialog.selectFile(options.proposedName);
    }

    while (dialog.exec() == QDialog::Accepted) {
        const QStringList files = dialog.selectedFiles();
        if (files.isEmpty())
            continue;
        const QFileInfo chosen(files.first());
        if (chosen.dir().exists())
            return chosen.absoluteFilePath();
        // The folder must exist: say so and let the user choose again.
        QMessageBox::warning(&dialog, dialog.windowTitle(),
                             QApplication::translate("shell", "Папка «%1» не существует.")
                                 .arg(QDir::toNativeSeparators(chosen.absolutePath())));
    }
    return std::nullopt;
}

namespace {

// The open dialogs, in the mode given: Qt's own, at the working folder, leaving no settings and
// no trace of the folders visited. The chosen paths, or none when the user cancelled.
QStringList chooseToOpen(QWidget *parent, const QString &caption, const QString &objectName,
                         QFileDialog::FileMode mode, QFileDialog::Options options = {})
{
    keepNoSettings();
    const DialogTracesUndone undone;
    QFileDialog dialog(parent, caption, QDir::currentPath());
    dialog.setObjectName(objectName);
    chooseSaveDialogKind(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    dialog.setOptions(dialog.options() | options);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace

QStringList QtDialogs::chooseOpenFiles(QWidget *parent, const QString &caption)
{
    // Any file: what a file holds is told by its content, not by its name.
    return chooseToOpen(parent, caption, QStringLiteral("openFilesDialog"), QFileDialog::ExistingFiles);
}

std::optional<QString> QtDialogs::chooseFolder(QWidget *parent, const QString &caption)
{
    const QStringList chosen = chooseToOpen(parent, caption, QStringLiteral("folderDialog"), QFileDialog::Directory,
                                            QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.first();
}

} // namespace shell
