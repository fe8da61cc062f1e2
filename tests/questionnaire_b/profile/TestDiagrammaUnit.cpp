/*
 * Drives the profile window as a user would and checks its layout, the picture it shows, its
 * saving and its question on closing. Each test gets a new window whose name and stens come
 * through callbacks reading the fixture's fields, so a test can change them up to the moment the
 * window shows. Answers to the dialogs are queued on the scripted dialogs before the action that
 * needs them, and the requests they recorded are checked afterwards. Expected pictures are drawn
 * afresh from the same fields, and saved files are decoded again to prove they are pictures.
 */
#include "DiagrammaUnit.h"
#include "FileAccessGuard.h"
#include "JpegReader.h"
#include "ProfileDrawing.h"
#include "ProfilePicture.h"
#include "ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace questionnaire_b;

namespace {

const QString closeQuestion = QStringLiteral("Профиль личности не сохранен. Закрыть окно?");

// Gives an empty array when the file cannot be opened, so a missing file shows up in the caller's
// comparison or decoding and needs no check of its own.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The fixture's raw pointers are made in init() and deleted in cleanup(), which Qt Test runs
// around each test function and each data row, so nothing carries over between rows.
class TestDiagrammaUnit : public QObject
{
    Q_OBJECT

private:
    testing::ScriptedDialogs *dialogs = nullptr;
    QDialog *about = nullptr;
    TfrmDiagramma *window = nullptr;
    QString name;
    ProfileStens stens{};
    // Counts calls of the name callback alone, which is how a test tells when the window reads its
    // data and how often.
    int reads = 0;

    // Looked up by object name at each call, so no pointer into the window is kept after cleanup()
    // deletes it.
    QMenuBar *menuBar() const { return window->findChild<QMenuBar *>(QStringLiteral("MainMenu1")); }
    // Null when the window has no action of that name; click() checks for this before it uses the
    // result.
    QAction *action(const char *objectName) const
    {
        return window->findChild<QAction *>(QString::fromLatin1(objectName));
    }
    // A click on the command's title in the menu bar, as the user gives it.
    void click(const char *objectName)
    {
        QAction *command = action(objectName);
        // A wrong name is reported here as a failed check instead of a null action going on to
        // actionGeometry().
        QVERIFY(command);
        // The click goes to the middle of the title, a place that exists once the menu bar has
        // been laid out, so tests call showWindow() first. Triggering the action directly would
        // pass even if the title could not be reached with the mouse.
        QTest::mouseClick(menuBar(), Qt::LeftButton, {}, menuBar()->actionGeometry(command).center());
    }
    // Waits for the window to be exposed, because geometry, grabbing and mouse clicks depend on it
    // really being on the screen.
    void showWindow()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    // Draws with the same drawProfile() that the program offers, from the fields as they are at
    // the time of the call. A match therefore shows that the window used the right name and stens
    // and drew nothing else; it does not judge the drawing itself.
    ProfilePicture expectedPicture() const
    {
        ProfilePicture picture;
        drawProfile(picture, name, stens);
        return picture;
    }
    // What the window shows, in the picture's own pixels whatever the screen's scale.
    QImage shownPicture() const
    {
        auto *view = window->findChild<QWidget *>(QStringLiteral("Image1"));
        // At a display scale of 2 the grab of a 514 × 463 view holds 1028 × 926 pixels. The format
        // is converted because images of different formats do not compare equal.
        QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB888);
        // Fast transformation picks existing pixels without blending, so scaling 1028 × 926 back
        // to 514 × 463 gives the exact colours that the comparison needs.
        shown = shown.scaled(view->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // QCOMPARE on images looks at the device pixel ratio too, so the scale left over from the
        // grab has to go.
        shown.setDevicePixelRatio(1);
        return shown;
    }

private slots:
    void init()
    {
        dialogs = new testing::ScriptedDialogs;
        about = new QDialog;
        name = QStringLiteral("Кузнецова Ольга");
        // One value from 1 to 10 for each of the 16 factors, with both ends of the range among
        // them.
        stens = {5, 6, 1, 10, 3, 8, 2, 9, 7, 4, 5, 6, 10, 1, 5, 5};
        reads = 0;
        // The lambdas hold the fixture and not copies of its values, so a test that sets name or
        // stens after init() still reaches the window. The dialogs and the about box must exist
        // before this line because the window is given both.
        window = new TfrmDiagramma([this] { ++reads; return name; }, [this] { return stens; }, *dialogs, about);
    }
    void cleanup()
    {
        // The window goes first, since it was handed the other two objects and may still use them
        // while it is being destroyed.
        delete window;
        delete about;
        // Checked after the window is gone, so that a dialog asked for at any time up to its
        // destruction is counted, and before the counter itself is deleted.
        QCOMPARE(dialogs->unexpected, 0);
        delete dialogs;
    }

