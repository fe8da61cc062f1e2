#pragma once

#include "Dialogs.h"

#include <utility>

namespace shell {

// The real dialogs: QMessageBox, and QFileDialog as the system's save dialog on Windows and as
// Qt's own elsewhere (SaveDialogKind.h).
class QtDialogs final : public Dialogs
{
public:
    // The standard error box is captioned with the program's title ("Darmik101", "Сорвел 187").
    explicit QtDialogs(QString applicationTitle = {}) : m_applicationTitle(std::move(applicationTitle)) {}

    bool askYesNo(QWidget *parent, const QString &caption, const QString &text, DialogIcon icon) override;
    void showMessage(QWidget *parent, const QString &caption, const QString &text) override;
    void showError(QWidget *parent, const QString &text) override;
    std::optional<QString> chooseSaveFile(QWidget *parent, const SaveFileOptions &options) override;
    QStringList chooseOpenFiles(QWidget *parent, const QString &caption) override;
    std::optional<QString> chooseFolder(QWidget *parent, const QString &caption) override;

private:
    QString m_applicationTitle;
};

} // namespace shell
