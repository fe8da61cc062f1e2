// The single-instance hand-over with real processes: a copy of a small program on the shared
// start-up runs, and a second copy, garbage on the socket, a stale socket are thrown at it.
// Every process gets its own private runtime folder, so the tests never meet a real program.
#include "InstanceChannel.h"
#include "InstancePlatform.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

#include <algorithm>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using shell::instance::encodeFrame;
using shell::instance::Request;

namespace {

// The bound for one wait on a process. A wait ends as soon as its condition holds, so the generous
// value costs time only when something has failed.
constexpr int startTimeoutMs = 20000;

// One copy of the test program and the lines it reported.
class Copy
{
public:
    // The copy's display is only a name here: on the offscreen platform it shows nothing on it.
    // With slowListen, its listen() waits a while (SlowListen.cpp).
    Copy(const QString &runtimeFolder, const QByteArray &scenario = {}, const QByteArray &lcAll = {},
         const QStringList &arguments = {}, const QByteArray &display = {}, bool slowListen = false)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (display.isEmpty())
            env.remove(QStringLiteral("DISPLAY"));
        else
            env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SHELL_TEST_SCENARIO"), QString::fromLatin1(scenario));
        if (!lcAll.isEmpty()) {
            env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(lcAll));
            env.insert(QStringLiteral("LANG"), QString::fromLatin1(lcAll));
        }
        if (slowListen) {
            env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SLOW_LISTEN));
            // The sanitizers' run-time wants to be loaded first, and does not mind this library.
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
        }
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral(SHELL_TEST_PROGRAM), arguments);
    }
    ~Copy()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Output read through this reference never reaches m_lines, and what collect() has already
    // taken cannot be read here again. A caller should use one way or the other for a copy's
    // output.
    QProcess &process() { return m_process; }

    // Waits until a line starting with the prefix has arrived after the mark.
    bool waitForLine(const QString &prefix, qsizetype from = 0)
    {
        // One deadline covers the whole wait, so other lines that keep arriving do not prolong it.
        QDeadlineTimer deadline(startTimeoutMs);
        while (!hasLine(prefix, from)) {
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return hasLine(prefix, from);
            // The tests run no event loop while they wait, so this call is what moves output from
            // the pipe into QProcess. It is kept short so that the loop soon notices a copy that
            // has ended.
            m_process.waitForReadyRead(50);
        }
        return true;
    }

    // Looks only at output already received and does not wait. The prefix is compared with the
    // start of the line, so "ready" also matches a longer line that begins so.
    bool hasLine(const QString &prefix, qsizetype from = 0)
    {
        collect();
        for (qsizetype i = from; i < m_lines.size(); ++i) {
            if (m_lines.at(i).startsWith(prefix))
                return true;
        }
        return false;
    }

    // Everything reported after the mark.
    QStringList linesSince(qsizetype mark)
    {
        collect();
        return m_lines.mid(mark);
    }
    // The number of lines received so far. Lines are only ever appended, so a mark stays a valid
    // index, and a search from it skips whatever was reported earlier.
    qsizetype mark()
    {
        collect();
        return m_lines.size();
    }

    // The windows' states as the copy reports them now: "frmFIO normal", "frmTest hidden", …
    QStringList report()
    {
        // The mark is taken before the request, so the "end" of an earlier report cannot finish
        // this one.
        const qsizetype from = mark();
        m_process.write("report\n");
        QDeadlineTimer deadline(startTimeoutMs);
        while (!linesSince(from).contains(QStringLiteral("end")) && !deadline.hasExpired())
            m_process.waitForReadyRead(50);
        QStringList windows;
        // Other lines may arrive in between and are passed over. Seven characters are cut off:
        // "window frmFIO normal" becomes "frmFIO normal". After a timeout the list is short or
        // empty, and the caller's comparison fails.
        for (const QString &line : linesSince(from)) {
            if (line.startsWith(u"window "))
                windows.append(line.mid(7));
        }
        return windows;
    }

    // A round trip through the copy's event loop, so that whatever it received before has been read.
    void settle() { report(); }

private:
    // Output arrives in pieces that may end inside a line or inside a UTF-8 character, so bytes
    // are decoded only once their line is complete. After "rea" and then "dy\nbu", m_lines gains
    // "ready" and "bu" stays in m_partial.
    void collect()
    {
        m_partial += m_process.readAllStandardOutput();
        qsizetype end;
        while ((end = m_partial.indexOf('\n')) >= 0) {
            m_lines.append(QString::fromUtf8(m_partial.left(end)));
            m_partial.remove(0, end + 1);
        }
    }

    QProcess m_process;
    // Bytes received after the last line end, not yet decoded.
    QByteArray m_partial;
    QStringList m_lines;
};

// How a start that should hand over ended. The initial values describe a failure, so a copy that
// did not finish in time fails a comparison with exit code 0.
struct SecondCopy
{
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray output;
};

// Starts a copy without a scenario and blocks until it ends. If it is still running at the
// timeout, the initial result is returned and Copy's destructor kills the process.
SecondCopy runSecondCopy(const QString &runtimeFolder, const QByteArray &display = {})
{
    Copy second(runtimeFolder, {}, {}, {}, display);
    SecondCopy result;
    if (!second.process().waitForFinished(startTimeoutMs))
        return result;
    result.exitCode = second.process().exitCode();
    result.status = second.process().exitStatus();
    result.output = second.process().readAllStandardOutput();
    return result;
}

// The descriptors a process holds open, by number.
QList<int> openDescriptors(qint64 pid)
{
    QList<int> numbers;
    // QDir::System is needed for entries that lead to sockets and pipes; without it the
    // connections a copy holds would be missing from the count.
    const QStringList entries = QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        numbers.append(entry.toInt());
    return numbers;
}

