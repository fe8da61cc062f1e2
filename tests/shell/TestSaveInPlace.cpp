// Saves where no temporary file can be made beside the target, through each of the programs'
// three writers: a writable file in a folder the user may not write to, and names so long that a
// temporary name made from them would pass the 255 bytes a name may have. Permissions bind as
// for an unprivileged user: the override capability is dropped while a case is saved.
#include "EpiReport.h"
#include "FactorReport.h"
#include "FileAccessGuard.h"
#include "ProfileJpeg.h"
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
        QImage picture(514, 463, QImage::Format_RGB32);
        picture.fill(Qt::white);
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
QString systemReason(int code)
{
    return shell::systemReason(code);
}

} // namespace

class TestSaveInPlace : public QObject
{
    Q_OBJECT

private slots:
    void withoutATemporaryFile_data();
    void withoutATemporaryFile();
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
        row("new file in a locked folder") << true << 0 << QByteArray() << false << false << EACCES;
        row("read-only file in a locked folder") << true << 0 << QByteArray("old") << true << false << EACCES;
        row("locked folder, disk full") << true << 0 << QByteArray("old") << false << true << EFBIG;
        row("existing name of 249 bytes") << false << 249 << QByteArray("old") << false << false << 0;
        row("existing name of 255 bytes") << false << 255 << QByteArray("old") << false << false << 0;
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
        if (!fullDisk)
            QCOMPARE(QFile::exists(path) ? readAll(path) : QByteArray(), before);
    }
    // Nothing but the target is left in the folder: no temporary file, no new file after a failure.
    const QStringList expected = before.isEmpty() && failure != 0 ? QStringList() : QStringList{name};
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), expected);
}

QTEST_MAIN(TestSaveInPlace)
#include "TestSaveInPlace.moc"
