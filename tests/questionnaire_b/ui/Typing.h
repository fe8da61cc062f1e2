#pragma once

#include <QString>
#include <QTest>

namespace testing {

// Types the characters as the keyboard delivers them: each one a key press carrying that text.
// (QTest::keyClicks knows only ASCII.)
inline void type(QWidget *widget, const QString &characters)
{
    for (const QChar ch : characters) {
        Qt::Key key;
        switch (ch.unicode()) {
        case u'\b': key = Qt::Key_Backspace; break;
        case u'\r': key = Qt::Key_Return; break;
        default: key = static_cast<Qt::Key>(ch.toUpper().unicode()); break;
        }
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(ch), Qt::NoModifier);
    }
}

} // namespace testing