// The processor time a process has used so far, in seconds.
double processorSeconds(qint64 pid)
{
    // Both failures, an unreadable file and too few fields, give -1, which no real reading can be.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // After the command's closing parenthesis: state, then fields 4 …; utime and stime are 14 and 15.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // The command may itself hold spaces and parentheses, hence the search for the last
    // parenthesis. The split then begins at field 3, so field n has index n - 3: utime is at 11
    // and stime at 12, which takes at least 13 fields.
    if (fields.size() < 13)
        return -1;
    // Both values are in clock ticks. With 100 ticks a second, 150 of user time and 50 of system
    // time make 2 seconds.
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

sockaddr_un addressOf(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = path.toLocal8Bit();
    std::memcpy(address.sun_path, native.constData(), std::min(native.size(), qsizetype(sizeof address.sun_path - 1)));
    return address;
}

// One connection to the socket made by hand, as another process of the user could make it.
class RawConnection
{
public:
    explicit RawConnection(const QString &path) : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const sockaddr_un address = addressOf(path);
        if (m_fd >= 0 && ::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~RawConnection()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    bool isConnected() const { return m_fd >= 0; }
    bool send(const QByteArray &bytes)
    {
        return ::send(m_fd, bytes.constData(), bytes.size(), MSG_NOSIGNAL) == bytes.size();
    }
    // The byte the other side answered, or -1 when none came in time or it closed instead.
    int readByte(int timeoutMs)
    {
        pollfd wait{m_fd, POLLIN, 0};
        if (::poll(&wait, 1, timeoutMs) != 1)
            return -1;
        unsigned char byte = 0;
        return ::recv(m_fd, &byte, 1, MSG_DONTWAIT) == 1 ? byte : -1;
    }
    // Whether the other side has closed the connection, waiting up to the time for it.
    bool closedWithin(int timeoutMs)
    {
        pollfd wait{m_fd, POLLIN | POLLRDHUP, 0};
        if (::poll(&wait, 1, timeoutMs) != 1)
            return false;
        char byte = 0;
        return ::recv(m_fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0 || (wait.revents & (POLLHUP | POLLERR));
    }

private:
    int m_fd;
};

// A copy that listens at the path and takes a connection, reads all it is sent and never
// answers, as a running copy would that has stopped serving its event loop.
class SilentCopy
{
public:
    explicit SilentCopy(const QString &path) : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const sockaddr_un address = addressOf(path);
        if (m_fd >= 0
            && (::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
                || ::listen(m_fd, 8) != 0)) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~SilentCopy()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SilentCopy(const SilentCopy &) = delete;
    SilentCopy &operator=(const SilentCopy &) = delete;

    bool isListening() const { return m_fd >= 0; }
    // Everything the first connection sent before it closed, or before the time ran out.
    QByteArray received(int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        pollfd waitForConnection{m_fd, POLLIN, 0};
        if (::poll(&waitForConnection, 1, deadline.remainingTime()) != 1)
            return {};
        const int connection = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            return {};
        QByteArray bytes;
        for (;;) {
            pollfd wait{connection, POLLIN, 0};
            if (::poll(&wait, 1, deadline.remainingTime()) != 1)
                break;
            char buffer[256];
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            bytes.append(buffer, got);
        }
        ::close(connection);
        return bytes;
    }

private:
    int m_fd;
};

// Idle connections to the socket, opened as fast as the other side lets them in, and held.
class Flood
{
public:
    Flood(const QString &path, int count, int forMs)
    {
        const sockaddr_un address = addressOf(path);
        QDeadlineTimer deadline(forMs);
        while (static_cast<int>(m_sockets.size()) < count && !deadline.hasExpired()) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd < 0)
                break;
            if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
                m_sockets.push_back(fd);
            } else {
                ::close(fd);
                QThread::msleep(1); // the queue is full: the other side's turn
            }
        }
    }
    ~Flood()
    {
        for (int fd : m_sockets)
            ::close(fd);
    }
    Flood(const Flood &) = delete;
    Flood &operator=(const Flood &) = delete;
    int size() const { return static_cast<int>(m_sockets.size()); }

private:
    std::vector<int> m_sockets;
};

// An empty list of lines passes. Callers therefore first wait for a later line or call settle(),
// so that an unwanted line would have arrived by then.
bool noneStartsWith(const QStringList &lines, const QStringList &prefixes)
{
    for (const QString &line : lines) {
        for (const QString &prefix : prefixes) {
            if (line.startsWith(prefix))
                return false;
        }
    }
    return true;
}

} // namespace

class TestHandOver : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so a socket left behind by
    // one row is not met by the next.
    void init();

    void secondStartBringsVisibleRespondentForward();
    void secondStartRestoresMinimisedCopy();
    void secondStartRestoresMinimisedRespondent();
    void startsOverStaleSocket_data();
    void startsOverStaleSocket();
    void cleanExitRemovesSocket();
    void exitLeavesAnotherCopysSocket();
    void withoutChannelEachCopyRuns_data();
    void withoutChannelEachCopyRuns();
    void socketIsPrivate_data();
    void socketIsPrivate();
    void longRuntimeFolderHasChannel();
    void floodOfIdleConnections_data();
    void floodOfIdleConnections();
    void anotherRuntimeFolderIsNotReached();
    void garbageIsDroppedWithoutEffect_data();
    void garbageIsDroppedWithoutEffect();
    void silentClientDoesNotBlock();
    void silentRunningCopyStillGetsTheActivation();
    void startsCloseTogether_data();
    void startsCloseTogether();
    void ninthConnectionPushesOutTheOldestIdle();
    void outOfDescriptorsSparesAHandOverInProgress_data();
    void outOfDescriptorsSparesAHandOverInProgress();
    void unusableContentEndsWithError();
    void commandLineIsNotRead();
    void qtTextsAreRussianBeforeWindows_data();
    void qtTextsAreRussianBeforeWindows();
    void preparationRunsOnceBeforeTheWindows();
    void socketNameFollowsDisplay_data();
    void socketNameFollowsDisplay();
    void windowSystemFollowsQtsChoice_data();
    void windowSystemFollowsQtsChoice();
    void platformEnvironmentLooksWhereQtLooks();
    void socketNameFollowsWindowSystem();
    void handOverStaysOnItsDisplay_data();
    void handOverStaysOnItsDisplay();

private:
    // Holds for copies started without a display. With one the socket gets a different name, so
    // the display tests do not use this path.
    QString socketPath() const { return m_runtime->path() + QStringLiteral("/TfrmFIO"); }

    // Replaced in init(); the old folder is deleted with whatever a killed copy left in it.
    std::unique_ptr<QTemporaryDir> m_runtime;
};

