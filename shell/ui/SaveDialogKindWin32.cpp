/*
 * Permits the native save dialog by clearing the option that forbids it.
 */
#include "SaveDialogKind.h"

#include <QFileDialog>

namespace shell {

void chooseSaveDialogKind(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, false);
}

} // namespace shell
