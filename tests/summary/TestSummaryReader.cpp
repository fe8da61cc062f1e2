// Reading files and folders into the summary: what becomes a row, what is skipped and why, the
// duplicates, progress and cancel, and the files left exactly as they were.
#include "Collection.h"
#include "SummaryColumns.h"
#include "SummaryFixtures.h"
#include "StenNorms.h"
#include "SummaryReader.h"

#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace summary;
using namespace summary_testing;

namespace {


// The keys are relative to root, so expectations need not know the temporary folder's name.
// insert() replaces, so a path listed twice keeps just its last reason;
// skippedFilesAreListedOncePerReason gathers lists for that very case.
QMap<QString, QString> skippedByPath(const Collection &collection, const QString &root)
{
    QMap<QString, QString> reasons;
    for (const SkippedFile &skipped : collection.skipped())
        reasons.insert(QDir(root).relativeFilePath(skipped.path), skipped.reason);
    return reasons;
}

// The first cell of a row is the respondent's name. The names keep the order of the collection's
// rows, so comparing them checks the reading order too.
QStringList rowNames(const Collection &collection, Program program)
{
    QStringList names;
    for (const Row &row : collection.rows(program))
        names << cellText(row.cells.at(0));
    return names;
}

// Both times down to the nanosecond, so that a change within the same second still shows where the
// file system records it.
struct Times
{
    struct timespec access;
    struct timespec modified;
    bool operator==(const Times &other) const
    {
        return access.tv_sec == other.access.tv_sec && access.tv_nsec == other.access.tv_nsec &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

// stat() follows links and does not itself move the access time, so measuring does not disturb
// what is measured. For a path it cannot examine the times stay zero, because info starts zeroed.
Times timesOf(const QString &path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return {info.st_atim, info.st_mtim};
}

// An access time a day before the modification: any plain read on a relatime mount moves it.
void ageAccessTime(const QString &path)
{
    // utime() sets both times together, so the modification time is read first and handed back. It
    // takes whole seconds and drops the fraction, so a snapshot meant for comparison has to be
    // taken after this call.
    const Times now = timesOf(path);
    struct utimbuf times {now.modified.tv_sec - 86400, now.modified.tv_sec};
    ::utime(QFile::encodeName(path).constData(), &times);
}

} // namespace

// Each test starts from the folder that init() builds anew, passes paths through readPaths() into
// Collection::add(), and looks at the rows, the skipped list or the returned counts.
class TestSummaryReader : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so a single temporary folder serves the whole run and
    // init() has to clear the group inside it.
    QTemporaryDir m_dir;
    QString m_group;