void TestHandOver::init()
{
    m_runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid());
    // Access for the owner alone, 0700, as the XDG base directory specification demands of a
    // runtime folder.
    QVERIFY(QFile::setPermissions(m_runtime->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestHandOver::secondStartBringsVisibleRespondentForward()
{
    Copy first(m_runtime->path(), "respondent");
    QVERIFY(first.waitForLine(QStringLiteral("ready")));
    // Taken after "ready", so that a window becoming active during the start is not mistaken for
    // the effect of the second copy.
    const qsizetype mark = first.mark();

    const SecondCopy second = runSecondCopy(m_runtime->path());
    QCOMPARE(second.status, QProcess::NormalExit);
    QCOMPARE(second.exitCode, 0);
    QVERIFY2(second.output.isEmpty(), second.output.constData()); // built no windows

    // The first copy may act on the request only after the second one has ended, so the line is
    // waited for.
    QVERIFY(first.waitForLine(QStringLiteral("active frmFIO"), mark));
    // Visible: the new copy only asked for the foreground, and nothing was restored.
    QVERIFY(noneStartsWith(first.linesSince(mark), {QStringLiteral("message"), QStringLiteral("state")}));
    QCOMPARE(first.report(), QStringList({"frmFIO normal", "frmTest hidden", "frmAbout hidden"}));
}

void TestHandOver::secondStartRestoresMinimisedCopy()
{
    Copy first(m_runtime->path(), "minimised");
    QVERIFY(first.waitForLine(QStringLiteral("ready")));
    // Confirms the starting point: without it, a window that had never been minimised would make
    // the restored state below meaningless.
    QCOMPARE(first.report(), QStringList({"frmFIO hidden", "frmTest minimised", "frmAbout hidden"}));
    const qsizetype mark = first.mark();

    const SecondCopy second = runSecondCopy(m_runtime->path());
    QCOMPARE(second.exitCode, 0);
    QVERIFY(second.output.isEmpty());

    QVERIFY(first.waitForLine(QStringLiteral("state frmTest normal"), mark));
    // Here the respondent window is hidden, so the second copy has to send the activation message
    // too. The restored state is its effect, so once that has been reported the message line must
    // already be there.
    QVERIFY(first.linesSince(mark).contains(QStringLiteral("message 0x8000")));
    // The respondent window stays hidden: the test step comes back as it was.
    QCOMPARE(first.report(), QStringList({"frmFIO hidden", "frmTest normal", "frmAbout hidden"}));
}

// A minimised window counts as visible, so no activation message is sent; the foreground request
// brings the respondent window back by itself.
void TestHandOver::secondStartRestoresMinimisedRespondent()
{
    Copy first(m_runtime->path(), "respondent-minimised");
    QVERIFY(first.waitForLine(QStringLiteral("ready")));
    QCOMPARE(first.report(), QStringList({"frmFIO minimised", "frmTest hidden", "frmAbout hidden"}));
    const qsizetype mark = first.mark();

    QCOMPARE(runSecondCopy(m_runtime->path()).exitCode, 0);
    QVERIFY(first.waitForLine(QStringLiteral("state frmFIO normal"), mark));
    // Checked after the restored state has arrived, so that a message sent before it would already
    // be among the lines.
    QVERIFY(!first.linesSince(mark).contains(QStringLiteral("message 0x8000")));
    QCOMPARE(first.report(), QStringList({"frmFIO normal", "frmTest hidden", "frmAbout hidden"}));
}

void TestHandOver::startsOverStaleSocket_data()
{
    QTest::addColumn<QString>("left");
    QTest::newRow("socket file nobody listens on") << "socket";
    QTest::newRow("socket of a killed copy") << "killed copy";
    QTest::newRow("plain file under the key") << "file";
    QTest::newRow("dangling symbolic link") << "dangling link";
    QTest::newRow("link to a file elsewhere") << "link to file";
    QTest::newRow("link to a folder elsewhere") << "link to folder";
    QTest::newRow("empty folder") << "folder";
}

// Whatever stands at the key is replaced, and nothing outside it is touched: what links there
// point to stays as it was.
void TestHandOver::startsOverStaleSocket()
{
    QFETCH(QString, left);
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString outsideFile = elsewhere.filePath(QStringLiteral("keep.txt"));
    const QString outsideFolder = elsewhere.filePath(QStringLiteral("keep"));
    QVERIFY(QDir().mkpath(outsideFolder + QStringLiteral("/inner")));
    for (const QString &file : {outsideFile, outsideFolder + QStringLiteral("/inner/keep.txt")}) {
        QFile keep(file);
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write("keep");
    }

    if (left == u"killed copy") {
        Copy crashed(m_runtime->path(), "respondent");
        QVERIFY(crashed.waitForLine(QStringLiteral("ready")));
        crashed.process().kill();
        QVERIFY(crashed.process().waitForFinished(startTimeoutMs));
    } else if (left == u"file") {
        QFile file(socketPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("left over");
    } else if (left == u"dangling link") {
        QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("gone")), socketPath()));
    } else if (left == u"link to file") {
        QVERIFY(QFile::link(outsideFile, socketPath()));
    } else if (left == u"link to folder") {
        QVERIFY(QFile::link(outsideFolder, socketPath()));
    } else if (left == u"folder") {
        QVERIFY(QDir().mkdir(socketPath()));
    } else {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address = addressOf(socketPath());
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(fd);
    }
    struct stat info{};
    QCOMPARE(::lstat(socketPath().toLocal8Bit().constData(), &info), 0);

    Copy next(m_runtime->path(), "respondent");
    QVERIFY2(next.waitForLine(QStringLiteral("ready")), "a stale socket kept the program from starting");
    const qsizetype mark = next.mark();
    QCOMPARE(runSecondCopy(m_runtime->path()).exitCode, 0);
    QVERIFY2(next.waitForLine(QStringLiteral("active frmFIO"), mark), "the copy started without its channel");

    QVERIFY(QFileInfo(outsideFile).isFile());
    QVERIFY(QFileInfo(outsideFolder + QStringLiteral("/inner/keep.txt")).isFile());
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList({"keep", "keep.txt"}));
}

void TestHandOver::withoutChannelEachCopyRuns_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("readOnly");
    QString deep = QStringLiteral("d");
    for (int level = 0; level < 24; ++level)
        deep += QStringLiteral("/d");
    QTest::newRow("an empty folder inside") << QStringList{"a"} << QStringList{} << QStringList{} << QString();
    QTest::newRow("files, folders and links out")
        << QStringList{"a/b"} << QStringList{"a/b/file", "file"} << QStringList{"a/to-folder", "to-file"} << QString();
    QTest::newRow("a read-only folder inside, after a file")
        << QStringList{"z"} << QStringList{"a-file", "z/file"} << QStringList{} << QStringLiteral("z");
    QTest::newRow("deep folders") << QStringList{deep} << QStringList{deep + "/file", "file"} << QStringList{}
                                  << QString();
}

