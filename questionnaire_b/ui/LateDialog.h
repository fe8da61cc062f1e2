#pragma once

#include <QDialog>
#include <QPointer>

namespace questionnaire_b {

// Stands in for a modal window that is created later than the window that opens it: the profile
// window is created before the About window, yet takes the About window when it is constructed.
// exec() runs the real window once it is known; it never shows itself.
class LateDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit LateDialog(QWidget *parent) : QDialog(parent) {}

    void setTarget(QDialog *target) { m_target = target; }

    int exec() override { return m_target ? m_target->exec() : QDialog::Rejected; }

private:
    QPointer<QDialog> m_target;
};

} // namespace questionnaire_b
