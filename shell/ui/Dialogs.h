#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace shell {

enum class DialogIcon { None, Warning, Question };

// What a save dialog offers: the name it proposes (a bare name opens in the current folder, a
// path in its folder), the suffix added to a name typed without one, and a single file type.
// The chosen folder must exist, and replacing an existing file is confirmed first.
struct SaveFileOptions
{
    QString proposedName;
    QString defaultSuffix; // "txt", without the dot
    QString filterName;    // as the user sees it: "Текстовые файлы"
    QString filterPattern; // "*.txt"
};

// Every modal question, message and file dialog of the programs goes through this seam, so that
// window tests answer them from a script instead of waiting on a real box.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A question with the buttons Yes and No; true for Yes.
    virtual bool askYesNo(QWidget *parent, const QString &caption, const QString &text, DialogIcon icon) = 0;
    // A plain message window with an OK button.
    virtual void showMessage(QWidget *parent, const QString &caption, const QString &text) = 0;
    // The standard error box, captioned with the application's title.
    virtual void showError(QWidget *parent, const QString &text) = 0;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<QString> chooseSaveFile(QWidget *parent, const SaveFileOptions &options) = 0;
    // Existing files to read, of any type, under the caption; empty when the user cancels.
    virtual QStringList chooseOpenFiles(QWidget *parent, const QString &caption) = 0;
    // An existing folder to read, under the caption; nothing when the user cancels.
    virtual std::optional<QString> chooseFolder(QWidget *parent, const QString &caption) = 0;
};

} // namespace shell
