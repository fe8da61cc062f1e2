// A long reading in the summary's window: the progress and the cancel button after half a second,
// a cancel that stops the reading, and a window that stays usable throughout and after. The
// reading is made long by a reader that waits a moment after every file, not by many files.
#include "../SummaryFixtures.h"
#include "ProgramTab.h"
#include "ScriptedDialogs.h"
#include "SummaryWindow.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace summary;
using namespace summary_testing;

namespace {

constexpr int FileCount = 60;

// The real reader, with a pause after each file while `slow` is set; it counts the files it was
// told of, so that a test sees where a cancel stopped it.
struct SlowReader
{
    std::shared_ptr<std::atomic_bool> slow = std::make_shared<std::atomic_bool>(true);
    std::shared_ptr<std::atomic_int> filesDone = std::make_shared<std::atomic_int>(0);

    SummaryWindow::Reader reader() const
    {
        return [slow = slow, filesDone = filesDone](const QStringList &paths, const ReadControl &control) {
            ReadControl slowed = control;
            slowed.progress = [&control, slow, filesDone](qsizetype done, qsizetype total) {
                control.progress(done, total);
                if (total > 0) {
                    filesDone->store(int(done));
                    if (slow->load())
                        QThread::msleep(40);
                }
            };
            return readPaths(paths, slowed);
        };
    }
};

} // namespace

class TestReadingProgress : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_group;
    QTemporaryDir m_other;
    testing::ScriptedDialogs m_dialogs;
    SlowReader m_slow;
    std::unique_ptr<SummaryWindow> m_window;

    QProgressBar *progress() const { return m_window->findChild<QProgressBar *>(QStringLiteral("prgReading")); }
    QPushButton *cancel() const { return m_window->findChild<QPushButton *>(QStringLiteral("btnCancelReading")); }
    int rows() const
    {
        return int(m_window->collection().rows(Program::DarmikEPI).size() + m_window->collection().rows(Program::Sorvel187).size());
    }

private slots:
    void initTestCase()
    {
        // Names of letters only, as the program writes them: "Иванов Аа", "Иванов Ба", ...
        const QString letters = QStringLiteral("абвгдежзиклмнопрстуфхцчшщэюя");
        for (int k = 0; k < FileCount; ++k) {
            const QString name = QStringLiteral("Иванов ") + letters[k % letters.size()].toUpper()
                                 + letters[k / letters.size()];
            writeEpi(m_group.filePath(QStringLiteral("%1.txt").arg(k)), name, QStringLiteral("05.03.2024"), k % 25,
                     (k * 7) % 25, k % 10);
        }
        writeEpi(m_other.filePath(QStringLiteral("один.txt")), QStringLiteral("Другой Класс"), QStringLiteral("06.03.2024"), 1, 2, 3);
    }

    void init()
    {
        m_dialogs = testing::ScriptedDialogs();
        m_slow = SlowReader();
        m_window = std::make_unique<SummaryWindow>(m_dialogs);
        m_window->setReader(m_slow.reader());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup()
    {
        QCOMPARE(m_dialogs.unexpected, 0);
        m_window.reset();
    }

    // The progress shows once the reading has run half a second, and follows it; the window takes
    // typing meanwhile; the keyboard reaches the cancel button, and Space on it stops the reading
    // with what was read before, and drops a folder that was waiting its turn.
    void cancelStopsTheReading()
    {
        QSignalSpy finished(m_window.get(), &SummaryWindow::readingFinished);
        m_window->addPaths({m_group.path()});
        m_window->addPaths({m_other.path()}); // waits for the first
        QVERIFY(m_window->isReading());
        QVERIFY(!progress()->isVisible());
        QVERIFY(!cancel()->isVisible());

        QTRY_VERIFY_WITH_TIMEOUT(progress()->isVisible() && cancel()->isVisible(), 5000);
        QVERIFY(m_window->isReading());
        QCOMPARE(progress()->accessibleName(), QStringLiteral("Чтение файлов"));
        QTRY_COMPARE(progress()->maximum(), FileCount);
        QTRY_VERIFY(progress()->value() > 0);

        auto *filter = m_window->findChild<QLineEdit *>(QStringLiteral("edtFilter"));
        filter->setFocus();
        QTest::keyClicks(filter, "abc");
        QCOMPARE(filter->text(), QStringLiteral("abc"));
        filter->clear();

        for (int k = 0; k < 30 && QApplication::focusWidget() != cancel(); ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), cancel());
        QTest::keyClick(cancel(), Qt::Key_Space);
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.size(), 1);
        QVERIFY(!m_window->isReading());

        const int read = rows();
        QVERIFY2(read > 0 && read < FileCount, qPrintable(QString::number(read)));
        QVERIFY(m_slow.filesDone->load() < FileCount);
        QVERIFY(!progress()->isVisible());
        QVERIFY(!cancel()->isVisible());
        for (const Row &row : m_window->collection().rows(Program::DarmikEPI))
            QVERIFY(cellText(row.cells.front()) != QStringLiteral("Другой Класс"));
        // Nothing goes on behind the window's back.
        QTest::qWait(300);
        QCOMPARE(rows(), read);
        QCOMPARE(finished.size(), 1);

        // Usable after: the folder again, now at full speed, brings in the rest once each.
        m_slow.slow->store(false);
        m_window->addPaths({m_group.path(), m_other.path()});
        QVERIFY(finished.wait(10000));
        QCOMPARE(rows(), FileCount + 1);
        QCOMPARE(m_window->tab(Program::DarmikEPI)->table()->model()->rowCount(), FileCount + 1);
    }

    // A short reading shows no progress at all.
    void shortReadingShowsNoProgress()
    {
        m_slow.slow->store(false);
        QSignalSpy finished(m_window.get(), &SummaryWindow::readingFinished);
        bool shown = false;
        connect(m_window.get(), &SummaryWindow::readingFinished, this, [&] { shown = progress()->isVisible(); });
        m_window->addPaths({m_other.path()});
        QVERIFY(finished.wait(5000));
        QVERIFY(!shown);
        QTest::qWait(700); // past the half second: the timer of the finished reading shows nothing
        QVERIFY(!progress()->isVisible());
        QCOMPARE(rows(), 1);
    }

    // Closed in the middle of a reading, the window stops it and waits for it.
    void closedWhileReading()
    {
        m_window->addPaths({m_group.path()});
        QTRY_VERIFY_WITH_TIMEOUT(m_slow.filesDone->load() > 0, 5000);
        m_window.reset();
        const int stoppedAt = m_slow.filesDone->load();
        QVERIFY2(stoppedAt < FileCount, qPrintable(QString::number(stoppedAt)));
        QThread::msleep(200);
        QCOMPARE(m_slow.filesDone->load(), stoppedAt);
    }
};

QTEST_MAIN(TestReadingProgress)
#include "TestReadingProgress.moc"
