// Saves where no temporary file can be made beside the target, through each of the programs'
// three writers: a writable file in a folder the user may not write to, and names so long that a
// temporary name made from them would pass the 255 bytes a name may have. Permissions bind as
// for an unprivileged user: the override capability is dropped while a case is saved. Then saves
// on a filesystem that is really full, on both paths: a failed save leaves what was there.
#include "EpiReport.h"
#include "FactorReport.h"
#include "FileAccessGuard.h"
#include "ProfileDrawing.h"
#include "ProfileJpeg.h"
#include "SmallFilesystem.h"
#include "SystemReason.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include <optional>

namespace {

using Writer = std::function<shell::WriteResult(const QString &path)>;

Writer writerNamed(const QString &name)
{
    if (name == u"DarmikEPI report") {
        return [](const QString &path) {
            const inventory_a::EpiSession session;
            return inventory_a::saveReport(
                path, inventory_a::buildReportLines({QStringLiteral("Иванов Пётр")}, QStringLiteral("05.03.2026"), session));
        };
    }
    if (name == u"Sorvel187 report") {
        return [](const QString &path) {
            questionnaire_b::ResultsGrid grid;
            questionnaire_b::fillResultsHeader(grid);
            return questionnaire_b::writeFactorReport(
                path, questionnaire_b::buildFactorReport(
                          QStringLiteral("05.03.2026"),
                          {QStringLiteral("Иванов Пётр"), 30, questionnaire_b::Sex::Male}, grid));
        };
    }
    return [](const QString &path) {
        // A drawn profile, as the program saves it: some tens of kilobytes, more than the room
        // that the old files below hold.
        QImage picture(514, 463, QImage::Format_RGB32);
        picture.fill(Qt::white);
        questionnaire_b::drawProfile(picture, QStringLiteral("Иванов Пётр"),
                                     {5, 6, 1, 10, 3, 8, 2, 9, 7, 4, 5, 6, 10, 1, 5, 5});
        return questionnaire_b::saveProfileJpeg(picture, path);
    };
}

// A file name of exactly `bytes` bytes on disk: Cyrillic, as a respondent's name, then the suffix.
QString nameOfBytes(int bytes, const QString &suffix)
{
    QString name;
    while (QFile::encodeName(name + suffix).size() + 2 <= bytes)
        name += u'Ж';
    while (QFile::encodeName(name + suffix).size() < bytes)
        name += u'a';
    return name + suffix;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The reason the programs give for a system error code.
using shell::systemReason;

// An old file of the size of a page, every line of it told apart, so that any byte changed shows.
QByteArray oldFileOfAPage()
{
    QByteArray old;
    for (int line = 0; old.size() < 4096; ++line)
        old += "old line " + QByteArray::number(line) + "\r\n";
    return old.left(4096);
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestSaveInPlace : public QObject
{
    Q_OBJECT

private slots:
    void withoutATemporaryFile_data();
    void withoutATemporaryFile();
    void fullFilesystem_data();
    void fullFilesystem();
};

void TestSaveInPlace::withoutATemporaryFile_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("lockedFolder");
    QTest::addColumn<int>("nameBytes");     // 0: a short name
    QTest::addColumn<QByteArray>("before"); // empty: no file there yet
    QTest::addColumn<bool>("readOnlyFile");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<int>("failure"); // the system's error code of the reason, 0 for a save

    for (const char *writer : {"DarmikEPI report", "Sorvel187 report", "JPEG picture"}) {
        const auto row = [&](const char *what) -> QTestData & {
            return QTest::addRow("%s: %s", writer, what) << QString::fromLatin1(writer);
        };
        row("writable file in a locked folder") << true << 0 << QByteArray("old") << false << false << 0;
        // Longer than any save: its tail must not outlive an in-place write.
        row("longer writable file in a locked folder")
            << true << 0 << QByteArray(150000, 'x') << false << false << 0;
        row("new file in a locked folder") << true << 0 << QByteArray() << false << false << EACCES;
        row("read-only file in a locked folder") << true << 0 << QByteArray("old") << true << false << EACCES;
        row("locked folder, disk full") << true << 0 << QByteArray("old") << false << true << EFBIG;
        row("existing name of 249 bytes") << false << 249 << QByteArray("old") << false << false << 0;
        row("existing name of 255 bytes") << false << 255 << QByteArray("old") << false << false << 0;
        row("existing longer file, name of 255 bytes")
            << false << 255 << QByteArray(150000, 'x') << false << false << 0;
        row("name of 256 bytes") << false << 256 << QByteArray() << false << false << ENAMETOOLONG;
    }
}

void TestSaveInPlace::withoutATemporaryFile()
{
    QFETCH(QString, writer);
    QFETCH(bool, lockedFolder);
    QFETCH(int, nameBytes);
    QFETCH(QByteArray, before);
    QFETCH(bool, readOnlyFile);
    QFETCH(bool, fullDisk);
    QFETCH(int, failure);
    const Writer save = writerNamed(writer);
    const QString suffix = writer.contains(u"JPEG") ? QStringLiteral(".jpg") : QStringLiteral(".txt");

    // What the writer saves where nothing stands in its way.
    QTemporaryDir dir;
    const QString reference = dir.filePath(QStringLiteral("reference") + suffix);
    QVERIFY(save(reference).ok);

    const QString folder = dir.filePath(QStringLiteral("case"));
    QVERIFY(QDir().mkdir(folder));
    const QString name = nameOfBytes(nameBytes ? nameBytes : 12, suffix);
    const QString path = folder + u'/' + name;
    if (!before.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), before.size());
    }
    if (readOnlyFile)
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    const auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (lockedFolder)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    shell::WriteResult result;
    {
        testing::PermissionsEnforced enforced;
        std::optional<testing::FileSizeLimit> limit;
        if (fullDisk)
            limit.emplace(64);
        result = save(path);
    }
    QFile::setPermissions(folder, writable);