// A folder with anything in it stands at the key: it is left whole, with all that is in it. Then
// there is no channel, and every copy runs on its own as a single copy would.
void TestHandOver::withoutChannelEachCopyRuns()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QStringList, links);
    QFETCH(QString, readOnly);
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString root = socketPath();
    QVERIFY(QDir().mkdir(root));
    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(root + u'/' + folder));
    for (const QString &name : files) {
        QFile file(root + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    for (const QString &name : links)
        QVERIFY(QFile::link(elsewhere.path(), root + u'/' + name));
    const auto writable = qScopeGuard([&] { // so that the temporary folder can go
        if (!readOnly.isEmpty())
            ::chmod(QFile::encodeName(root + u'/' + readOnly).constData(), 0755);
    });
    if (!readOnly.isEmpty())
        QCOMPARE(::chmod(QFile::encodeName(root + u'/' + readOnly).constData(), 0555), 0);
    const auto everything = [&root] {
        QStringList entries;
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries.append(it.next());
        entries.sort();
        return entries;
    };
    const QStringList before = everything();

    Copy first(m_runtime->path(), "respondent");
    QVERIFY(first.waitForLine(QStringLiteral("ready")));
    Copy second(m_runtime->path(), "respondent");
    QVERIFY2(second.waitForLine(QStringLiteral("ready")), "a start without a channel ended");
    first.settle();
    QCOMPARE(first.process().state(), QProcess::Running);
    QCOMPARE(everything(), before);
}

void TestHandOver::cleanExitRemovesSocket()
{
    {
        Copy first(m_runtime->path(), "respondent");
        QVERIFY(first.waitForLine(QStringLiteral("ready")));
        // Without this check the test would also pass for a copy that had never made a socket.
        QVERIFY(QFileInfo::exists(socketPath()));
        first.process().write("quit\n");
        QVERIFY(first.process().waitForFinished(startTimeoutMs));
        QCOMPARE(first.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.process().exitCode(), 0);
    }
    // Checked outside the block, after the process has ended of its own accord; the destructor had
    // nothing left to kill.
    QVERIFY(!QFileInfo::exists(socketPath()));
    Copy next(m_runtime->path(), "respondent");
    QVERIFY(next.waitForLine(QStringLiteral("ready")));
}

// A copy that ends removes its socket only: one that another copy has put at the path in its
// stead stays.
void TestHandOver::exitLeavesAnotherCopysSocket()
{
    Copy first(m_runtime->path(), "respondent");
    QVERIFY(first.waitForLine(QStringLiteral("ready")));
    const QByteArray path = QFile::encodeName(socketPath());
    QCOMPARE(::unlink(path.constData()), 0);
    SilentCopy other(socketPath());
    QVERIFY(other.isListening());
    struct stat before{};
    QCOMPARE(::lstat(path.constData(), &before), 0);

    first.process().write("quit\n");
    QVERIFY(first.process().waitForFinished(startTimeoutMs));
    QCOMPARE(first.process().exitCode(), 0);
    struct stat after{};
    QVERIFY2(::lstat(path.constData(), &after) == 0, "the ending copy removed another copy's socket");
    QCOMPARE(after.st_ino, before.st_ino);
}

void TestHandOver::socketIsPrivate_data()
{
    // The value is in octal. Linux creates a socket file with 0777 less the umask, so 022 would
    // give 0755, 0277 would give 0500 and 0477 would give 0300, none of them the 0600 expected
    // below.
    QTest::addColumn<int>("umask");
    QTest::newRow("usual umask") << 022;
    QTest::newRow("no umask") << 0;
    QTest::newRow("umask without the owner's write") << 0277;
    QTest::newRow("umask without the owner's read") << 0477;
}

// Whatever the umask, the socket is the owner's alone and the owner can reach it.
void TestHandOver::socketIsPrivate()
{
    QFETCH(int, umask);
    // The umask is inherited when the process is forked, which start() does inside Copy's
    // constructor. The tests' own value can therefore be restored right after it.
    const mode_t saved = ::umask(static_cast<mode_t>(umask));
    Copy first(m_runtime->path(), "respondent");
    ::umask(saved);
    QVERIFY(first.waitForLine(QStringLiteral("ready")));
    struct stat info{};
    // lstat() makes sure that the entry itself is examined, not something a link leads to.
    QCOMPARE(::lstat(socketPath().toLocal8Bit().constData(), &info), 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    QCOMPARE(info.st_uid, ::getuid());
    // The mask 07777 takes in the set-user-ID, set-group-ID and sticky bits, so these must be
    // clear too.
    QCOMPARE(info.st_mode & 07777, static_cast<mode_t>(S_IRUSR | S_IWUSR));
}

// A runtime folder whose path is too long for a socket address still has its channel.
void TestHandOver::longRuntimeFolderHasChannel()
{
    // A socket address on Linux has room for 108 bytes. From a path of 30 characters, five steps
    // of 26 make 160, well past that even before the socket's name is added.
    QString folder = m_runtime->path();
    while (folder.size() < 160)
        folder += QStringLiteral("/a-rather-long-folder-name");
    QVERIFY(QDir().mkpath(folder));
    // mkpath() leaves the rights to the umask, so the innermost folder, the one used as runtime
    // folder, is closed to others here.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    Copy first(folder, "respondent");
    QVERIFY(first.waitForLine(QStringLiteral("ready")));
    // The socket must stand in the long folder under its usual name, not in some shorter place.
    QVERIFY(QFileInfo(folder + QStringLiteral("/TfrmFIO")).exists());
    const qsizetype mark = first.mark();
    const SecondCopy second = runSecondCopy(folder);
    QCOMPARE(second.exitCode, 0);
    QVERIFY(second.output.isEmpty());
    QVERIFY(first.waitForLine(QStringLiteral("active frmFIO"), mark));
}

void TestHandOver::anotherRuntimeFolderIsNotReached()
{
    Copy first(m_runtime->path(), "respondent");
    QVERIFY(first.waitForLine(QStringLiteral("ready")));
    // Both copies run as the same user; only the runtime folder differs, and that alone must keep
    // them apart.
    QTemporaryDir otherUser;
    QVERIFY(QFile::setPermissions(otherUser.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    Copy other(otherUser.path(), "respondent");
    QVERIFY2(other.waitForLine(QStringLiteral("ready")), "a copy under another runtime folder handed over");
}

void TestHandOver::garbageIsDroppedWithoutEffect_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each of these is a valid frame with a single byte changed, so nothing else can be the reason
    // for its refusal: byte 0 lies in the key, byte 8 is the request and byte 10 is padding.
    QByteArray wrongKey = encodeFrame(Request::Foreground);
    wrongKey[0] = 'X';
    QByteArray padding = encodeFrame(Request::Foreground);
    padding[10] = 1;
    QByteArray unknownRequest = encodeFrame(Request::Foreground);
    unknownRequest[8] = 9;
    // Computed, not drawn at random, so a failure can be repeated: the first bytes are 13 and 151.
    QByteArray random(4096, Qt::Uninitialized);
    for (qsizetype i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 7919 + 13) % 251);

    QTest::newRow("random bytes") << random;
    // Four mebibytes, far more than a frame: the copy has to drop the connection without waiting
    // for the client to finish.
    QTest::newRow("oversized") << QByteArray(4 * 1024 * 1024, 'T');
    QTest::newRow("wrong key") << wrongKey;
    QTest::newRow("padding not zero") << padding;
    QTest::newRow("unknown request") << unknownRequest;
    // This row and the next three are well-formed frames with contents a second start does not
    // send. What it sends is message 0x8000 with both parameters zero, or a foreground request
    // without a message.
    QTest::newRow("other message number") << encodeFrame(Request::PostMessage, 0x8001, 0, 0);
    QTest::newRow("message with wParam") << encodeFrame(Request::PostMessage, 0x8000, 1, 0);
    QTest::newRow("message with lParam") << encodeFrame(Request::PostMessage, 0x8000, 0, 1);
    QTest::newRow("foreground with a message") << encodeFrame(Request::Foreground, 0x8000, 0, 0);
    // The valid frame must not be found by skipping the bytes before it: one wrong start condemns
    // the whole connection.
    QTest::newRow("garbage before a valid frame") << QByteArray("hello") + encodeFrame(Request::Foreground);
}

void TestHandOver::garbageIsDroppedWithoutEffect()
{
    QFETCH(QByteArray, bytes);
    // The minimised scenario makes a wrongly accepted request visible, since a real second start
    // restores the window from this state.
    Copy first(m_runtime->path(), "minimised");
    QVERIFY(first.waitForLine(QStringLiteral("ready")));
    const qsizetype mark = first.mark();

    QLocalSocket socket;
    socket.connectToServer(socketPath());
    QVERIFY(socket.waitForConnected(startTimeoutMs));
    socket.write(bytes);
    // The copy drops the connection; anything short of that is a failure (also no answer).
    QVERIFY(socket.state() == QLocalSocket::UnconnectedState
            || socket.waitForDisconnected(startTimeoutMs));
    QCOMPARE(socket.readAll(), QByteArray());

    // A missing reaction proves something only after this round trip: by then the copy would have
    // reported what the bytes had caused.
    first.settle();
    QCOMPARE(first.process().state(), QProcess::Running);
    const QStringList lines = first.linesSince(mark);
    QVERIFY2(noneStartsWith(lines, {QStringLiteral("message"), QStringLiteral("active"), QStringLiteral("state")}),
             qPrintable(lines.join(u'\n')));
    QCOMPARE(first.report(), QStringList({"frmFIO hidden", "frmTest minimised", "frmAbout hidden"}));

    // …and the channel still serves a real second start.
    QCOMPARE(runSecondCopy(m_runtime->path()).exitCode, 0);
    // The old mark still serves, as the check above found no message line after it.
    QVERIFY(first.waitForLine(QStringLiteral("message 0x8000"), mark));
}

void TestHandOver::silentClientDoesNotBlock()
{
    Copy first(m_runtime->path(), "respondent");
    QVERIFY(first.waitForLine(QStringLiteral("ready")));
    const qsizetype mark = first.mark();

    // A client that sends half a frame and then nothing.
    QLocalSocket silent;
    silent.connectToServer(socketPath());
    QVERIFY(silent.waitForConnected(startTimeoutMs));
    // Ten bytes reach past the request at byte 8, so a copy that acted before the frame was
    // complete could already answer. The last check of this test rules that out.
    silent.write(encodeFrame(Request::IsVisible).left(10));
    // Writes the bytes now; no event loop runs here to send them while the second copy is at work.
    silent.flush();

    // Runs while the silent connection is still open on the client's side, so the copy must serve
    // one client with another unfinished.
    const SecondCopy second = runSecondCopy(m_runtime->path());
    QCOMPARE(second.exitCode, 0);
    QVERIFY(first.waitForLine(QStringLiteral("active frmFIO"), mark));
    // The half frame is never taken for a request; the copy lets the connection go.
    QVERIFY(silent.waitForDisconnected(startTimeoutMs));
    QCOMPARE(silent.readAll(), QByteArray());
}

// A running copy that takes the connection but never answers: the new copy stops waiting for the
// answer after its short time, sends the activation message anyway (it changes nothing in a copy
// that is not minimised) and the foreground request, and ends handed over. The bound on the time
// is the client's own limit (about a second) with room for a slow start, not a speed goal: what it
// catches is a start that waits on a hung copy for good.
void TestHandOver::silentRunningCopyStillGetsTheActivation()
{
    SilentCopy silent(socketPath());
    QVERIFY(silent.isListening());

    QElapsedTimer started;
    started.start();
    Copy second(m_runtime->path());
    const QByteArray received = silent.received(startTimeoutMs);
    QVERIFY(second.process().waitForFinished(startTimeoutMs));
    const qint64 took = started.elapsed();
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 0);
    QVERIFY2(!second.hasLine(QStringLiteral("built")), "the second start built its windows");
    QVERIFY2(took < 2500, qPrintable(QStringLiteral("the second start took %1 ms").arg(took)));
    QCOMPARE(received, encodeFrame(Request::IsVisible) + encodeFrame(Request::PostMessage, 0x8000, 0, 0)
                           + encodeFrame(Request::Foreground));
}

// The copy holds at most eight connections. The ninth pushes out the oldest one that has not sent
// a whole frame, not the older one that is in the middle of its hand-over, and no other.
void TestHandOver::ninthConnectionPushesOutTheOldestIdle()
{
    Copy first(m_runtime->path(), "minimised");
    QVERIFY(first.waitForLine(QStringLiteral("ready")));
    const qsizetype mark = first.mark();

    std::vector<std::unique_ptr<RawConnection>> held;
    // The oldest has asked whether the respondent window is visible and has its answer.
    held.push_back(std::make_unique<RawConnection>(socketPath()));
    QVERIFY(held.back()->isConnected());
    QVERIFY(held.back()->send(encodeFrame(Request::IsVisible)));
    QCOMPARE(held.back()->readByte(startTimeoutMs), 0);
    for (int i = 1; i < 8; ++i) {
        held.push_back(std::make_unique<RawConnection>(socketPath()));
        QVERIFY(held.back()->isConnected());
        first.settle();
    }
    first.settle(); // every connection has been taken before this answer
    for (std::size_t i = 0; i < held.size(); ++i)
        QVERIFY2(!held[i]->closedWithin(0), qPrintable(QStringLiteral("connection %1 of 8 was pushed out").arg(i)));

    held.push_back(std::make_unique<RawConnection>(socketPath()));
    QVERIFY(held.back()->isConnected());
    QVERIFY2(held[1]->closedWithin(startTimeoutMs), "the oldest idle connection stayed");
    first.settle();
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (i != 1)
            QVERIFY2(!held[i]->closedWithin(0), qPrintable(QStringLiteral("connection %1 was pushed out").arg(i)));
    }
    // The hand-over in the middle goes on to its end.
    QVERIFY(held[0]->send(encodeFrame(Request::PostMessage, 0x8000, 0, 0) + encodeFrame(Request::Foreground)));
    QVERIFY(first.waitForLine(QStringLiteral("state frmTest normal"), mark));
    QVERIFY(first.linesSince(mark).contains(QStringLiteral("message 0x8000")));
}