    QString at(const QString &relative) const { return m_group + u'/' + relative; }

private slots:
    // Qt Test calls this before each test function. Leaving out the folder sub itself, it makes 13
    // entries: three give rows and ten are skipped. The numbers in the tests below rest on this,
    // so a file added here changes the expected map and counts.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_group = m_dir.filePath(QStringLiteral("group"));
        // What an earlier test left must go first: mkfifo() below fails on a name that exists, and
        // QFile::copy() and QFile::link() do not overwrite. On the first run there is nothing to
        // remove.
        QDir(m_group).removeRecursively();
        // The 12 and the 8 come back in rowsHoldTheFilesValues as extraversion and sincerity, and
        // damaged.txt is made from this 12.
        writeEpi(at(QStringLiteral("a.txt")), QStringLiteral("Иванова Анна"), QStringLiteral("05.03.2024"), 12, 3, 8);
        writeFactor(at(QStringLiteral("b.txt")), QStringLiteral("Орлов Петр"), QStringLiteral("06.03.2024"), 21, SampleRaws);
        // Named like a picture, but a result by its content.
        writeEpi(at(QStringLiteral("sub/профиль.jpg")), QStringLiteral("Ян"), QStringLiteral("3/5/24"), 0, 24, 9);
        // The length is given because the bytes contain zeros: taken as a plain C string, the
        // array would stop after the first four.
        writeBytes(at(QStringLiteral("sub/profile.jpg")), QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01", 12));
        // A second file with the same bytes, while link.txt below is another name for one file.
        // The reader tells the two cases apart by their reasons, though both count as duplicates.
        QFile::copy(at(QStringLiteral("a.txt")), at(QStringLiteral("copy.txt")));
        QFile::link(at(QStringLiteral("b.txt")), at(QStringLiteral("link.txt")));
        // The target is relative to the link's own folder, so sub/loop leads back to the group,
        // and a walk that followed it would never end.
        QFile::link(QStringLiteral(".."), at(QStringLiteral("sub/loop")));
        QFile::link(at(QStringLiteral("nowhere")), at(QStringLiteral("broken")));
        // A plain open of a fifo for reading waits for a writer, and there is none here. A reader
        // that opened it before checking the kind of file would hang the test rather than fail it.
        QVERIFY(::mkfifo(QFile::encodeName(at(QStringLiteral("fifo"))).constData(), 0600) == 0);
        // The beginning is a good result and 70 KB of spaces follow, so the size over 64 KB is the
        // one thing that keeps this file out.
        writeBytes(at(QStringLiteral("big.txt")), contentOf(at(QStringLiteral("a.txt"))) + QByteArray(70 * 1024, ' '));
        // This relies on the score standing in the text as ": 12 ". If the fixture's layout
        // changed, nothing would be replaced and damaged.txt would turn into one more exact copy
        // of a.txt.
        writeBytes(at(QStringLiteral("damaged.txt")), QByteArray(contentOf(at(QStringLiteral("a.txt")))).replace(": 12 ", ": 30 "));
        writeBytes(at(QStringLiteral("notes.txt")), "shopping: bread, milk\r\n");
        writeBytes(at(QStringLiteral("empty.txt")), {});
    }

    void readsRowsAndListsEverythingElse()
    {
        Collection collection;
        // missing.txt is named outright, since walking the folder could never meet a file that is
        // not there.
        const AddCounts counts = collection.add(readPaths({m_group, at(QStringLiteral("missing.txt"))}));

        // a.txt comes before the file in sub, so the rows stand in this order.
        QCOMPARE(rowNames(collection, Program::DarmikEPI), (QStringList{QStringLiteral("Иванова Анна"), QStringLiteral("Ян")}));
        QCOMPARE(rowNames(collection, Program::Sorvel187), QStringList{QStringLiteral("Орлов Петр")});
        QCOMPARE(counts.rows, 3);

        const QMap<QString, QString> skipped = skippedByPath(collection, m_group);
        const QMap<QString, QString> expected = {
            {QStringLiteral("copy.txt"), QStringLiteral("точная копия файла ") + at(QStringLiteral("a.txt"))},
            {QStringLiteral("link.txt"), QStringLiteral("тот же файл, что и ") + at(QStringLiteral("b.txt"))},
            {QStringLiteral("sub/loop"), QStringLiteral("ссылка по кругу: ведёт в папку выше")},
            {QStringLiteral("broken"), QStringLiteral("ссылка ведёт в никуда")},
            {QStringLiteral("fifo"), QStringLiteral("не обычный файл")},
            {QStringLiteral("big.txt"), QStringLiteral("файл больше 64 КБ")},
            {QStringLiteral("damaged.txt"), QStringLiteral("результат DarmikEPI повреждён: экстраверсия 30 вне шкалы 0–24")},
            {QStringLiteral("notes.txt"), QStringLiteral("не результат DarmikEPI и не отчёт Sorvel187")},
            {QStringLiteral("empty.txt"), QStringLiteral("пустой файл")},
            {QStringLiteral("sub/profile.jpg"), QStringLiteral("рисунок JPEG, а не файл результатов")},
            {QStringLiteral("missing.txt"), QStringLiteral("нет такого файла или папки")},
        };
        // Whole maps are compared, so a file skipped unexpectedly fails the test just as a missing
        // or wrongly explained one does.
        QCOMPARE(skipped, expected);
        QCOMPARE(counts.duplicates, 2);
        // The eleven expected entries are the two duplicates, copy.txt and link.txt, and nine
        // others. As the map would hide a path listed twice, these counts also show that nothing
        // was met twice.
        QCOMPARE(counts.skipped, int(expected.size()) - 2);
    }