    void windowSettings()
    {
        QCOMPARE(window->objectName(), QStringLiteral("frmDiagramma"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Профиль личности"));
        showWindow();

        // The picture takes the whole client area below the menu bar, and the window keeps its size.
        QWidget *picture = window->findChild<QWidget *>(QStringLiteral("Image1"));
        QVERIFY(picture);
        // The menu bar's height depends on the style and font of the desktop, so it is measured
        // and the other expected places are worked out from it.
        const int menuHeight = menuBar()->height();
        QVERIFY(menuHeight > 0);
        QCOMPARE(menuBar()->geometry(), QRect(0, 0, 514, menuHeight));
        QCOMPARE(picture->geometry(), QRect(0, menuHeight, 514, 463));
        QCOMPARE(window->size(), QSize(514, menuHeight + 463));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(window->minimumSize(), window->size());
        QCOMPARE(window->maximumSize(), window->size());

        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

        // Within 2 pixels each way: odd sizes halve with rounding, and at a display scale of 2 the
        // frame's one device pixel is half a pixel of the window's.
        const QPoint screenCentre = window->screen()->availableGeometry().center();
        const QPoint windowCentre = window->frameGeometry().center();
        const QPoint off = windowCentre - screenCentre;
        QVERIFY2(qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2,
                 qPrintable(QStringLiteral("off by %1,%2").arg(off.x()).arg(off.y())));

        // Three commands, left to right, none of them opening a menu.
        const QList<QAction *> commands = menuBar()->actions();
        QCOMPARE(commands.size(), 3);
        const char *names[] = {"mnuSave", "mnuExit", "mnuAbout"};
        const QString texts[] = {QStringLiteral("Сохранить"), QStringLiteral("Закрыть"), QStringLiteral("О проекте")};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(commands[i]->objectName(), QString::fromLatin1(names[i]));
            QCOMPARE(commands[i]->text(), texts[i]);
            QVERIFY(!commands[i]->menu());
        }
        // Comparing the right edge of one title with the left edge of the next proves both the
        // order and that they do not overlap. The equal tops below show that the third title has
        // not wrapped to a second row.
        QVERIFY(menuBar()->actionGeometry(commands[0]).right() < menuBar()->actionGeometry(commands[1]).left());
        QVERIFY(menuBar()->actionGeometry(commands[1]).right() < menuBar()->actionGeometry(commands[2]).left());
        QCOMPARE(menuBar()->actionGeometry(commands[2]).top(), menuBar()->actionGeometry(commands[0]).top());
    }

    // The counter goes from 0 to 1 at the first showing and to 2 at the second, so the window must
    // read its data at each showing and exactly once.
    void showingDrawsTheRespondentsProfile()
    {
        // The name and stens are read when the window is shown, not when it is made.
        name = QStringLiteral("Смирнов Андрей Викторович");
        stens = {10, 1, 10, 1, 10, 1, 10, 1, 6, 5, 6, 5, 6, 5, 6, 5};
        QCOMPARE(reads, 0);
        showWindow();
        QCOMPARE(reads, 1);
        // The stored picture and the grabbed view are checked apart: the first proves what was
        // drawn, the second that it reaches the screen. The cast gives QCOMPARE the QImage type on
        // both sides.
        QCOMPARE(window->picture(), static_cast<const QImage &>(expectedPicture()));
        QCOMPARE(shownPicture(), static_cast<const QImage &>(expectedPicture()));

        // Shown again, it draws again over the same picture, which comes out the same.
        dialogs->answerNext(true);
        window->close();
        showWindow();
        QCOMPARE(reads, 2);
        QCOMPARE(shownPicture(), static_cast<const QImage &>(expectedPicture()));
        dialogs->answerNext(true);
        window->close();
    }

    void menuCommandsActWhenClicked()
    {
        showWindow();

        // No value stands for a cancelled save dialog. The picture stays unsaved, which is why the
        // exit command below has a question to ask.
        dialogs->chooseNext(std::nullopt);
        click("mnuSave");
        QCOMPARE(dialogs->saveRequests.size(), 1);

        bool aboutWasModal = false;
        // The click on the about command blocks while the modal dialog runs its own event loop, so
        // the checks are queued beforehand and run inside that loop. The result is kept in a flag
        // because the dialog is hidden again by the time click() returns, and reject() is what
        // lets it return.
        QTimer::singleShot(0, about, [&] {
            aboutWasModal = about->isVisible() && QApplication::activeModalWidget() == about;
            about->reject();
        });
        click("mnuAbout");
        QVERIFY(aboutWasModal);
        QVERIFY(!about->isVisible());
        QVERIFY(window->isVisible());

        dialogs->answerNext(true);
        click("mnuExit");
        QCOMPARE(dialogs->questions.size(), 1);
        QVERIFY(!window->isVisible());
    }

    // Saves twice under different names: the first dialog must propose the default name, the
    // second the path chosen in the first. Cyrillic letters and a space in the names show that
    // such paths survive the way to the file system.
    void savingOffersTheProfileFile()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("Кузнецова.jpg"));
        const QString second = dir.filePath(QStringLiteral("ещё раз.jpg"));
        showWindow();