void TestHandOver::outOfDescriptorsSparesAHandOverInProgress_data()
{
    QTest::addColumn<bool>("withIdle");
    QTest::newRow("an idle connection to spare") << true;
    QTest::newRow("none idle") << false;
}

// With no descriptor left to take a new connection, the copy lets an idle one go for it, never
// one in the middle of a hand-over: without an idle one the newcomer waits until a descriptor is
// free again.
void TestHandOver::outOfDescriptorsSparesAHandOverInProgress()
{
    QFETCH(bool, withIdle);
#ifdef __SANITIZE_ADDRESS__
    QSKIP("the sanitizers' run-time needs descriptors of its own");
#endif
    Copy first(m_runtime->path(), "minimised");
    QVERIFY(first.waitForLine(QStringLiteral("ready")));
    const qsizetype mark = first.mark();
    const auto pid = static_cast<pid_t>(first.process().processId());

    RawConnection inProgress(socketPath());
    QVERIFY(inProgress.isConnected());
    QVERIFY(inProgress.send(encodeFrame(Request::IsVisible)));
    QCOMPARE(inProgress.readByte(startTimeoutMs), 0);
    std::unique_ptr<RawConnection> idle;
    if (withIdle) {
        idle = std::make_unique<RawConnection>(socketPath());
        QVERIFY(idle->isConnected());
    }
    first.settle();

    // The lowest free number is the next descriptor: with the limit there, none is left.
    const QList<int> open = openDescriptors(pid);
    int lowestFree = 0;
    while (open.contains(lowestFree))
        ++lowestFree;
    rlimit saved{};
    QCOMPARE(::prlimit(pid, RLIMIT_NOFILE, nullptr, &saved), 0);
    rlimit none = saved;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    QCOMPARE(::prlimit(pid, RLIMIT_NOFILE, &none, nullptr), 0);

    RawConnection newcomer(socketPath());
    QVERIFY(newcomer.isConnected());
    const bool idleWent = idle && idle->closedWithin(startTimeoutMs);
    QThread::msleep(withIdle ? 0 : 300); // the copy tries again, a few times
    const bool inProgressStayed = !inProgress.closedWithin(0);
    QVERIFY(newcomer.send(encodeFrame(Request::IsVisible)));
    const int newcomerAnswer = newcomer.readByte(withIdle ? startTimeoutMs : 0);
    QCOMPARE(::prlimit(pid, RLIMIT_NOFILE, &saved, nullptr), 0);
    QVERIFY2(inProgressStayed, "the connection in the middle of its hand-over was pushed out");
    if (withIdle) {
        QVERIFY2(idleWent, "the idle connection was not pushed out");
        QCOMPARE(newcomerAnswer, 0); // the newcomer was taken in the idle one's stead
    } else {
        QCOMPARE(newcomerAnswer, -1);
        QCOMPARE(newcomer.readByte(startTimeoutMs), 0); // taken once a descriptor is free
    }

    QVERIFY(inProgress.send(encodeFrame(Request::PostMessage, 0x8000, 0, 0) + encodeFrame(Request::Foreground)));
    QVERIFY(first.waitForLine(QStringLiteral("state frmTest normal"), mark));
    QVERIFY(first.linesSince(mark).contains(QStringLiteral("message 0x8000")));
}