    void rowsHoldTheFilesValues()
    {
        Collection collection;
        collection.add(readPaths({at(QStringLiteral("a.txt")), at(QStringLiteral("b.txt"))}));
        const Row &epi = collection.rows(Program::DarmikEPI).at(0);
        QCOMPARE(epi.path, at(QStringLiteral("a.txt")));
        QCOMPARE(epi.cells.size(), size_t(EpiColumn::Count));
        QCOMPARE(cellText(epi.cells[EpiColumn::Date]), QStringLiteral("05.03.2024"));
        // The cell keeps the text of the file, and the date beside it is parsed with the day
        // first: 05.03.2024 is 5 March, not 3 May.
        QCOMPARE(epi.date, QDate(2024, 3, 5));
        QCOMPARE(cellNumber(epi.cells[EpiColumn::Extraversion]), std::optional<int>(12));
        QCOMPARE(cellText(epi.cells[EpiColumn::ExtraversionLabel]), QStringLiteral("Амбиверт"));
        QCOMPARE(cellNumber(epi.cells[EpiColumn::Sincerity]), std::optional<int>(8));
        QCOMPARE(cellText(epi.cells[EpiColumn::SincerityLabel]), QStringLiteral("Лживый"));

        using questionnaire_b::PrimaryFactor;
        const Row &factor = collection.rows(Program::Sorvel187).at(0);
        QCOMPARE(factor.cells.size(), size_t(FactorColumn::Count));
        QCOMPARE(cellNumber(factor.cells[FactorColumn::Age]), std::optional<int>(21));
        QCOMPARE(cellNumber(factor.cells[FactorColumn::raw(PrimaryFactor::Q4)]), std::optional<int>(1));
        QCOMPARE(cellNumber(factor.cells[FactorColumn::raw(PrimaryFactor::H)]), std::optional<int>(22));
        const std::optional<int> sten = cellNumber(factor.cells[FactorColumn::sten(PrimaryFactor::H)]);
        // QVERIFY leaves the function on failure, so the next line may dereference sten. The sten
        // is held to its range of 1 to 10 and then has to agree with the level written in the row.
        QVERIFY(sten && *sten >= 1 && *sten <= 10);
        QCOMPARE(cellText(factor.cells[FactorColumn::level(PrimaryFactor::H)]), questionnaire_b::levelOf(*sten));
        // F1's numerator is -62 for these raw scores: -6.
        QCOMPARE(cellNumber(factor.cells[FactorColumn::secondOrder(0)]), std::optional<int>(-6));
    }

    void theSameFilesTwiceCountOnce()
    {
        Collection collection;
        // The same path twice in one batch: the first gives the row, the second is listed as
        // already in the summary.
        collection.add(readPaths({at(QStringLiteral("a.txt")), at(QStringLiteral("a.txt"))}));
        QCOMPARE(collection.rows(Program::DarmikEPI).size(), size_t(1));
        QCOMPARE(collection.skipped().size(), size_t(1));
        QCOMPARE(collection.skipped()[0].reason, QStringLiteral("уже в сводке"));

        // A second adding of the whole folder brings nothing new.
        collection.clearSkipped();
        // a.txt is still a row here, as clearing the skipped list does not touch the rows. This
        // adding brings in the other two, and the next one has to bring none.
        collection.add(readPaths({m_group}));
        const size_t rows = collection.rows(Program::DarmikEPI).size() + collection.rows(Program::Sorvel187).size();
        const AddCounts again = collection.add(readPaths({m_group}));
        QCOMPARE(again.rows, 0);
        QCOMPARE(collection.rows(Program::DarmikEPI).size() + collection.rows(Program::Sorvel187).size(), rows);
    }