        dialogs->chooseNext(first);
        click("mnuSave");
        dialogs->chooseNext(second);
        click("mnuSave");

        QCOMPARE(dialogs->saveRequests.size(), 2);
        const shell::SaveFileOptions &options = dialogs->saveRequests[0];
        QCOMPARE(options.proposedName, QStringLiteral("профиль"));
        QCOMPARE(options.defaultSuffix, QStringLiteral("jpg"));
        QCOMPARE(options.filterName, QStringLiteral("рисунок (*.jpg)"));
        QCOMPARE(options.filterPattern, QStringLiteral("*.jpg"));
        QCOMPARE(dialogs->saveRequests[1].proposedName, first);
        QVERIFY(dialogs->errors.isEmpty());
        QVERIFY(window->pictureSaved());

        for (const QString &path : {first, second}) {
            // An unreadable or missing file comes back as empty bytes and fails here as
            // undecodable.
            const testing::DecodedJpeg decoded = testing::decodeJpeg(readAll(path));
            QVERIFY2(decoded.ok, qPrintable(path + u' ' + decoded.error));
            QCOMPARE(decoded.image.size(), QSize(514, 463));
        }
    }

    void cancelledSaveChangesNothing()
    {
        // A bare proposed name lands in the current folder: a save on cancel would show up there.
        QTemporaryDir dir;
        const QString previousFolder = QDir::currentPath();
        QDir::setCurrent(dir.path());
        // The current folder belongs to the whole process, so it is put back even when a check
        // leaves the test early. Being declared after the temporary folder, the guard runs first,
        // and the folder is no longer current when it is removed.
        const auto restoreFolder = qScopeGuard([&] { QDir::setCurrent(previousFolder); });
        showWindow();
        dialogs->chooseNext(std::nullopt);
        click("mnuSave");
        QVERIFY(!window->pictureSaved());
        QVERIFY(dialogs->errors.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
        // Nothing was chosen, so the next dialog proposes the name of the first one again.
        dialogs->chooseNext(std::nullopt);
        click("mnuSave");
        QCOMPARE(dialogs->saveRequests[1].proposedName, QStringLiteral("профиль"));
        dialogs->answerNext(true);
        window->close();
        QCOMPARE(dialogs->questions.size(), 1);
    }

    // Two ways of closing with two answers each make four rows; both ways must lead to the same
    // question.
    void closeAsksWhileUnsaved_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("yes");
        for (const char *route : {"close button", "Закрыть"}) {
            QTest::addRow("%s, No", route) << QString::fromUtf8(route) << false;
            QTest::addRow("%s, Yes", route) << QString::fromUtf8(route) << true;
        }
    }
    void closeAsksWhileUnsaved()
    {
        QFETCH(QString, route);
        QFETCH(bool, yes);
        showWindow();
        // Taken before closing, so that the comparison at the end shows that neither answer
        // redraws or clears the picture.
        const QImage before = window->picture();
        dialogs->answerNext(yes);
        if (route == u"close button")
            window->close();
        else
            click("mnuExit");

        QCOMPARE(dialogs->questions.size(), 1);
        QCOMPARE(dialogs->questions[0].caption, QStringLiteral("Внимание!"));
        QCOMPARE(dialogs->questions[0].text, closeQuestion);
        QCOMPARE(dialogs->questions[0].icon, shell::DialogIcon::Warning);
        // No keeps the window open and Yes hides it, hence the negation.
        QCOMPARE(window->isVisible(), !yes);
        QCOMPARE(window->picture(), before);
        QVERIFY(!window->pictureSaved());
    }