void TestHandOver::startsCloseTogether_data()
{
    QTest::addColumn<int>("apartMs");
    QTest::addColumn<bool>("slowListen");
    for (int apart : {0, 2, 5})
        QTest::newRow(qPrintable(QStringLiteral("%1 ms apart").arg(apart))) << apart << false;
    // The second start comes while the first has bound its socket and does not listen yet.
    for (int apart : {10, 30})
        QTest::newRow(qPrintable(QStringLiteral("%1 ms apart, slow to listen").arg(apart))) << apart << true;
}

// Two starts close together, the second before the first listens: one of them runs, the other
// hands over to it and ends with 0 without showing a window, and the next start finds the one
// that runs.
void TestHandOver::startsCloseTogether()
{
    QFETCH(int, apartMs);
    QFETCH(bool, slowListen);
    for (int round = 0; round < 3; ++round) {
        auto earlier = std::make_unique<Copy>(m_runtime->path(), "respondent", QByteArray(), QStringList(),
                                              QByteArray(), slowListen);
        QThread::msleep(static_cast<unsigned long>(apartMs));
        auto later = std::make_unique<Copy>(m_runtime->path(), "respondent", QByteArray(), QStringList(),
                                            QByteArray(), slowListen);
        QDeadlineTimer deadline(startTimeoutMs);
        const auto bothRun = [&] { return earlier->hasLine(QStringLiteral("ready")) && later->hasLine(QStringLiteral("ready")); };
        while (earlier->process().state() != QProcess::NotRunning && later->process().state() != QProcess::NotRunning
               && !bothRun() && !deadline.hasExpired()) {
            earlier->process().waitForFinished(5); // a process's end is seen only while waiting
            later->process().waitForFinished(5);
        }
        QVERIFY2(!bothRun() && !deadline.hasExpired(), "both starts run");
        Copy &ended = earlier->process().state() == QProcess::NotRunning ? *earlier : *later;
        Copy &runs = &ended == earlier.get() ? *later : *earlier;
        QCOMPARE(ended.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(ended.process().exitCode(), 0);
        QVERIFY2(!ended.hasLine(QStringLiteral("ready")), "the copy that ended had shown its windows");
        QVERIFY(runs.waitForLine(QStringLiteral("ready")));
        QCOMPARE(runs.process().state(), QProcess::Running);

        const SecondCopy next = runSecondCopy(m_runtime->path());
        QCOMPARE(next.exitCode, 0);
        QVERIFY2(next.output.isEmpty(), "the next start did not find the copy that runs");
        runs.process().write("quit\n");
        QVERIFY(runs.process().waitForFinished(startTimeoutMs));
        QVERIFY2(!QFileInfo::exists(socketPath()), "the socket outlived its copy");
    }
}

void TestHandOver::unusableContentEndsWithError()
{
    Copy broken(m_runtime->path(), "broken");
    // This copy is expected to end by itself, so the test waits for the process and not for
    // "ready".
    QVERIFY(broken.process().waitForFinished(startTimeoutMs));
    QCOMPARE(broken.process().exitStatus(), QProcess::NormalExit);
    // An orderly end with code 1, which tells the failed start apart both from a crash and from a
    // second start that handed over and returned 0.
    QCOMPARE(broken.process().exitCode(), 1);
    // The wait for the end has already brought in the output, so no further wait is needed. The
    // line holds two texts with a bar between them.
    QVERIFY(broken.hasLine(QStringLiteral("error Проверка оболочки|Содержимое программы повреждено.")));
    // A failed start must leave nothing at the key for the next start to deal with.
    QVERIFY(!QFileInfo::exists(socketPath()));
}

void TestHandOver::commandLineIsNotRead()
{
    // Were Qt given the command line, this platform would not load and the program would abort.
    Copy first(m_runtime->path(), "respondent", {},
               {QStringLiteral("-platform"), QStringLiteral("no-such-platform"), QStringLiteral("-reverse")});
    // On failure the message is the copy's standard error, where Qt reports a platform it cannot
    // load.
    QVERIFY2(first.waitForLine(QStringLiteral("ready")), first.process().readAllStandardError().constData());
}

void TestHandOver::qtTextsAreRussianBeforeWindows_data()
{
    // Reaches the copy as both LC_ALL and LANG.
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("Russian system") << QByteArray("ru_RU.UTF-8");
    QTest::newRow("English system") << QByteArray("en_US.UTF-8");
    QTest::newRow("C locale") << QByteArray("C");
}

void TestHandOver::qtTextsAreRussianBeforeWindows()
{
    QFETCH(QByteArray, locale);
    Copy first(m_runtime->path(), "respondent", locale);
    QVERIFY(first.waitForLine(QStringLiteral("built")));
    // The same Russian text is expected in each row, so it cannot come from the system's language.
    // The ampersand marks the button's shortcut letter.
    QVERIFY(first.hasLine(QStringLiteral("built yes=&Да")));
}

void TestHandOver::preparationRunsOnceBeforeTheWindows()
{
    Copy first(m_runtime->path(), "respondent");
    QVERIFY(first.waitForLine(QStringLiteral("built")));
    // Looked up without a further wait, as the preparation must have been reported by the time the
    // windows are built.
    QVERIFY(first.hasLine(QStringLiteral("prepared 1")));
}

void TestHandOver::floodOfIdleConnections_data()
{
    // Whether the copy's descriptor limit is lowered until it cannot accept a single connection.
    QTest::addColumn<bool>("exhausted");
    QTest::newRow("descriptors to spare") << false;
    QTest::newRow("no descriptor left") << true;
}

// Another process of the user opens connection after connection and sends nothing. The copy holds
// only a few of them, does not spin when it has no descriptor left to accept one, and a real
// second start still gets through.
void TestHandOver::floodOfIdleConnections()
{
    QFETCH(bool, exhausted);
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers' run-time checks whether memory is readable through a pipe: with no descriptor
    // left, its check of a virtual call fails and halts the copy.
    if (exhausted)
        QSKIP("the sanitizers' run-time needs descriptors of its own");
#endif
    Copy first(m_runtime->path(), "respondent");
    QVERIFY(first.waitForLine(QStringLiteral("ready")));
    const qint64 pid = first.process().processId();
    // The baseline for the count at the end. An empty list would mean that the process's folder
    // could not be read, and the later difference would say nothing.
    const QList<int> before = openDescriptors(pid);
    QVERIFY(!before.isEmpty());

    rlimit saved{};
    if (exhausted) {
        // The lowest free number is the next descriptor: with the limit there, none is left.
        int lowestFree = 0;
        while (before.contains(lowestFree))
            ++lowestFree;
        // Reads the present limits first, so that they can be put back before the real second
        // start.
        QCOMPARE(::prlimit(static_cast<pid_t>(pid), RLIMIT_NOFILE, nullptr, &saved), 0);
        rlimit none = saved;
        // Descriptors already open above the limit go on working. With 0 to 3 and 5 open the limit
        // becomes 4: number 5 stays usable, but nothing new can be opened. The hard limit is left
        // alone, so the soft one can be raised again.
        none.rlim_cur = static_cast<rlim_t>(lowestFree);
        QCOMPARE(::prlimit(static_cast<pid_t>(pid), RLIMIT_NOFILE, &none, nullptr), 0);
    }

    const double processorBefore = processorSeconds(pid);
    QElapsedTimer wall;
    wall.start();
    Flood flood(socketPath(), 1200, 1500);
    // A connect succeeds once it is queued, even if it is never accepted, so this can hold in the
    // exhausted row too. More than 40 is well above the 16 descriptors allowed below, so the copy
    // is truly under pressure.
    QVERIFY(flood.size() > 40);
    // The connections stay open during this second. A copy that kept waking for one it cannot
    // accept would use the processor all through it.
    QThread::msleep(1000);
    // The report needs no new connection, so it shows that the event loop still answers even
    // without a free descriptor.
    first.settle();
    // Processor time over elapsed time: 0.5 seconds used in 2.5 seconds give 0.2, under the limit
    // of 0.4.
    const double busy = (processorSeconds(pid) - processorBefore) / (static_cast<double>(wall.elapsed()) / 1000);
    QVERIFY2(busy < 0.4, qPrintable(QStringLiteral("the copy was busy %1 % of the time").arg(busy * 100)));
    // Compared with the baseline, so descriptors the copy needs for itself do not count.
    const qsizetype held = openDescriptors(pid).size() - before.size();
    QVERIFY2(held <= 16, qPrintable(QStringLiteral("%1 descriptors more than before").arg(held)));

    // The copy needs a descriptor to accept the real second start. The flood is still connected at
    // this point, as its sockets close only when the function returns.
    if (exhausted)
        QCOMPARE(::prlimit(static_cast<pid_t>(pid), RLIMIT_NOFILE, &saved, nullptr), 0);
    const qsizetype mark = first.mark();
    QCOMPARE(runSecondCopy(m_runtime->path()).exitCode, 0);
    QVERIFY2(first.waitForLine(QStringLiteral("active frmFIO"), mark), "the second start was not served");
}

void TestHandOver::socketNameFollowsDisplay_data()
{
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("otherWayland");
    QTest::addColumn<QByteArray>("otherX11");
    QTest::addColumn<bool>("same");

    // Each row: one copy's WAYLAND_DISPLAY and DISPLAY, the other's, and whether they meet.
    const auto row = [](const char *name, const QByteArray &wayland, const QByteArray &x11,
                        const QByteArray &otherWayland, const QByteArray &otherX11, bool same) {
        QTest::newRow(name) << wayland << x11 << otherWayland << otherX11 << same;
    };
    // Stands for a variable that is not set.
    const QByteArray none;
    // The screen after the dot does not count: screens of one display share a copy.
    row(":0 and :0.0", none, ":0", none, ":0.0", true);
    row(":0 and unix:0", none, ":0", none, "unix:0", true);
    row(":0 and unix/unix:0.1", none, ":0", none, "unix/unix:0.1", true);
    row(":0 and the socket path", none, ":0", none, "/tmp/.X11-unix/X0", true);
    row(":12 and :012", none, ":12", none, ":012", true);
    row(":0 and :1", none, ":0", none, ":1", false);
    // Guards against a comparison by prefix, in which ":10" would pass for ":1".
    row(":1 and :10", none, ":1", none, ":10", false);
    row("local and over the network", none, ":10", none, "localhost:10", false);
    row("two hosts", none, "alpha:0", none, "beta:0", false);
    row("a host and its screen", none, "alpha:0", none, "tcp/alpha:0.1", true);
    row("X display and none", none, ":0", none, none, false);
    // A plain Wayland name is taken relative to the runtime folder, so with the folder the test
    // passes, /run/user/1000, both spellings mean one socket. In the next row the path leads
    // elsewhere.
    row("Wayland by name and by path", "wayland-0", none, "/run/user/1000/wayland-0", none, true);
    row("Wayland path elsewhere", "wayland-0", none, "/tmp/wayland-0", none, false);
    row("two compositors", "wayland-0", none, "wayland-1", none, false);
    row("Wayland first, whatever X says", "wayland-0", ":0", "wayland-0", ":1", true);
    row("Wayland and X", "wayland-0", none, none, ":0", false);
    // If a slash were written as %2F and the percent sign left as it is, these two different names
    // would become one.
    row("a folder separator is not a name's end", "a/b", none, "a%2Fb", none, false);
    // Both names are 200 bytes long and differ only in the last one, so merely cutting them to the
    // allowed length would make them equal.
    row("long names of two compositors", QByteArray(200, 'w'), none, QByteArray(199, 'w') + 'x', none, false);
}

void TestHandOver::socketNameFollowsDisplay()
{
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, otherWayland);
    QFETCH(QByteArray, otherX11);
    QFETCH(bool, same);
    // Only text handed to socketName(); the folder need not exist and no process is started.
    const QString runtime = QStringLiteral("/run/user/1000");
    const QString name = shell::instance::socketName(runtime, wayland, x11);
    const QString other = shell::instance::socketName(runtime, otherWayland, otherX11);
    QCOMPARE(name == other, same);
    for (const QString &each : {name, other}) {
        // The name must be a single entry in the folder, hence no slash. Its length is counted in
        // bytes, not characters, because a socket address is limited in bytes.
        QVERIFY2(each.startsWith(u"TfrmFIO") && !each.contains(u'/') && each.toLocal8Bit().size() <= 72,
                 qPrintable(each));
    }
}

