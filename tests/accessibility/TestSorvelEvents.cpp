#include "SorvelRun.h"

#include <QAccessible>
#include <QLabel>
#include <QStatusBar>

using namespace questionnaire_b;
using questionnaire_b_testing::SorvelRun;

namespace {

// One accessibility event as the screen reader's bridge receives it, with the name and description
// that the reader would fetch for it.
struct Heard
{
    QAccessible::Event type;
    QObject *object;
    QString name;
    QString description;
};

QList<Heard> heard;

void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *face = event->accessibleInterface();
    heard.append({event->type(), event->object(), face ? face->text(QAccessible::Name) : QString(),
                  face ? face->text(QAccessible::Description) : QString()});
}

// Where the event of the type for the object was heard, -1 when it was not.
qsizetype indexOf(QAccessible::Event type, const QObject *object)
{
    for (qsizetype i = 0; i < heard.size(); ++i) {
        if (heard[i].type == type && heard[i].object == object)
            return i;
    }
    return -1;
}

QString lastNameOf(QAccessible::Event type, const QObject *object)
{
    for (qsizetype i = heard.size() - 1; i >= 0; --i) {
        if (heard[i].type == type && heard[i].object == object)
            return heard[i].name;
    }
    return QStringLiteral("<not heard>");
}

} // namespace

// What a screen reader is told while Sorvel187 runs: the program runs on a real X server with the
// accessibility bus (with_accessibility_bus.sh), where Qt's accessibility is active, and the events
// that would go to the bus are caught on their way.
class TestSorvelEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(&listen);
        // The bridge switches on once it has reached the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }
    void init() { heard.clear(); }

    void statusLineAnnouncesItsMessages()
    {
        SorvelRun run;
        TfrmFIO *fio = run.frmFIO();
        fio->show();
        // There is no window manager to hand the keyboard to a new window.
        fio->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fio));
        heard.clear();

        QTest::keyClick(fio->edtFIO, Qt::Key_1);
        QCOMPARE(lastNameOf(QAccessible::NameChanged, fio->StatusBar1), QStringLiteral("Только русские буквы"));
        heard.clear();
        fio->edtYear->setFocus();
        QCOMPARE(lastNameOf(QAccessible::NameChanged, fio->StatusBar1), QStringLiteral("Возраст от 16 до 70 лет"));
        QTest::keyClick(fio->edtYear, Qt::Key_A);
        QCOMPARE(lastNameOf(QAccessible::NameChanged, fio->StatusBar1), QStringLiteral("Только цифры"));
        // The field that has the focus is announced by its label.
        const qsizetype focus = indexOf(QAccessible::Focus, fio->edtYear);
        QVERIFY(focus >= 0);
        QCOMPARE(heard[focus].name, QStringLiteral("Сколько Вам лет?"));
        QCOMPARE(heard[focus].description, QStringLiteral("Возраст от 16 до 70 лет"));
    }

    void everyNewItemIsAnnounced()
    {
        SorvelRun run;
        run.enterRespondent(true);
        TfrmTest *test = run.frmTest();
        test->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(test));
        QTest::mouseClick(test->BRadioButton, Qt::LeftButton);
        heard.clear();
        QTest::mouseClick(test->NextButton, Qt::LeftButton);

        // The number and the question change, then the focus comes to the first option, which
        // describes the new question by then.
        const TVopros &second = run.state.bank.item(2);
        QCOMPARE(lastNameOf(QAccessible::NameChanged, test->lblNumber), QStringLiteral("2."));
        QCOMPARE(lastNameOf(QAccessible::NameChanged, test->lblQuestion), second.question);
        const qsizetype described = indexOf(QAccessible::DescriptionChanged, test->ARadioButton);
        QVERIFY(described >= 0);
        qsizetype focus = -1;
        for (qsizetype i = 0; i < heard.size(); ++i) {
            if (heard[i].type == QAccessible::Focus && heard[i].object == test->ARadioButton)
                focus = i;
        }
        QVERIFY(focus > described);
        QCOMPARE(heard[focus].name, second.textA);
        QCOMPARE(heard[focus].description, QStringLiteral("2. ") + second.question);

        // After the result the focus, and so the reader, is on the profile button.
        heard.clear();
        run.answerToResults();
        const qsizetype results = indexOf(QAccessible::Focus, test->btnDiagramma);
        QVERIFY(results >= 0);
        QCOMPARE(heard[results].name, QStringLiteral("Создать диаграмму"));
        run.dialogs.answerNext(true);
        test->close();
    }
};

QTEST_MAIN(TestSorvelEvents)
#include "TestSorvelEvents.moc"
