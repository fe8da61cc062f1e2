// Saves where no temporary file can be made beside the target, on Windows: a writable file in a
// folder that takes no new file is written in place, a longer one to its new length; a read-only
// file there, or a new name, is refused with the system's reason and changes nothing; on a full
// disk the old file keeps every byte. save-in-place.sh prepares the folders (SAVE_IN_PLACE_FOLDER,
// SAVE_IN_PLACE_FULL_FOLDER) and runs the test with file permissions binding, as for a user.
#include "TextFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestSaveInPlaceWin32 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void folderTakingNoNewFile_data();
    void folderTakingNoNewFile();
    void fullDiskKeepsTheOldFile();

private:
    QDir m_folder;
    QDir m_fullFolder;
    bool m_hasFullFolder = false;
};

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

void TestSaveInPlaceWin32::initTestCase()
{
    const QString folder = qEnvironmentVariable("SAVE_IN_PLACE_FOLDER");
    QVERIFY2(!folder.isEmpty(), "run through save-in-place.sh");
    m_folder.setPath(folder);
    QVERIFY(m_folder.exists(QStringLiteral("writable.txt")));
    // The folder must refuse a new file, or the cases below prove nothing.
    QFile probe(m_folder.filePath(QStringLiteral("probe.txt")));
    QVERIFY2(!probe.open(QIODevice::WriteOnly), "the folder takes new files: permissions do not bind");
    // Left out by save-in-place.sh where it can have no mount namespace of its own.
    const QString fullFolder = qEnvironmentVariable("SAVE_IN_PLACE_FULL_FOLDER");
    if (fullFolder.isEmpty())
        return;
    m_fullFolder.setPath(fullFolder);
    QVERIFY(m_fullFolder.exists(QStringLiteral("old.txt")));
    m_hasFullFolder = true;
}

void TestSaveInPlaceWin32::folderTakingNoNewFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QByteArray>("contents"); // afterwards
    const QByteArray written = *shell::encodeWindows1251(QStringLiteral("Иванов Пётр\r\n30\r\n"));
    QTest::newRow("writable file") << QStringLiteral("writable.txt") << true << written;
    QTest::newRow("longer writable file") << QStringLiteral("longer.txt") << true << written;
    QTest::newRow("read-only file") << QStringLiteral("readonly.txt") << false << QByteArray("old");
    QTest::newRow("new file") << QStringLiteral("Сидоров.txt") << false << QByteArray("<none>");
}

void TestSaveInPlaceWin32::folderTakingNoNewFile()
{
    QFETCH(QString, name);
    QFETCH(bool, saved);
    QFETCH(QByteArray, contents);
    const QString path = m_folder.filePath(name);
    const shell::WriteResult result =
        shell::writeWindows1251Lines(path, {QStringLiteral("Иванов Пётр"), QStringLiteral("30")});
    QCOMPARE(result.ok, saved);
    QCOMPARE(result.error.isEmpty(), saved);
    QCOMPARE(contentsOf(path), contents);
}

void TestSaveInPlaceWin32::fullDiskKeepsTheOldFile()
{
    if (!m_hasFullFolder)
        QSKIP("no mount namespace for a full disk here (save-in-place.sh said why)");
    // Sixteen times the old file's size: the room is not there, and the folder takes no temporary
    // file, so the save can only go into the old file itself.
    const QString path = m_fullFolder.filePath(QStringLiteral("old.txt"));
    const shell::WriteResult result = shell::writeFileAtomically(path, QByteArray(65536, 'n'));
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(contentsOf(path), QByteArray(4096, 'o'));
    QCOMPARE(m_fullFolder.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.txt")});
}

QTEST_MAIN(TestSaveInPlaceWin32)
#include "TestSaveInPlaceWin32.moc"