void TestHandOver::windowSystemFollowsQtsChoice_data()
{
    using shell::instance::WindowSystem;
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<bool>("waylandDisplaySet");
    QTest::addColumn<QByteArrayList>("installed");
    QTest::addColumn<bool>("compositor");
    QTest::addColumn<WindowSystem>("expected");

    const QByteArrayList x{"xcb", "offscreen"};
    const QByteArrayList both{"xcb", "offscreen", "wayland", "wayland-egl"};
    const QByteArray none;
    QTest::newRow("nothing set") << none << none << false << both << true << WindowSystem::X11;
    QTest::newRow("WAYLAND_DISPLAY, no Wayland plugin") << none << none << true << x << true << WindowSystem::X11;
    QTest::newRow("WAYLAND_DISPLAY and the plugin") << none << none << true << both << true << WindowSystem::Wayland;
    QTest::newRow("WAYLAND_DISPLAY, no compositor") << none << none << true << both << false << WindowSystem::X11;
    QTest::newRow("a Wayland session") << none << QByteArray("wayland") << false << both << true << WindowSystem::Wayland;
    QTest::newRow("an X session with WAYLAND_DISPLAY") << none << QByteArray("x11") << true << both << true
                                                       << WindowSystem::Wayland;
    QTest::newRow("an X session") << none << QByteArray("x11") << false << both << true << WindowSystem::X11;
    QTest::newRow("xcb asked for") << QByteArray("xcb") << QByteArray("wayland") << true << both << true
                                   << WindowSystem::X11;
    QTest::newRow("xcb in capitals, with options") << QByteArray("XCB:nograb") << none << true << both << true
                                                   << WindowSystem::X11;
    QTest::newRow("Wayland asked for") << QByteArray("wayland") << none << false << both << true
                                       << WindowSystem::Wayland;
    QTest::newRow("a Wayland kind not installed") << QByteArray("wayland-xcomposite-egl;xcb") << none << true << both
                                                  << true << WindowSystem::X11;
    QTest::newRow("wayland-egl") << QByteArray("wayland-egl;xcb") << none << true << both << true
                                 << WindowSystem::Wayland;
    QTest::newRow("offscreen") << QByteArray("offscreen") << none << true << both << true << WindowSystem::Other;
    QTest::newRow("an unknown one, then offscreen") << QByteArray("nosuch;offscreen") << none << true << both << true
                                                    << WindowSystem::Other;
    QTest::newRow("an empty name first") << QByteArray(";xcb") << none << true << both << true << WindowSystem::X11;
    QTest::newRow("nothing installed") << none << none << false << QByteArrayList{} << true << WindowSystem::Other;
}