    // Only "Закрыть" and the title-bar button close the window; Escape is no command of it.
    void escapeDoesNothing()
    {
        showWindow();
        // Escape rejects a plain QDialog. No answer is queued here, and the empty list of
        // questions shows that closing was not even tried.
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QVERIFY(dialogs->questions.isEmpty());
    }

    void noQuestionOnceSaved()
    {
        QTemporaryDir dir;
        showWindow();
        // The No proves that this window does ask while unsaved, so the silence after the save
        // below means something. The count of questions then stays at 1 to the end.
        dialogs->answerNext(false);
        window->close();
        QCOMPARE(dialogs->questions.size(), 1);

        dialogs->chooseNext(dir.filePath(QStringLiteral("p.jpg")));
        click("mnuSave");
        window->close();
        QVERIFY(!window->isVisible());

        // Shown again later in the run, it still closes without a question.
        showWindow();
        QVERIFY(window->pictureSaved());
        click("mnuExit");
        QVERIFY(!window->isVisible());
        QCOMPARE(dialogs->questions.size(), 1);
    }

    void execEndsWhenTheWindowCloses()
    {
        dialogs->answerNext(false);
        dialogs->answerNext(true);
        bool openAfterNo = false;
        // exec() blocks, so the closing is queued and runs inside its event loop. Answers are used
        // in the order they were queued: the first close gets No and must leave the window open,
        // the second gets Yes and must let exec() return.
        QTimer::singleShot(0, window, [&] {
            window->close();
            openAfterNo = window->isVisible();
            window->close();
        });
        window->exec();
        QVERIFY(openAfterNo);
        QVERIFY(!window->isVisible());
        QCOMPARE(dialogs->questions.size(), 2);
    }

    void failedSaveIsShownAndChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder without write access") << QStringLiteral("locked") << QStringLiteral("Доступ запрещён");
        // An empty reason means that only the path is looked for in the message.
        QTest::newRow("a path that is a folder") << QStringLiteral("folder") << QString();
        QTest::newRow("full disk") << QStringLiteral("full") << QStringLiteral("Файл слишком велик");
    }
    void failedSaveIsShownAndChangesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString locked = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(locked));
        const QString existing = dir.filePath(QStringLiteral("old.jpg"));
        {
            // The inner block closes the file, so its bytes are on disk before the save is tried.
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old bytes");
        }
        // The locked row aims at a new file in the locked folder, the folder row at that folder
        // itself, and the full row at the existing file, whose old bytes must survive.
        const QString path = kind == u"locked"   ? locked + QStringLiteral("/профиль.jpg")
                             : kind == u"folder" ? locked
                                                 : existing;
        showWindow();

        dialogs->chooseNext(path);
        {
            // Held as optionals so that a guard is set up just for the row that needs it and is
            // gone at the end of the block, before the checks read files or report anything.
            std::optional<testing::PermissionsEnforced> enforced;
            std::optional<testing::FileSizeLimit> limit;
            if (kind == u"locked") {
                // Reading and entering the folder stay allowed; creating a file in it does not.
                QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
                enforced.emplace();
            }
            if (kind == u"full")
                limit.emplace(1000);
            click("mnuSave");
        }
        // Restored ahead of the checks, because a failing check returns at once and the temporary
        // folder could then not be emptied and removed.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(dialogs->errors.size(), 1);
        const QString error = dialogs->errors[0];
        // The message is expected to show the path as the platform writes it, for instance with
        // backslashes on Windows.
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        if (!reason.isEmpty())
            QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
        QVERIFY(!window->pictureSaved());
        QVERIFY(window->isVisible());
        QCOMPARE(readAll(existing), QByteArray("old bytes"));
        // Nothing half-written may be left in the folder, whichever row is running.
        QVERIFY(QDir(locked).isEmpty());

        // Still unsaved: closing asks.
        dialogs->answerNext(true);
        window->close();
        QCOMPARE(dialogs->questions.size(), 1);
    }
};

// Supplies main() with the application object that widgets need. The moc file has to be included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestDiagrammaUnit)
#include "TestDiagrammaUnit.moc"
