#pragma once

#include "AboutUnit.h"
#include "DarmikProgram.h"
#include "DiagrammaUnit.h"
#include "EpiSession.h"
#include "FIOUnit.h"
#include "KeyTable.h"
#include "RespondentInfo.h"
#include "ScriptedDialogs.h"
#include "ShortDate.h"
#include "TestUnit.h"
#include "TextFileWriter.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace inventory_a_testing {

inline const QDate FixedDay(2024, 3, 5);

// One run of DarmikEPI built as main builds it, with scripted dialogs, a fixed day for the result
// and an end of the program that is counted instead of stopping the process.
class DarmikRun
{
public:
    DarmikRun()
    {
        buildError = inventory_a::buildDarmikWindows(
            windows, dialogs, {session, respondent, [] { return FixedDay; }, [this] { ++programEnds; }});
    }

    testing::ScriptedDialogs dialogs;
    inventory_a::EpiSession session;
    inventory_a::RespondentInfo respondent;
    int programEnds = 0;
    QString buildError;
    shell::ProgramWindows windows; // last, so the windows go before what they refer to

    inventory_a::TfrmFIO *frmFIO() const { return window<inventory_a::TfrmFIO>("frmFIO"); }
    inventory_a::TfrmTest *frmTest() const { return window<inventory_a::TfrmTest>("frmTest"); }
    inventory_a::TfrmDiagramma *frmDiagramma() const { return window<inventory_a::TfrmDiagramma>("frmDiagramma"); }
    shell::TfrmAbout *frmAbout() const { return window<shell::TfrmAbout>("frmAbout"); }

    // The start-up's last step: the respondent window on the screen.
    bool start()
    {
        frmFIO()->show();
        return QTest::qWaitForWindowExposed(frmFIO());
    }

    // Typed character by character as the keyboard delivers them (QTest::keyClicks knows Latin-1 only).
    void typeName(const QString &text)
    {
        auto *edit = frmFIO()->findChild<QLineEdit *>(QStringLiteral("edtFIO"));
        for (const QChar ch : text) {
            const Qt::Key key = ch == u' ' ? Qt::Key_Space : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Press, edit, key, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, edit, key, QString(ch), Qt::NoModifier);
        }
    }

    void clickStart() { QTest::mouseClick(control<QPushButton>(frmFIO(), "btnNext"), Qt::LeftButton); }

    // Clicks "Да" for each Y of the pattern and "Нет" for each N.
    void answer(const QString &pattern)
    {
        for (const QChar c : pattern)
            QTest::mouseClick(control<QPushButton>(frmTest(), c == u'Y' ? "BitBtn_3" : "BitBtn_2"), Qt::LeftButton);
    }

    // From the respondent window to the results with every item answered by its key.
    bool runToResults(const QString &name, const QString &pattern = KeyedAnswer)
    {
        if (!start())
            return false;
        typeName(name);
        clickStart();
        answer(pattern);
        return frmDiagramma()->isVisible() && QTest::qWaitForWindowExposed(frmDiagramma());
    }

    void trigger(const char *actionName) { control<QAction>(frmDiagramma(), actionName)->trigger(); }

    // The five lines the keyed run must end with, written out independently of the program.
    static QStringList keyedResult(const QString &name)
    {
        return {name, shell::shortDate(FixedDay), QStringLiteral("Экстраверсия: 24 (Сверх экстраверт)"),
                QStringLiteral("Нейротизм: 24 (Сверх дискордант)"), QStringLiteral("Искренность: 9 (Лживый)")};
    }

    static QByteArray fileBytes(const QStringList &lines)
    {
        return shell::encodeWindows1251(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).value_or("?");
    }

    template <class T>
    static T *control(const QWidget *window, const char *name)
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("%s has no %s", qPrintable(window->objectName()), name);
        return found;
    }

private:
    template <class W>
    W *window(const char *name) const
    {
        for (QWidget *w : windows.inOrder()) {
            if (w->objectName() == QLatin1String(name))
                return qobject_cast<W *>(w);
        }
        qFatal("no window %s", name);
    }
};

} // namespace inventory_a_testing
