#include "NameField.h"

#include "KeyboardLayout.h"
#include "NameRules.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStatusBar>
#include <QValidator>

#include <limits>

namespace shell {

namespace {

// Holds pasted and dropped text to the name rule; typed keys have been judged before they get here.
class NameValidator final : public QValidator
{
public:
    NameValidator(std::function<void()> refused, QObject *parent)
        : QValidator(parent), m_refused(std::move(refused))
    {
    }

    State validate(QString &input, int &) const override
    {
        if (acceptsNameText(input))
            return Acceptable;
        m_refused();
        return Invalid;
    }

private:
    std::function<void()> m_refused;
};

} // namespace

NameField::NameField(QLineEdit *edtFIO, QStatusBar *statusBar, std::function<void()> beep)
    : QObject(edtFIO), m_edit(edtFIO), m_statusBar(statusBar),
      m_beep(beep ? std::move(beep) : std::function<void()>(&QApplication::beep))
{
    // QLineEdit caps its text at 32767 characters by default and cuts a longer paste before the
    // validator sees it: the cut text could pass where the whole is refused.
    m_edit->setMaxLength(std::numeric_limits<int>::max());
    m_edit->setValidator(new NameValidator([this] { refuse(); }, this));
    m_edit->installEventFilter(this);
    useRussianLayoutWhileFocused(m_edit);
}

bool NameField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress)
        return judgeKey(static_cast<QKeyEvent *>(event));
    return QObject::eventFilter(watched, event);
}

bool NameField::judgeKey(QKeyEvent *event)
{
    const QString text = event->text();
    // Tab moves the focus, and Delete is an editing key that X11 sends with the text "\x7f": neither
    // is a typed character.
    if (text.isEmpty() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab
        || event->key() == Qt::Key_Delete)
        return false;
    // Shortcuts carry control characters as their text; the field's own editing keys stay usable,
    // and what they bring in (a paste) meets the validator.
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;

    // Keycodes name the physical key on X11, Wayland and Windows (KeyboardLayout.h); elsewhere
    // (and in synthetic events) the delivered character is all there is.
    const PhysicalKey key = physicalKey(*event);
    const bool oneKey = text.size() == 1;
    QString taken;
    for (const QChar typed : text) {
        const QChar ch = typedNameChar(typed, oneKey ? key.keycode : 0, event->modifiers() & Qt::ShiftModifier,
                                       key.capsLock, key.known);
        if (!acceptsNameChar(ch)) {
            refuse();
            emit characterJudged(ch, false);
            return true;
        }
        taken += ch;
    }
    if (m_statusBar)
        m_statusBar->clearMessage();
    for (const QChar ch : std::as_const(taken))
        emit characterJudged(ch, true);

    if (taken == u"\r") {
        emit enterPressed();
        return true;
    }
    if (taken == text)
        return false; // the field types it as usual: letters, space, Backspace
    m_edit->insert(taken);
    return true;
}

void NameField::refuse()
{
    m_beep();
    if (m_statusBar)
        m_statusBar->showMessage(warning);
}

} // namespace shell