    // The same folder read again meets its skipped files again: each is listed once for its reason.
    // The files that gave rows are listed once as already in; a file whose reason changed, again.
    void skippedFilesAreListedOncePerReason()
    {
        Collection collection;
        collection.add(readPaths({m_group}));
        // Ten after the first reading. The second adds the three files that gave rows, now listed
        // as already in, which makes 13; the third lists nothing new.
        const qsizetype first = qsizetype(collection.skipped().size());
        collection.add(readPaths({m_group}));
        const AddCounts third = collection.add(readPaths({m_group}));
        QCOMPARE(third.rows, 0);
        // The counts tell what a reading met, not what it added to the list: 10 + 3 = 13 again,
        // although the list did not grow this time.
        QCOMPARE(third.duplicates + third.skipped, first + 3); // what the reading met, listed or not

        // Reasons are gathered in a list for each path, so a repeated entry shows as a second item
        // instead of overwriting the first.
        QMap<QString, QStringList> reasons;
        for (const SkippedFile &skipped : collection.skipped())
            reasons[QDir(m_group).relativeFilePath(skipped.path)] << skipped.reason;
        for (auto it = reasons.cbegin(); it != reasons.cend(); ++it)
            QVERIFY2(it->size() == 1, qPrintable(it.key() + QStringLiteral(": ") + it->join(QStringLiteral("; "))));
        QCOMPARE(collection.skipped().size(), std::size_t(first + 3));
        for (const QString &row : {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("sub/профиль.jpg")})
            QCOMPARE(reasons.value(row), QStringList{QStringLiteral("уже в сводке")});

        // Emptying the file changes its reason, so it is listed a second time beside its old
        // entry: 10 + 4 = 14. Nothing else is new in this reading, so the entry is the last.
        writeBytes(at(QStringLiteral("notes.txt")), {});
        collection.add(readPaths({m_group}));
        QCOMPARE(collection.skipped().size(), std::size_t(first + 4));
        QCOMPARE(collection.skipped().back().reason, QStringLiteral("пустой файл"));
    }

    void removedRowsLeaveTheSummaryOnly()
    {
        Collection collection;
        collection.add(readPaths({m_group}));
        const QByteArray before = contentOf(at(QStringLiteral("a.txt")));
        // There are two rows, 0 and 1. The list is out of order, repeats 0 and holds 7 and -1,
        // which name no row: removal must not lose its place as rows go, nor reach outside them.
        collection.removeRows(Program::DarmikEPI, {1, 0, 0, 7, -1});
        QVERIFY(collection.rows(Program::DarmikEPI).empty());
        QCOMPARE(collection.rows(Program::Sorvel187).size(), size_t(1));
        QCOMPARE(contentOf(at(QStringLiteral("a.txt"))), before);
        // Once removed, the file and its copies may come back.
        collection.clearSkipped();
        // copy.txt was a duplicate only while the same content was in the summary; with a.txt's
        // row gone it gives a row of its own.
        const AddCounts counts = collection.add(readPaths({at(QStringLiteral("copy.txt"))}));
        QCOMPARE(counts.rows, 1);
    }

    void filesAreLeftAsTheyWere()
    {
        const QStringList files = {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("notes.txt"),
                                   QStringLiteral("damaged.txt"), QStringLiteral("sub/профиль.jpg")};
        QMap<QString, Times> times;
        QMap<QString, QByteArray> contents;
        for (const QString &file : files) {
            contents.insert(file, contentOf(at(file)));
            times.insert(file, timesOf(at(file)));
        }
        // QDir::System is needed for the fifo and the broken link to be listed. Comparing this
        // list afterwards shows whether reading left a new file in the group's top folder or took
        // one away.
        const QStringList entries = QDir(m_group).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        Collection collection;
        collection.add(readPaths({m_group}));
        for (const QString &file : files)
            QVERIFY2(timesOf(at(file)).modified.tv_nsec == times[file].modified.tv_nsec, qPrintable(file));
        for (const QString &file : files)
            QCOMPARE(contentOf(at(file)), contents[file]);
        QCOMPARE(QDir(m_group).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), entries);
    }

    void accessTimesStayStill()
    {
        // The probe finds out whether a plain read moves the access time here. On a mount that
        // never updates it, the comparison below would pass whatever the reader did, so the test
        // is skipped.
        const QString probe = at(QStringLiteral("probe.txt"));
        writeBytes(probe, "probe\n");
        ageAccessTime(probe);
        const Times probeBefore = timesOf(probe);
        contentOf(probe);
        if (timesOf(probe) == probeBefore)
            QSKIP("this file system keeps no access times");
        // Removed so that it is not among the files read below.
        QFile::remove(probe);

        const QStringList files = {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("notes.txt")};
        QMap<QString, Times> before;
        for (const QString &file : files) {
            // Age first, then take the snapshot. Nothing may read these files between the snapshot
            // and readPaths(), contentOf() included, or the test itself would move the time.
            ageAccessTime(at(file));
            before.insert(file, timesOf(at(file)));
        }
        Collection collection;
        collection.add(readPaths({m_group}));
        for (const QString &file : files)
            QVERIFY2(timesOf(at(file)) == before[file], qPrintable(file));
    }