    if (failure == 0) {
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(readAll(path), readAll(reference));
    } else {
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(systemReason(failure)), qPrintable(result.error));
        QCOMPARE(QFile::exists(path) ? readAll(path) : QByteArray(), before);
    }
    // Nothing but the target is left in the folder: no temporary file, no new file after a failure.
    const QStringList expected = before.isEmpty() && failure != 0 ? QStringList() : QStringList{name};
    QCOMPARE(entriesOf(folder), expected);
}

void TestSaveInPlace::fullFilesystem_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("lockedFolder"); // true: the in-place path, else the temporary file's
    QTest::addColumn<int>("nameBytes");     // 0: a short name
    QTest::addColumn<bool>("existing");     // an old file of a page there, or no file
    QTest::addColumn<bool>("saved");

    for (const char *writer : {"DarmikEPI report", "Sorvel187 report", "JPEG picture"}) {
        const auto row = [&](const char *what) -> QTestData & {
            return QTest::addRow("%s: %s", writer, what) << QString::fromLatin1(writer);
        };
        const bool picture = QByteArray(writer).contains("JPEG");
        row("existing file") << false << 0 << true << false;
        row("existing file, name of 255 bytes") << false << 255 << true << false;
        // A report fits in the page that the old file holds, so it is written whole; the picture
        // needs room that is not there, and the old file must stay as it was.
        row("existing file in a locked folder") << true << 0 << true << !picture;
        for (int bytes : {250, 255})
            QTest::addRow("%s: new name of %d bytes", writer, bytes) << QString::fromLatin1(writer) << false << bytes
                                                                      << false << false;
    }
}

void TestSaveInPlace::fullFilesystem()
{
    QFETCH(QString, writer);
    QFETCH(bool, lockedFolder);
    QFETCH(int, nameBytes);
    QFETCH(bool, existing);
    QFETCH(bool, saved);
    const Writer save = writerNamed(writer);
    const QString suffix = writer.contains(u"JPEG") ? QStringLiteral(".jpg") : QStringLiteral(".txt");

    QTemporaryDir dir;
    const QString reference = dir.filePath(QStringLiteral("reference") + suffix);
    QVERIFY(save(reference).ok);
    const QString small = dir.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkdir(small));
    const testing::SmallFilesystem filesystem(small, 256);
    if (!filesystem.mounted())
        QSKIP(qPrintable(filesystem.failure()));

    const QString folder = small + QStringLiteral("/case");
    QVERIFY(QDir().mkdir(folder));
    const QString name = nameOfBytes(nameBytes ? nameBytes : 12, suffix);
    const QString path = folder + u'/' + name;
    const QByteArray before = existing ? oldFileOfAPage() : QByteArray();
    if (existing) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), before.size());
    }
    QVERIFY(filesystem.fill(small + QStringLiteral("/filler")));
    if (lockedFolder)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    shell::WriteResult result;
    {
        testing::PermissionsEnforced enforced;
        result = save(path);
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    if (saved) {
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(readAll(path), readAll(reference));
    } else {
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(systemReason(ENOSPC)), qPrintable(result.error));
        // Byte for byte what was there, or still nothing.
        QCOMPARE(QFile::exists(path) ? readAll(path) : QByteArray("<none>"), existing ? before : QByteArray("<none>"));
    }
    QCOMPARE(entriesOf(folder), existing || saved ? QStringList{name} : QStringList());
}

QTEST_MAIN(TestSaveInPlace)
#include "TestSaveInPlace.moc"
