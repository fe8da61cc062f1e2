/*
 * Saves the results through the results window's acFileSave action and compares the bytes on disk
 * with those that fileBytes() gives. Each test takes a fresh DarmikRun to the results window,
 * queues a path, or std::nullopt for a cancelled dialog, and then triggers the action. The file,
 * the recorded errors and isSaved() must agree afterwards, since an unsaved window asks before it
 * closes.
 */
#include "DarmikRun.h"

#include "FileAccessGuard.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using namespace inventory_a_testing;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Returns nothing because QVERIFY leaves a function with a plain return. The file is opened
// without the text flag, so the bytes reach the disk with their line ends unchanged.
void writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Saving the result as text from the results window.
class TestDarmikSave : public QObject
{
    Q_OBJECT

private slots:
    void saveDialogProposesTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("name") << QStringLiteral("Иванов Иван");
        QTest::newRow("spaces kept") << QStringLiteral("  Иванов  Иван ");
        QTest::newRow("one letter among spaces") << QStringLiteral("   я ");
    }
    void saveDialogProposesTheName()
    {
        QFETCH(QString, name);
        DarmikRun run;
        QVERIFY(run.runToResults(name));
        // A cancelled dialog still records its request, so the options can be checked without
        // writing a file.
        run.dialogs.chooseNext(std::nullopt);
        run.trigger("acFileSave");
        QCOMPARE(run.dialogs.saveRequests.size(), 1);
        const shell::SaveFileOptions options = run.dialogs.saveRequests.first();
        // The name is proposed exactly as typed, spaces included and without ".txt"; the suffix
        // travels in its own field.
        QCOMPARE(options.proposedName, name);
        QCOMPARE(options.defaultSuffix, QStringLiteral("txt"));
        QCOMPARE(options.filterName, QStringLiteral("Текстовый файл (TXT)"));
        QCOMPARE(options.filterPattern, QStringLiteral("*.txt"));
    }

    // The spaces of a name are not trimmed: it stands as typed in the first line, on screen and
    // in the file.
    void nameWithItsSpacesIsLineOne()
    {
        const QString name = QStringLiteral("   Ян  ");
        DarmikRun run;
        QVERIFY(run.runToResults(name));
        const QStringList expected = DarmikRun::keyedResult(name);
        auto *memo = DarmikRun::control<QPlainTextEdit>(run.frmDiagramma(), "Memo1");
        QCOMPARE(memo->toPlainText().split(u'\n').first(), name);

        QTemporaryDir dir;
        const QString path = dir.filePath(name + QStringLiteral(".txt"));
        run.dialogs.chooseNext(path);
        run.trigger("acFileSave");
        QCOMPARE(run.dialogs.errors, QStringList());
        QCOMPARE(readAll(path), DarmikRun::fileBytes(expected));
        // Spelled out in bytes so that the check does not rest on fileBytes() alone: three spaces,
        // "Ян" in Windows-1251 with one byte for each letter, two spaces, then CR LF.
        QVERIFY(readAll(path).startsWith("   \xDF\xED  \r\n"));
    }

    void cancelledSaveChangesNothing()
    {
        DarmikRun run;
        QVERIFY(run.runToResults(QStringLiteral("Ян")));
        QTemporaryDir dir;
        run.dialogs.chooseNext(std::nullopt);
        run.trigger("acFileSave");
        QCOMPARE(run.dialogs.saveRequests.size(), 1);
        QVERIFY(!run.frmDiagramma()->isSaved());
        QVERIFY(run.dialogs.errors.isEmpty());
        // Files and folders are both listed, so an empty file left behind by the cancelled save
        // would show up here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());

        // Still unsaved, so leaving asks.
        run.dialogs.answerNext(false);
        run.trigger("acExit");
        QCOMPARE(run.dialogs.questions.size(), 1);
        QCOMPARE(run.programEnds, 0);
    }

    // Each save writes the same five lines; the second replaces the first instead of adding to it.
    void secondSaveReplacesTheFile()
    {
        DarmikRun run;
        QVERIFY(run.runToResults(QStringLiteral("Ян")));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ян.txt"));
        const QByteArray expected = DarmikRun::fileBytes(DarmikRun::keyedResult(QStringLiteral("Ян")));

        run.dialogs.chooseNext(path);
        run.trigger("acFileSave");
        QCOMPARE(readAll(path), expected);
        // Queued again because the second save opens a dialog of its own instead of reusing the
        // first path.
        run.dialogs.chooseNext(path);
        run.trigger("acFileSave");
        QCOMPARE(run.dialogs.saveRequests.size(), 2);
        QCOMPARE(run.dialogs.saveRequests[1].proposedName, QStringLiteral("Ян"));
        // Equal to the same five lines as before; a save that appended would leave ten.
        QCOMPARE(readAll(path), expected);
        QVERIFY(run.dialogs.errors.isEmpty());
        QVERIFY(run.frmDiagramma()->isSaved());
    }

    // A folder without write access: the standard error box with the system's reason, the window
    // stays unsaved and a read-only file already there keeps its bytes; another place then works.
    void failedSaveIsReported()
    {
        DarmikRun run;
        QVERIFY(run.runToResults(QStringLiteral("Ян")));
        QTemporaryDir dir;
        const QString locked = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(locked));
        const QString existing = locked + QStringLiteral("/old.txt");
        // The old file is written before the folder is locked, because the locked folder takes no
        // new files.
        writeRaw(existing, "old bytes");
        QVERIFY(QFile::setPermissions(existing, QFile::ReadOwner));
        // Read and execute let the folder be listed and entered, but without write permission no
        // file can be created in it.
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));

        {
            // Lives only as long as this block, so it covers the two saves that must fail and is
            // gone before the permissions are given back.
            testing::PermissionsEnforced enforced;
            run.dialogs.chooseNext(locked + QStringLiteral("/new.txt"));
            run.trigger("acFileSave");
            run.dialogs.chooseNext(existing);
            run.trigger("acFileSave");
        }
        // Write permission comes back before the first check, because a failed check leaves the
        // function at once and QTemporaryDir could not then remove the folder's contents.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(run.dialogs.errors.size(), 2);
        const QString reason = QStringLiteral("Доступ запрещён");
        for (const QString &error : std::as_const(run.dialogs.errors))
            QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY2(run.dialogs.errors[0].contains(QStringLiteral("new.txt")), qPrintable(run.dialogs.errors[0]));
        QVERIFY(!QFile::exists(locked + QStringLiteral("/new.txt")));
        QCOMPARE(readAll(existing), QByteArray("old bytes"));
        QVERIFY(!run.frmDiagramma()->isSaved());
        QVERIFY(run.frmDiagramma()->isVisible());

        const QString elsewhere = dir.filePath(QStringLiteral("Ян.txt"));
        run.dialogs.chooseNext(elsewhere);
        run.trigger("acFileSave");
        // Still the two errors from before: the list is not cleared, so an unchanged size means
        // that the third save reported nothing.
        QCOMPARE(run.dialogs.errors.size(), 2);
        QVERIFY(run.frmDiagramma()->isSaved());
        QCOMPARE(readAll(elsewhere), DarmikRun::fileBytes(DarmikRun::keyedResult(QStringLiteral("Ян"))));
    }
};

QTEST_MAIN(TestDarmikSave)
#include "TestDarmikSave.moc"
