// A small program that starts through the shared start-up, for the hand-over tests. It has a
// respondent window, a second window of the flow and the About window, and reports on stdout
// what happens to them, one line at a time:
//   built yes=<Qt's "Yes" as translated>       the windows were created
//   prepared <n>                               the preparation had run n times when the build began
//   ready                                      the scenario is set up and the event loop runs
//   message 0x8000                             the respondent window received the activation message
//   active <objectName>                        a window became the active window
//   state <objectName> minimised|normal        a window's minimised state changed
//   window <objectName> hidden|minimised|normal  answer to "report" on stdin
//   error <caption>|<text>                     the standard error box was shown (and closed)
// Commands on stdin: "report", "quit". The scenario comes from SHELL_TEST_SCENARIO:
//   respondent   the respondent window is shown, another window is active in front of it
//   minimised    the respondent window is hidden, frmTest is shown minimised
//   respondent-minimised  the respondent window is shown and minimised
//   broken       the content cannot be used
#include "AboutUnit.h"
#include "RespondentWindow.h"
#include "Startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

int preparations = 0; // written by the preparation, read by the build after it

void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

QString stateWord(const QWidget *window)
{
    if (!window->isVisible())
        return QStringLiteral("hidden");
    return window->isMinimized() ? QStringLiteral("minimised") : QStringLiteral("normal");
}

class TestRespondent final : public shell::RespondentWindow
{
public:
    TestRespondent() { resize(300, 200); }
    void activationMessage() override
    {
        say(QStringLiteral("message 0x8000"));
        shell::RespondentWindow::activationMessage();
    }
};

class Observer final : public QObject
{
public:
    explicit Observer(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->isWindow()) {
            if (event->type() == QEvent::WindowActivate)
                say(QStringLiteral("active ") + widget->objectName());
            else if (event->type() == QEvent::WindowStateChange)
                say(QStringLiteral("state %1 %2")
                        .arg(widget->objectName(), widget->isMinimized() ? QStringLiteral("minimised")
                                                                         : QStringLiteral("normal")));
        }
        return false;
    }
};

QString build(shell::ProgramWindows &windows, shell::Dialogs &)
{
    say(QStringLiteral("prepared %1").arg(preparations));
    const QByteArray scenario = qgetenv("SHELL_TEST_SCENARIO");
    if (scenario == "broken") {
        // Close the error box as soon as it is up, and say what it showed.
        QTimer::singleShot(0, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                say(QStringLiteral("error %1|%2").arg(box->windowTitle(), box->text()));
                box->accept();
            }
        });
        return QStringLiteral("Содержимое программы повреждено.");
    }

    auto *frmFIO = windows.create<TestRespondent>();
    auto *frmTest = windows.create<QWidget>();
    frmTest->setObjectName(QStringLiteral("frmTest"));
    frmTest->resize(300, 200);
    windows.create<shell::TfrmAbout>();
    say(QStringLiteral("built yes=") + QCoreApplication::translate("QPlatformTheme", "&Yes"));

    qApp->installEventFilter(new Observer(qApp));
    auto *commands = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(commands, &QSocketNotifier::activated, qApp, [commands, &windows] {
        char buffer[256];
        const ssize_t length = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (length <= 0) {
            commands->setEnabled(false);
            return;
        }
        const QByteArray input(buffer, static_cast<int>(length));
        if (input.contains("report")) {
            for (QWidget *window : windows.inOrder())
                say(QStringLiteral("window %1 %2").arg(window->objectName(), stateWord(window)));
            say(QStringLiteral("end"));
        }
        if (input.contains("quit"))
            QCoreApplication::exit(0);
    });

    QTimer::singleShot(0, [=] {
        if (scenario == "minimised") {
            frmTest->show();
            frmFIO->hide();
            frmTest->setWindowState(Qt::WindowMinimized);
        } else if (scenario == "respondent-minimised") {
            frmFIO->setWindowState(Qt::WindowMinimized);
        } else {
            auto *other = new QWidget(frmFIO, Qt::Window);
            other->setObjectName(QStringLiteral("frmOther"));
            other->show();
            other->activateWindow();
        }
        QTimer::singleShot(50, [] { say(QStringLiteral("ready")); });
    });
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    return shell::startProgram(argc, argv, {QStringLiteral("Проверка оболочки"), build, {}, [] { ++preparations; }});
}