// The channel follows the display Qt really shows the windows on: WAYLAND_DISPLAY counts only where
// Qt would pick and could start its Wayland platform.
void TestHandOver::windowSystemFollowsQtsChoice()
{
    using shell::instance::WindowSystem;
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, sessionType);
    QFETCH(bool, waylandDisplaySet);
    QFETCH(QByteArrayList, installed);
    QFETCH(bool, compositor);
    QFETCH(WindowSystem, expected);
    const shell::instance::PlatformEnvironment environment{
        qpaPlatform, sessionType, waylandDisplaySet,
        [installed](const QByteArray &name) { return installed.contains(name); }, [compositor] { return compositor; }};
    QCOMPARE(shell::instance::windowSystemFor(environment), expected);
}

// The plugins are looked for where Qt looks, by their file names, and the compositor by its socket.
void TestHandOver::platformEnvironmentLooksWhereQtLooks()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("direct"))));
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("b/platforms"))));
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("runtime"))));
    for (const QString &file : {QStringLiteral("direct/libqwayland-generic.so"),
                                QStringLiteral("b/platforms/libqwayland-egl.so"), QStringLiteral("runtime/wayland-5")}) {
        QFile touched(folder.filePath(file));
        QVERIFY(touched.open(QIODevice::WriteOnly));
    }
    const QByteArrayList names{"QT_QPA_PLATFORM_PLUGIN_PATH", "QT_PLUGIN_PATH", "XDG_RUNTIME_DIR", "WAYLAND_DISPLAY"};
    QList<QByteArray> saved;
    QList<bool> wasSet;
    for (const QByteArray &name : names) {
        wasSet.append(qEnvironmentVariableIsSet(name.constData()));
        saved.append(qgetenv(name.constData()));
    }
    const auto restore = qScopeGuard([&] {
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (wasSet.at(i))
                qputenv(names.at(i).constData(), saved.at(i));
            else
                qunsetenv(names.at(i).constData());
        }
    });

    qunsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    qputenv("QT_PLUGIN_PATH", QFile::encodeName(folder.filePath(QStringLiteral("a"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.filePath(QStringLiteral("runtime"))));
    qputenv("WAYLAND_DISPLAY", "wayland-4");
    shell::instance::PlatformEnvironment environment = shell::instance::platformEnvironment();
    QVERIFY(environment.waylandDisplaySet);
    QVERIFY(!environment.pluginInstalled("wayland"));
    QVERIFY(!environment.pluginInstalled("wayland-egl"));
    QVERIFY(!environment.pluginInstalled("no-such-platform"));
    QVERIFY(!environment.compositorThere());

    qputenv("QT_QPA_PLATFORM_PLUGIN_PATH", QFile::encodeName(folder.filePath(QStringLiteral("direct"))));
    qputenv("QT_PLUGIN_PATH", QFile::encodeName(folder.filePath(QStringLiteral("a")) + u':' + folder.filePath(QStringLiteral("b"))));
    qputenv("WAYLAND_DISPLAY", "wayland-5");
    environment = shell::instance::platformEnvironment();
    QVERIFY(environment.pluginInstalled("wayland"));
    QVERIFY(environment.pluginInstalled("wayland-egl"));
    QVERIFY(environment.compositorThere());
    qputenv("WAYLAND_DISPLAY", QFile::encodeName(folder.filePath(QStringLiteral("runtime/wayland-5"))));
    QVERIFY(shell::instance::platformEnvironment().compositorThere());
    // Qt's own plugin folder holds what the build was made with.
    QCOMPARE(environment.pluginInstalled("offscreen"),
             QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqoffscreen.so")));
}

void TestHandOver::socketNameFollowsWindowSystem()
{
    using shell::instance::socketName;
    using shell::instance::WindowSystem;
    const QString runtime = QStringLiteral("/run/user/1000");
    // On X, two X displays part whatever WAYLAND_DISPLAY says, and one X display meets itself.
    QVERIFY(socketName(runtime, "wayland-0", ":1", WindowSystem::X11)
            != socketName(runtime, "wayland-0", ":2", WindowSystem::X11));
    QCOMPARE(socketName(runtime, "wayland-0", ":1", WindowSystem::X11), socketName(runtime, {}, ":1.0", WindowSystem::X11));
    // On Wayland, the compositor counts, not DISPLAY (Xwayland's); unnamed, it is wayland-0.
    QCOMPARE(socketName(runtime, "wayland-0", ":1", WindowSystem::Wayland),
             socketName(runtime, "wayland-0", ":2", WindowSystem::Wayland));
    QCOMPARE(socketName(runtime, {}, ":1", WindowSystem::Wayland), socketName(runtime, "wayland-0", {}, WindowSystem::Wayland));
    QVERIFY(socketName(runtime, "wayland-0", {}, WindowSystem::Wayland) != socketName(runtime, "wayland-1", {}, WindowSystem::Wayland));
    QCOMPARE(socketName(runtime, "wayland-0", {}, WindowSystem::X11), QStringLiteral("TfrmFIO"));
}

// The copy on another display shows its own windows; another spelling of the same display hands
// over.
void TestHandOver::handOverStaysOnItsDisplay_data()
{
    // The display of the second copy; the first one always runs on ":7".
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<bool>("handsOver");
    QTest::newRow("another display") << QByteArray(":8") << false;
    QTest::newRow("the same display, as a screen of it") << QByteArray("unix:7.0") << true;
}

void TestHandOver::handOverStaysOnItsDisplay()
{
    QFETCH(QByteArray, display);
    QFETCH(bool, handsOver);
    Copy first(m_runtime->path(), "respondent", {}, {}, ":7");
    QVERIFY(first.waitForLine(QStringLiteral("ready")));
    const qsizetype mark = first.mark();

    // Given a scenario, unlike the copies of runSecondCopy(), because on another display it has to
    // build its windows and go on running.
    Copy second(m_runtime->path(), "respondent", {}, {}, display);
    if (handsOver) {
        QVERIFY(second.process().waitForFinished(startTimeoutMs));
        QCOMPARE(second.process().exitCode(), 0);
        // Without "built" no windows were made, so the copy handed over before it got that far.
        QVERIFY(!second.hasLine(QStringLiteral("built")));
        QVERIFY(first.waitForLine(QStringLiteral("active frmFIO"), mark));
    } else {
        QVERIFY2(second.waitForLine(QStringLiteral("ready")), "a start on another display handed over");
        first.settle();
        // Both copies share one runtime folder, so only the display in the socket's name keeps
        // them apart. The round trip before gives a stray request time to show.
        QVERIFY(!first.hasLine(QStringLiteral("active frmFIO"), mark));
        // …and that copy in turn takes the next start on its display.
        const qsizetype secondMark = second.mark();
        // Started on the second copy's display, so it must find that copy and not the first.
        QCOMPARE(runSecondCopy(m_runtime->path(), display).exitCode, 0);
        QVERIFY(second.waitForLine(QStringLiteral("active frmFIO"), secondMark));
    }
}

// The test process needs no graphical platform of its own; windows exist only in the copies it
// starts.
QTEST_GUILESS_MAIN(TestHandOver)
#include "TestHandOver.moc"
