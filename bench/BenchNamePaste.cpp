// A paste of five million letters into the respondent's name field, and the 200 keys typed after
// it, as one step: the paste is refused by the length cap, so the keys meet a short name. Without
// the cap the field took the whole paste and each key after it cost a layout of the whole text.
#include "NameField.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>

class BenchNamePaste : public QObject
{
    Q_OBJECT

private slots:
    void hugePasteThenKeys()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *edtFIO = new QLineEdit;
        auto *statusBar = new QStatusBar;
        layout->addWidget(edtFIO);
        layout->addWidget(statusBar);
        new shell::NameField(edtFIO, statusBar, [] {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edtFIO->setFocus();
        QGuiApplication::clipboard()->setText(QString(5'000'000, u'Ж'));

        QBENCHMARK {
            edtFIO->setText(QStringLiteral("Иван "));
            edtFIO->paste();
            for (int i = 0; i < 200; ++i) {
                QTest::sendKeyEvent(QTest::Click, edtFIO, Qt::Key_unknown, QStringLiteral("ж"), Qt::NoModifier);
                edtFIO->repaint();
            }
        }
        QCOMPARE(edtFIO->text().size(), 125);
    }
};

QTEST_MAIN(BenchNamePaste)
#include "BenchNamePaste.moc"
