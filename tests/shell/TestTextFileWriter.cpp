/*
 * Saves lines of text through writeWindows1251Lines into temporary folders and compares the bytes
 * on disk, the result's ok flag and its error text with what is expected. Functions ending in
 * _data fill rows that Qt Test feeds one by one to the test of the same name. The failure tests
 * set up an obstacle, save, lift the obstacle and only then check, because a failed check returns
 * from the function at once. They look at the target as well as at the result: an old file must
 * keep its bytes and a new one must not appear.
 */
#include "FileAccessGuard.h"
#include "SmallFilesystem.h"
#include "TextFileWriter.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>

#include <clocale>
#include <fcntl.h>
#include <optional>

using shell::writeWindows1251Lines;

class TestTextFileWriter : public QObject
{
    Q_OBJECT

private:
    // An unopenable file gives a marker instead of empty bytes, so a missing file cannot pass for
    // the empty one that a row below expects.
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    // The file is closed, and so flushed, when the helper returns; callers can lock its folder or
    // save over it straight away.
    static void writeRaw(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void writesExactBytes_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("bytes");
        // Each letter becomes one byte. The ё of the surname is b8, outside the run c0 to ff that
        // holds the other Russian letters, so it needs a case of its own.
        QTest::newRow("cyrillic, CR LF after every line")
            << QStringList{QStringLiteral("Иванов Пётр"), QStringLiteral("Экстраверсия: 12 (Амбиверт)")}
            << QByteArray("\xc8\xe2\xe0\xed\xee\xe2 \xcf\xb8\xf2\xf0\r\n"
                          "\xdd\xea\xf1\xf2\xf0\xe0\xe2\xe5\xf0\xf1\xe8\xff: 12 (\xc0\xec\xe1\xe8\xe2\xe5\xf0\xf2)\r\n");
        QTest::newRow("tabs and empty cells kept")
            << QStringList{QStringLiteral("F1\t-5\t\t")} << QByteArray("F1\t-5\t\t\r\n");
        // A null string counts as a line and gives a bare CR LF; the spaces of the second line are
        // not trimmed.
        QTest::newRow("empty line still ends")
            << QStringList{QString(), QStringLiteral("   ")} << QByteArray("\r\n   \r\n");
        QTest::newRow("no lines, empty file") << QStringList{} << QByteArray();
        // The dash and the ellipsis land on 97 and 85, where Latin-1 has control codes, so a
        // mix-up of the two encodings shows here.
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
        // The old file is far longer than the 3 bytes saved over it: without truncation or
        // replacement, 997 old bytes would remain behind them.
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
        // The first line can be encoded, so a writer that encoded and wrote line by line would
        // already have touched the file when it met the second. The emoji takes two UTF-16 units
        // in a QString; Ω takes one but has no place in Windows-1251 either.
        const QStringList lines{QStringLiteral("ok"), QStringLiteral("smile \U0001F600"), QStringLiteral("Ω")};

        const auto first = writeWindows1251Lines(fresh, lines);
        QVERIFY(!first.ok);
        QVERIFY(!first.error.isEmpty());
        QVERIFY(!QFile::exists(fresh));

        QVERIFY(!writeWindows1251Lines(existing, lines).ok);
        QCOMPARE(readAll(existing), QByteArray("old"));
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
        // Locked only after the old file is in place, since nothing can be created here
        // afterwards. The execute bit stays so that paths inside the folder can still be reached.
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));

        shell::WriteResult fresh, over;
        {
            testing::PermissionsEnforced enforced;
            fresh = writeWindows1251Lines(locked + QStringLiteral("/new.txt"), {QStringLiteral("x")});
            over = writeWindows1251Lines(existing, {QStringLiteral("x")});
        }
        // Comes before the checks: if one of them returned early with the folder still locked, the
        // temporary folder could not be cleared away.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(!fresh.ok);
        QCOMPARE(fresh.error, QStringLiteral("Доступ запрещён"));
        QVERIFY(!QFile::exists(locked + QStringLiteral("/new.txt")));
        QVERIFY(!over.ok);
        QCOMPARE(readAll(existing), QByteArray("old"));
    }

    void pathThatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("path");
        // A placeholder, because the temporary folder exists only once the test itself runs; the
        // test swaps in its path.
        QTest::newRow("a folder") << QStringLiteral("<folder>");
        QTest::newRow("a full device") << QStringLiteral("/dev/full");
        // This device accepts every write, so the save fails only if the writer refuses the target
        // for what it is.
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
        // Each line is 13 characters and CR LF, 15 bytes, so the save needs 3000 bytes against a
        // limit of 64.
        const QStringList lines(200, QStringLiteral("строка отчёта"));

        shell::WriteResult fresh, over;
        {
            testing::FileSizeLimit limit(64);
            fresh = writeWindows1251Lines(dir.filePath(QStringLiteral("new.txt")), lines);
            over = writeWindows1251Lines(existing, lines);
        }
        QVERIFY(!fresh.ok);
        QCOMPARE(fresh.error, QStringLiteral("Файл слишком велик"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("new.txt"))));
        QVERIFY(!over.ok);
        QCOMPARE(readAll(existing), QByteArray("old"));
        // No temporary file is left behind either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("existing.txt")});
    }

    // A limit on the size of the files a process writes ends it at the first write past the limit,
    // unless the save stops short of it. Run in a child, which the limit would kill.
    void sizeLimitIsReportedNotFatal()
    {
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("new.txt"));
        const QString existing = dir.filePath(QStringLiteral("existing.txt"));
        writeRaw(existing, "old");
        const QStringList lines(2000, QStringLiteral("строка отчёта")); // 30 KB
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // A child inherits ignored signals, so the default action, which ends the process, is
            // put back first.
            signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{8192, 8192};
            setrlimit(RLIMIT_FSIZE, &limit);
            const shell::WriteResult first = writeWindows1251Lines(fresh, lines);
            const shell::WriteResult second = writeWindows1251Lines(existing, lines);
            const QString reason = QStringLiteral("Файл слишком велик");
            // The outcome travels in the exit status, one bit per fault: 1 if the first save
            // succeeded, 2 if the second did, 4 if a reason is wrong. Success on the second alone,
            // with an empty error, gives 2 + 4 = 6. _exit skips destructors, so the child does not
            // delete the temporary folder that the parent still checks.
            _exit((first.ok ? 1 : 0) | (second.ok ? 2 : 0) | (first.error == reason && second.error == reason ? 0 : 4));
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        // Checked before the exit status, which means something only for a child that ended by
        // itself.
        QVERIFY2(!WIFSIGNALED(status), qPrintable(QStringLiteral("killed by signal %1").arg(WTERMSIG(status))));
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(!QFile::exists(fresh));
        QCOMPARE(readAll(existing), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("existing.txt")});
    }

    // The reasons are the programs' own Russian words, not the C library's, which follow the
    // locale (here the C locale, whose texts are English).
    void reasonIsRussianWhateverTheLocale_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder that does not exist") << QStringLiteral("missing") << QStringLiteral("Нет такого файла или папки");
        QTest::newRow("name too long") << QStringLiteral("long") << QStringLiteral("Слишком длинное имя файла");
        QTest::newRow("folder without write access") << QStringLiteral("locked") << QStringLiteral("Доступ запрещён");
        QTest::newRow("immutable file") << QStringLiteral("immutable") << QStringLiteral("Операция не разрешена");
        QTest::newRow("read-only filesystem") << QStringLiteral("read-only") << QStringLiteral("Файловая система доступна только для чтения");
        QTest::newRow("full filesystem") << QStringLiteral("full") << QStringLiteral("На диске не осталось места");
    }
    void reasonIsRussianWhateverTheLocale()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkdir(folder));
        QString path = folder + QStringLiteral("/report.txt");
        // Declared after dir, so it is destroyed before dir removes the tree.
        std::optional<testing::SmallFilesystem> filesystem;
        int immutable = -1;
        // Whatever fails, the folder can be cleared away afterwards.
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            if (immutable >= 0) {
                int flags = 0;
                // Clears the immutable flag, without which the file could not be deleted. The
                // descriptor was opened before the flag was set.
                ioctl(immutable, FS_IOC_SETFLAGS, &flags);
                close(immutable);
            }
        });
        // Declared after the guard, so on an early return enforcement ends before the guard
        // restores the folder.
        std::optional<testing::PermissionsEnforced> enforced;
        if (kind == u"missing") {
            path = dir.filePath(QStringLiteral("nowhere/report.txt"));
        } else if (kind == u"long") {
            // 256 one-byte letters, one more than a file name may have.
            path = folder + u'/' + QString(256, u'a');
        } else if (kind == u"locked") {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            // Starts only here, once the folder's permissions are set, and lasts until the save is
            // done.
            enforced.emplace();
        } else if (kind == u"immutable") {
            writeRaw(path, "old");
            immutable = open(QFile::encodeName(path).constData(), O_RDONLY);
            int flags = FS_IMMUTABLE_FL;
            if (immutable < 0 || ioctl(immutable, FS_IOC_SETFLAGS, &flags) != 0)
                QSKIP("an immutable file needs root on a filesystem that has the flag");
        } else {
            filesystem.emplace(folder, 64);
            if (!filesystem->mounted())
                QSKIP(qPrintable(filesystem->failure()));
            // Both remaining kinds share the small filesystem: one is filled up, the other
            // remounted read-only while it stays in place.
            if (kind == u"full")
                QVERIFY(filesystem->fill(folder + QStringLiteral("/filler")));
            else
                QCOMPARE(mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        }

        // Copied into a byte array, because the next setlocale call may overwrite the string this
        // one returns.
        const QByteArray messages = std::setlocale(LC_MESSAGES, nullptr);
        std::setlocale(LC_MESSAGES, "C");
        const shell::WriteResult result = writeWindows1251Lines(path, {QStringLiteral("строка отчёта")});
        std::setlocale(LC_MESSAGES, messages.constData());
        enforced.reset();
        QVERIFY(!result.ok);
        QCOMPARE(result.error, reason);
    }
};

QTEST_GUILESS_MAIN(TestTextFileWriter)
#include "TestTextFileWriter.moc"