    void unreadableFolderIsListed()
    {
        // Permissions do not hold root back, so the folder would be read and the test would fail
        // for no fault of the reader.
        if (::geteuid() == 0)
            QSKIP("root reads every folder");
        const QString locked = at(QStringLiteral("locked"));
        writeEpi(locked + QStringLiteral("/x.txt"), QStringLiteral("Ян"), QStringLiteral("1.1.2024"), 1, 1, 1);
        QFile::setPermissions(locked, QFileDevice::Permissions());
        Collection collection;
        collection.add(readPaths({locked}));
        // Restored before the checks, because a failed QCOMPARE returns at once, and a folder left
        // locked could not be emptied by the next init() or by the temporary folder's own removal.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // One entry, for the folder: x.txt inside cannot be seen and is not listed.
        QCOMPARE(collection.skipped().size(), size_t(1));
        QCOMPARE(collection.skipped()[0].reason, QStringLiteral("нет доступа к папке"));
    }

    // A tree deeper than any of results stops with its reason rather than running on: where the
    // system does not show where a link leads, a loop looks like this.
    void deepTreeStops()
    {
        QString deep = at(QStringLiteral("deep"));
        // Seventy levels go past the limit of 64, so the good result at the bottom is never
        // reached and gives no row.
        for (int level = 0; level < 70; ++level)
            deep += QStringLiteral("/d");
        writeEpi(deep + QStringLiteral("/x.txt"), QStringLiteral("Ян"), QStringLiteral("1.1.2024"), 1, 1, 1);
        Collection collection;
        collection.add(readPaths({at(QStringLiteral("deep"))}));
        QVERIFY(collection.rows(Program::DarmikEPI).empty());
        QCOMPARE(collection.skipped().size(), size_t(1));
        QCOMPARE(collection.skipped()[0].reason, QStringLiteral("папки вложены глубже 64 уровней: похоже на ссылку по кругу"));
        // 64 slashes join 65 names: with deep itself as level 0, folders down to level 64 are
        // entered and the one at level 65 is listed.
        QCOMPARE(QDir(at(QStringLiteral("deep"))).relativeFilePath(collection.skipped()[0].path).count(u'/'), 64);
    }

    void progressAndCancel()
    {
        std::vector<std::pair<qsizetype, qsizetype>> calls;
        ReadControl control;
        control.progress = [&](qsizetype done, qsizetype total) { calls.emplace_back(done, total); };
        const ReadBatch whole = readPaths({m_group}, control);
        QVERIFY(!whole.cancelled);
        const qsizetype total = qsizetype(whole.files.size());
        // Leaves room for the second half of the test, which stops after two files and must have
        // some left unread.
        QVERIFY(total > 3);
        QCOMPARE(calls.back(), std::make_pair(total, total));
        // While searching the total is not yet known; then each file is counted once.
        QCOMPARE(std::count_if(calls.begin(), calls.end(), [&](const auto &call) { return call.second == total; }), total);

        // control keeps the address of this flag, so the flag has to outlive the readPaths() call
        // below.
        std::atomic_bool cancel = false;
        control.cancel = &cancel;
        control.progress = [&](qsizetype done, qsizetype total) {
            if (total > 0 && done == 2)
                cancel = true;
        };
        const ReadBatch part = readPaths({m_group}, control);
        QVERIFY(part.cancelled);
        // Cancelling keeps what was already read: the flag goes up when the second file is
        // reported, and no third one is taken.
        QCOMPARE(part.files.size(), size_t(2));
    }
};

// Nothing here draws, so the main function without a GUI is enough and no display is needed.
QTEST_GUILESS_MAIN(TestSummaryReader)
#include "TestSummaryReader.moc"
