#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace testing {

// What a screen reader meets that carries no name of its own on any desktop: lines and bevels,
// pictures that only decorate, scroll bars, the menu bar that holds the named entries, the status
// line (named by its message, empty while there is none), and Qt's own scroll-area plumbing; the
// grips that only a mouse drags (splitter handles, the size grip), and the boxes that only lay out
// the named controls inside them (splitters, stacks of pages, plain widgets).
inline bool needsNoName(const QAccessibleInterface *control)
{
    switch (control->role()) {
    case QAccessible::Border:
    case QAccessible::Graphic:
    case QAccessible::ScrollBar:
    case QAccessible::MenuBar:
    case QAccessible::StatusBar:
    case QAccessible::Grip:
    case QAccessible::Splitter:
    case QAccessible::LayeredPane:
        return true;
    case QAccessible::Client:
        return control->object()
               && (control->object()->objectName().startsWith(QLatin1String("qt_scrollarea_"))
                   || control->object()->metaObject() == &QWidget::staticMetaObject);
    default:
        return false;
    }
}

inline QString describe(const QAccessibleInterface *control)
{
    const QObject *object = control->object();
    return QStringLiteral("%1 (%2, role %3)")
        .arg(object ? object->objectName() : QStringLiteral("?"),
             object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("?"))
        .arg(int(control->role()));
}

// Walks the window as a screen reader sees it, from the window down through every control that is
// not invisible, and lists those without a name. A table is one control here: its cells are read
// through its table interface, and the tests look at them there.
inline void collectUnnamed(QAccessibleInterface *control, QStringList &unnamed, QStringList &seen)
{
    if (!control || !control->isValid() || control->state().invisible)
        return;
    seen << describe(control);
    if (!needsNoName(control) && control->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << describe(control);
    if (control->role() == QAccessible::Table)
        return;
    for (int i = 0; i < control->childCount(); ++i)
        collectUnnamed(control->child(i), unnamed, seen);
}

inline QStringList unnamedControls(QWidget *window, QStringList *seen = nullptr)
{
    QStringList unnamed;
    QStringList visited;
    collectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed, visited);
    if (seen)
        *seen = visited;
    return unnamed;
}

inline QString accessibleText(QObject *control, QAccessible::Text which = QAccessible::Name)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(which) : QStringLiteral("<no interface>");
}

} // namespace testing
