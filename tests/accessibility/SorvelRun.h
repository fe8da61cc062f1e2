#pragma once

#include "FIOUnit.h"
#include "InstructionUnit.h"
#include "OptionButton.h"
#include "ScriptedDialogs.h"
#include "SorvelProgram.h"
#include "Startup.h"
#include "TestUnit.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QString>
#include <QTest>
#include <QWidget>

namespace questionnaire_b_testing {

// Sorvel187 as its build step puts it together, with scripted dialogs and an end of the program
// that is counted instead of ending the process.
class SorvelRun
{
public:
    SorvelRun() : buildError(questionnaire_b::buildSorvelWindows(windows, dialogs, state, [this] { ++programEnds; })) {}

    template <class W>
    W *window(const char *name) const
    {
        for (QWidget *candidate : windows.inOrder()) {
            if (candidate->objectName() == QLatin1String(name))
                return qobject_cast<W *>(candidate);
        }
        qFatal("no window %s", name);
    }

    questionnaire_b::TfrmFIO *frmFIO() const { return window<questionnaire_b::TfrmFIO>("frmFIO"); }
    questionnaire_b::TfrmInstruction *frmInstruction() const
    {
        return window<questionnaire_b::TfrmInstruction>("frmInstruction");
    }
    questionnaire_b::TfrmTest *frmTest() const { return window<questionnaire_b::TfrmTest>("frmTest"); }

    // With the mouse, for the tests that look at a later window: name, age and "Женщина", then
    // "Далее", and "Старт теста" when asked.
    void enterRespondent(bool startTest)
    {
        frmFIO()->show();
        for (const QChar ch : QStringLiteral("Орлова Вера"))
            QTest::sendKeyEvent(QTest::Click, frmFIO()->edtFIO, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::keyClicks(frmFIO()->edtYear, QStringLiteral("19"));
        QTest::mouseClick(frmFIO()->rbtnWoman, Qt::LeftButton);
        QTest::mouseClick(frmFIO()->btnNext, Qt::LeftButton);
        if (startTest)
            QTest::mouseClick(frmInstruction()->btnStart, Qt::LeftButton);
    }

    // Every item answered with option a, and the result step run.
    void answerToResults()
    {
        questionnaire_b::TfrmTest *test = frmTest();
        for (int click = 0; click < 200 && !test->StringGrid1->isVisible(); ++click) {
            QTest::mouseClick(test->ARadioButton, Qt::LeftButton);
            QTest::mouseClick(test->NextButton, Qt::LeftButton);
        }
    }

    questionnaire_b::SorvelState state;
    testing::ScriptedDialogs dialogs;
    int programEnds = 0;
    shell::ProgramWindows windows; // after what the windows refer to, so that they go first
    QString buildError;
};

} // namespace questionnaire_b_testing
