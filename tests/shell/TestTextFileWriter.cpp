/*
 * Checks writeWindows1251Lines() on real files in temporary folders: the exact bytes of a good
 * save, and what is left on disk after one that fails. A test prepares the target with writeRaw(),
 * calls the writer and compares the file through readAll(). Where access or file size is
 * restricted, the restriction covers only the writer's calls in an inner scope, and the results
 * are kept outside it so that the checks run under normal conditions.
 */
#include "FileAccessGuard.h"
#include "TextFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using shell::writeWindows1251Lines;

class TestTextFileWriter : public QObject
{
    Q_OBJECT

private:
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        // The marker keeps a missing file apart from an empty one; the row without lines expects a
        // file that exists and holds no bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    static void writeRaw(const QString &path, const QByteArray &bytes)
    {
        // The file is closed when it goes out of scope, so the bytes are on disk before the writer
        // under test is called.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void writesExactBytes_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("bytes");
        // Each letter becomes one byte, so "Пётр" is cf b8 f2 f0. The letter ё lies apart from the
        // other small letters, which run from e0 to ff, and needs its own check.
        QTest::newRow("cyrillic, CR LF after every line")
            << QStringList{QStringLiteral("Иванов Пётр"), QStringLiteral("Экстраверсия: 12 (Амбиверт)")}
            << QByteArray("\xc8\xe2\xe0\xed\xee\xe2 \xcf\xb8\xf2\xf0\r\n"
                          "\xdd\xea\xf1\xf2\xf0\xe0\xe2\xe5\xf0\xf1\xe8\xff: 12 (\xc0\xec\xe1\xe8\xe2\xe5\xf0\xf2)\r\n");
        QTest::newRow("tabs and empty cells kept")
            << QStringList{QStringLiteral("F1\t-5\t\t")} << QByteArray("F1\t-5\t\t\r\n");
        // Neither an empty line nor one of spaces is trimmed or skipped: the first gives two
        // bytes, the second three spaces and two more.
        QTest::newRow("empty line still ends")
            << QStringList{QString(), QStringLiteral("   ")} << QByteArray("\r\n   \r\n");
        QTest::newRow("no lines, empty file") << QStringList{} << QByteArray();
        QTest::newRow("signs of the code page")
            << QStringList{QStringLiteral("№ «» — …")} << QByteArray("\xb9 \xab\xbb \x97 \x85\r\n");
    }
    void writesExactBytes()
    {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        const auto result = writeWindows1251Lines(path, lines);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(readAll(path), bytes);
    }

    void replacesExistingFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        // Far longer than the three bytes written next, so any tail of the old content left in
        // place would show.
        writeRaw(path, QByteArray(1000, 'x'));
        QVERIFY(writeWindows1251Lines(path, {QStringLiteral("a")}).ok);
        QCOMPARE(readAll(path), QByteArray("a\r\n"));
    }

    void unencodableCharacterWritesNothing()
    {
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("fresh.txt"));
        const QString existing = dir.filePath(QStringLiteral("existing.txt"));
        writeRaw(existing, "old");
        // The first line can be encoded and the later ones cannot, so the target must not be
        // touched until all lines have been converted. The smile lies outside the first Unicode
        // plane and the Greek letter inside it.
        const QStringList lines{QStringLiteral("ok"), QStringLiteral("smile \U0001F600"), QStringLiteral("Ω")};

        const auto first = writeWindows1251Lines(fresh, lines);
        QVERIFY(!first.ok);
        QVERIFY(!first.error.isEmpty());
        QVERIFY(!QFile::exists(fresh));

        QVERIFY(!writeWindows1251Lines(existing, lines).ok);
        QCOMPARE(readAll(existing), QByteArray("old"));
        // The one file is existing.txt.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    void folderWithoutWriteAccess()
    {
        QTemporaryDir dir;
        const QString locked = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(locked));
        const QString existing = locked + QStringLiteral("/existing.txt");
        writeRaw(existing, "old");
        // A writable file there is written in place (TestSaveInPlace); a read-only one is refused.
        QVERIFY(QFile::setPermissions(existing, QFile::ReadOwner));
        // Locked only after the file inside has been made and set read-only. The execute right
        // stays, since without it the entries of the folder could not be reached at all.
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));

        shell::WriteResult fresh, over;
        {
            testing::PermissionsEnforced enforced;
            fresh = writeWindows1251Lines(locked + QStringLiteral("/new.txt"), {QStringLiteral("x")});
            over = writeWindows1251Lines(existing, {QStringLiteral("x")});
        }
        // Given back before the checks, because a failed check returns at once and the temporary
        // folder could then not be removed.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(!fresh.ok);
        QVERIFY2(fresh.error.contains(QStringLiteral("denied"), Qt::CaseInsensitive), qPrintable(fresh.error));
        QVERIFY(!QFile::exists(locked + QStringLiteral("/new.txt")));
        QVERIFY(!over.ok);
        QCOMPARE(readAll(existing), QByteArray("old"));
    }

    void pathThatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("path");
        // A mark for the test to replace: the temporary folder is made in the test function, after
        // this table is built.
        QTest::newRow("a folder") << QStringLiteral("<folder>");
        // Writing to this device fails for want of space, while the null device below accepts
        // everything. Both must be refused, so waiting for a write error is not enough.
        QTest::newRow("a full device") << QStringLiteral("/dev/full");
        QTest::newRow("the null device") << QStringLiteral("/dev/null");
    }
    void pathThatIsNotARegularFile()
    {
        QFETCH(QString, path);
        QTemporaryDir dir;
        if (path == QLatin1String("<folder>"))
            path = dir.path();
        const QFileInfo before(path);
        const auto result = writeWindows1251Lines(path, {QStringLiteral("x")});
        QVERIFY(!result.ok);
        // The message has to name the path, so that the user can tell which target was refused.
        QVERIFY(result.error.contains(path));
        // The target is left as it was: a folder stays a folder, a device a device.
        QCOMPARE(QFileInfo(path).isDir(), before.isDir());
        QCOMPARE(QFileInfo(path).isFile(), before.isFile());
    }

    void fullDisk()
    {
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("existing.txt"));
        writeRaw(existing, "old");
        // Each line is 13 characters and its ending 2 bytes, so the 200 lines make 3000 bytes, far
        // over the limit of 64 set below.
        const QStringList lines(200, QStringLiteral("строка отчёта"));

        shell::WriteResult fresh, over;
        {
            testing::FileSizeLimit limit(64);
            fresh = writeWindows1251Lines(dir.filePath(QStringLiteral("new.txt")), lines);
            over = writeWindows1251Lines(existing, lines);
        }
        QVERIFY(!fresh.ok);
        // The limit on file size plays the part of the full disk, so the system's reason is that
        // the file is too large and not that space ran out.
        QVERIFY2(fresh.error.contains(QStringLiteral("large"), Qt::CaseInsensitive), qPrintable(fresh.error));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("new.txt"))));
        QVERIFY(!over.ok);
        // The write breaks off after some bytes at most, yet the old content must survive whole.
        QCOMPARE(readAll(existing), QByteArray("old"));
        // No temporary file is left behind either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("existing.txt")});
    }
};

// No window is needed, so the test runs with a plain QCoreApplication and without a display.
QTEST_GUILESS_MAIN(TestTextFileWriter)
#include "TestTextFileWriter.moc"
