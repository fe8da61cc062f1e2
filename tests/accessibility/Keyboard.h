#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace testing {

// Where the keyboard's next key goes, as the window system would deliver it: an open popup menu
// takes every key; otherwise the focused control of the active window; otherwise the window itself
// (the profile window has no control that takes the focus).
inline QWidget *keyboardTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = keyboardTarget();
    if (!target)
        qFatal("no window takes the keyboard");
    QTest::keyClick(target, key, modifiers);
}

// Keys of the Latin keyboard, each as one key click carrying its character, as the desktop delivers
// them on a Latin layout. The name field takes them as the Russian layout's letters on the same keys.
inline void typeKeys(const char *keys)
{
    for (const char *key = keys; *key; ++key) {
        QWidget *target = keyboardTarget();
        if (!target)
            qFatal("no window takes the keyboard");
        QTest::keyClick(target, *key);
    }
}

// Alt pressed and released on its own: Qt's menu bar takes the keyboard and highlights its first entry.
inline void altAlone()
{
    press(Qt::Key_Alt);
}

} // namespace testing
