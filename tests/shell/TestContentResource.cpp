/*
 * Runs shell::loadContentLines on small text files from Qt's resources. Files that are accepted
 * must come back as exactly the expected lines, whichever line end they use. Files that are
 * refused must give no lines at all and an error that names the cause.
 */
#include "ContentResource.h"

#include <QTest>

class TestContentResource : public QObject
{
    Q_OBJECT

private slots:
    void loads_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("LF") << ":/fixtures/valid.txt" << QStringList{"первая строка", "вторая"};
        QTest::newRow("CR LF") << ":/fixtures/crlf.txt" << QStringList{"одна", "две"};
        QTest::newRow("no final line end") << ":/fixtures/noend.txt" << QStringList{"без конца"};
    }
    void loads()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, lines);
        const shell::ContentLines content = shell::loadContentLines(path);
        QVERIFY2(content.ok(), qPrintable(content.error));
        QCOMPARE(content.lines, lines);
    }

    void refuses_data()
    {
        QTest::addColumn<QString>("path");
        // A fragment the error must contain, not the whole message; for the last row it is the
        // number of the offending line.
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << ":/fixtures/none.txt" << "none.txt";
        QTest::newRow("not UTF-8") << ":/fixtures/latin1.txt" << "UTF-8";
        QTest::newRow("outside Windows-1251") << ":/fixtures/unencodable.txt" << "строка 2";
    }
    void refuses()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        const shell::ContentLines content = shell::loadContentLines(path);
        QVERIFY(!content.ok());
        QVERIFY(content.lines.isEmpty());
        QVERIFY2(content.error.contains(reason), qPrintable(content.error));
    }
};

QTEST_GUILESS_MAIN(TestContentResource)
#include "TestContentResource.moc"
