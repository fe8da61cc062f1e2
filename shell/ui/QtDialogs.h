#pragma once

#include "Dialogs.h"

namespace shell {

// The real dialogs: QMessageBox and Qt's own (non-native) QFileDialog.
class QtDialogs final : public Dialogs
{
public:
    bool askYesNo(QWidget *parent, const QString &caption, const QString &text, DialogIcon icon) override;
    void showMessage(QWidget *parent, const QString &caption, const QString &text) override;
    void showError(QWidget *parent, const QString &text) override;
    std::optional<QString> chooseSaveFile(QWidget *parent, const SaveFileOptions &options) override;
};

} // namespace shell
