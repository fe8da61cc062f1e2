// The save dialog on Windows is the system's own: what the programs ask of it (the proposed name
// and folder, the one file type, the suffix added to a bare name, the question before a file is
// replaced) must reach it. A thread of the test finds the dialog by its window and works it with
// window messages, as a user would with the keyboard, while the dialog runs modally.
#include "QtDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr wchar_t dialogClass[] = L"#32770";

QString windowText(HWND window)
{
    wchar_t text[512] = {};
    SendMessageTimeoutW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        1000, nullptr);
    return QString::fromWCharArray(text);
}

QString className(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, std::size(name));
    return QString::fromWCharArray(name);
}

// The visible dialog windows of this process other than `except`.
std::vector<HWND> dialogWindows(HWND except = nullptr)
{
    struct Search
    {
        HWND except;
        std::vector<HWND> found;
    } search{except, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto &search = *reinterpret_cast<Search *>(data);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process == GetCurrentProcessId() && window != search.except && IsWindowVisible(window)
                && className(window) == QString::fromWCharArray(dialogClass))
                search.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Closes whatever window of this process is open, so that a test whose dialog never came ends.
void closeEveryWindow()
{
    EnumWindows(
        [](HWND window, LPARAM) -> BOOL {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process == GetCurrentProcessId() && IsWindowVisible(window))
                PostMessageW(window, WM_CLOSE, 0, 0);
            return TRUE;
        },
        0);
}

// The system's dialog as it opens, or nothing (and every window closed) after 10 s.
HWND waitForDialog(HWND except = nullptr)
{
    for (int i = 0; i < 500; ++i) {
        if (const auto found = dialogWindows(except); !found.empty())
            return found.front();
        Sleep(20);
    }
    closeEveryWindow();
    return nullptr;
}

// The first child of a class: the file name field is the dialog's one edit field outside its
// folder view, the file type its one drop-down list.
HWND childOfClass(HWND dialog, const QString &wanted)
{
    struct Search
    {
        QString wanted;
        HWND found = nullptr;
    } search{wanted};
    EnumChildWindows(
        dialog,
        [](HWND window, LPARAM data) -> BOOL {
            auto &search = *reinterpret_cast<Search *>(data);
            if (IsWindowVisible(window) && className(window).compare(search.wanted, Qt::CaseInsensitive) == 0) {
                search.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void press(HWND dialog, int button)
{
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
}

// The system's dialog once it has opened and filled its fields, or nothing.
HWND openedDialog()
{
    HWND dialog = waitForDialog();
    if (dialog)
        Sleep(200);
    return dialog;
}

// What the programs ask for a text file, proposing `proposed`.
shell::SaveFileOptions textFileOptions(const QString &proposed)
{
    return {proposed, QStringLiteral("txt"), QStringLiteral("Текстовые файлы"), QStringLiteral("*.txt")};
}

// Runs `user` on its own thread while the dialog is open on this one.
std::optional<QString> chooseWhile(const shell::SaveFileOptions &options, const std::function<void()> &user)
{
    std::thread thread(user);
    shell::QtDialogs dialogs;
    const auto chosen = dialogs.chooseSaveFile(nullptr, options);
    thread.join();
    return chosen;
}

} // namespace

class TestSystemSaveDialog : public QObject
{
    Q_OBJECT

private slots:
    void offersTheProposedNameAndItsType();
    void addsTheSuffixToABareName_data();
    void addsTheSuffixToABareName();
    void asksBeforeReplacing_data();
    void asksBeforeReplacing();
};

void TestSystemSaveDialog::offersTheProposedNameAndItsType()
{
    QTemporaryDir folder;
    QString name, type;
    bool found = false;
    const auto chosen = chooseWhile(textFileOptions(folder.filePath(QStringLiteral("Иванов"))), [&] {
        HWND dialog = openedDialog();
        if (!dialog)
            return;
        found = true;
        name = windowText(childOfClass(dialog, QStringLiteral("Edit")));
        type = windowText(childOfClass(dialog, QStringLiteral("ComboBox")));
        press(dialog, IDCANCEL);
    });
    QVERIFY2(found, "no system save dialog opened");
    QVERIFY(!chosen);
    QCOMPARE(name, QStringLiteral("Иванов"));
    QCOMPARE(type, QStringLiteral("Текстовые файлы"));
}

void TestSystemSaveDialog::addsTheSuffixToABareName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("bare name") << QStringLiteral("Петров") << QStringLiteral("Петров.txt");
    QTest::newRow("with the suffix") << QStringLiteral("Петров.txt") << QStringLiteral("Петров.txt");
}

void TestSystemSaveDialog::addsTheSuffixToABareName()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QTemporaryDir folder;
    const auto chosen = chooseWhile(textFileOptions(folder.filePath(QStringLiteral("Иванов"))), [&] {
        HWND dialog = openedDialog();
        if (!dialog)
            return;
        const std::wstring text = typed.toStdWString();
        SendMessageW(childOfClass(dialog, QStringLiteral("Edit")), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(text.c_str()));
        press(dialog, IDOK);
    });
    QVERIFY(chosen);
    QCOMPARE(QDir::cleanPath(*chosen), QDir::cleanPath(folder.filePath(saved)));
}

void TestSystemSaveDialog::asksBeforeReplacing_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("replaced") << true;
    QTest::newRow("not replaced") << false;
}

void TestSystemSaveDialog::asksBeforeReplacing()
{
    QFETCH(bool, replace);
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("Иванов.txt"));
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    bool asked = false;
    const auto chosen = chooseWhile(textFileOptions(existing), [&] {
        HWND dialog = openedDialog();
        if (!dialog)
            return;
        press(dialog, IDOK);
        HWND question = waitForDialog(dialog);
        if (!question)
            return press(dialog, IDCANCEL);
        asked = true;
        press(question, replace ? IDYES : IDNO);
        if (!replace) {
            // The dialog stays for another name; the user then cancels it.
            for (int i = 0; i < 100 && IsWindow(question); ++i)
                Sleep(20);
            press(dialog, IDCANCEL);
        }
    });
    QVERIFY2(asked, "no question before replacing the file");
    if (replace) {
        QVERIFY(chosen);
        QCOMPARE(QDir::cleanPath(*chosen), QDir::cleanPath(existing));
    } else {
        QVERIFY(!chosen);
    }
}

QTEST_MAIN(TestSystemSaveDialog)
#include "TestSystemSaveDialog.moc"
