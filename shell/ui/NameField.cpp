#include "NameField.h"

#include "KeyboardLayout.h"
#include "NameRules.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStatusBar>
#include <QValidator>

namespace shell {

namespace {

// Holds pasted and dropped text to the name rules; typed keys have been judged before they get here.
class NameValidator final : public QValidator
{
public:
    NameValidator(std::function<void(const QString &)> refused, QObject *parent)
        : QValidator(parent), m_refused(std::move(refused))
    {
    }

    State validate(QString &input, int &) const override
    {
        // The length first: a huge paste is refused before a character of it is looked at.
        if (input.size() > MaxNameLength) {
            m_refused(NameField::lengthWarning);
            return Invalid;
        }
        if (!acceptsNameText(input)) {
            m_refused(NameField::warning);
            return Invalid;
        }
        return Acceptable;
    }

private:
    std::function<void(const QString &)> m_refused;
};

} // namespace

NameField::NameField(QLineEdit *edtFIO, QStatusBar *statusBar, std::function<void()> beep)
    : QObject(edtFIO), m_edit(edtFIO), m_statusBar(statusBar),
      m_beep(beep ? std::move(beep) : std::function<void()>(&QApplication::beep))
{
    // One past the cap: the line edit cuts what comes in to its own limit before the validator
    // sees it, and stores an undo step per character it takes, so a paste of millions of letters
    // costs no more than one of 126. Whatever would pass the cap still comes out one too long and
    // is refused whole, where a limit at the cap itself would let in the head of a paste too long.
    m_edit->setMaxLength(MaxNameLength + 1);
    m_edit->setValidator(new NameValidator([this](const QString &rule) { refuse(rule); }, this));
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
            refuse(warning);
            emit characterJudged(ch, false);
            return true;
        }
        taken += ch;
    }
    // What the key would type in place of the selection, Backspace and Enter aside.
    const qsizetype typed = taken.size() - taken.count(u'\b') - taken.count(u'\r');
    if (typed > 0 && m_edit->text().size() - m_edit->selectedText().size() + typed > MaxNameLength) {
        refuse(lengthWarning);
        emit characterJudged(taken.front(), false);
        return true;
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

void NameField::refuse(const QString &rule)
{
    m_beep();
    if (m_statusBar)
        m_statusBar->showMessage(rule);
}

} // namespace shell
