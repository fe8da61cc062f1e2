// One whole DarmikEPI run as a respondent makes it, for its peak memory: the name typed, 57 answers
// clicked with every statement painted, the results shown and saved, the program left.
#include "DarmikProgram.h"
#include "DiagrammaUnit.h"
#include "EpiSession.h"
#include "RespondentInfo.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Answers every question Yes and saves into the given folder.
class BenchDialogs final : public shell::Dialogs
{
public:
    explicit BenchDialogs(QString folder) : m_folder(std::move(folder)) {}
    bool askYesNo(QWidget *, const QString &, const QString &, shell::DialogIcon) override { return true; }
    void showMessage(QWidget *, const QString &, const QString &) override {}
    void showError(QWidget *, const QString &text) override { qFatal("save failed: %s", qPrintable(text)); }
    std::optional<QString> chooseSaveFile(QWidget *, const shell::SaveFileOptions &options) override
    {
        return m_folder + u'/' + options.proposedName + QStringLiteral(".txt");
    }

private:
    QString m_folder;
};

template <class T>
T *find(const shell::ProgramWindows &windows, const char *window, const char *control)
{
    for (QWidget *w : windows.inOrder()) {
        if (w->objectName() == QLatin1String(window))
            return w->findChild<T *>(QString::fromLatin1(control));
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    BenchDialogs dialogs(folder.path());
    inventory_a::EpiSession session;
    inventory_a::RespondentInfo respondent;
    shell::ProgramWindows windows;
    const QString error = inventory_a::buildDarmikWindows(
        windows, dialogs, {session, respondent, &QDate::currentDate, [] { QCoreApplication::exit(0); }});
    if (!error.isEmpty())
        qFatal("%s", qPrintable(error));

    // Each step runs from the event loop, so every window and statement is painted in between:
    // step 0 types the name and starts, steps 1..57 answer, then the results are saved and left.
    int stepNumber = 0;
    std::function<void()> step;
    step = [&] {
        const int n = stepNumber++;
        if (n == 0) {
            QTest::keyClicks(find<QLineEdit>(windows, "frmFIO", "edtFIO"), QStringLiteral("Bdfyjdf Fyyf"));
            QTest::mouseClick(find<QPushButton>(windows, "frmFIO", "btnNext"), Qt::LeftButton);
        } else if (n <= 57) {
            const char *button = n % 2 ? "BitBtn_3" : "BitBtn_2";
            QTest::mouseClick(find<QPushButton>(windows, "frmTest", button), Qt::LeftButton);
        } else if (n == 58) {
            find<QAction>(windows, "frmDiagramma", "acFileSave")->trigger();
        } else {
            find<QAction>(windows, "frmDiagramma", "acExit")->trigger();
            return;
        }
        QTimer::singleShot(0, step);
    };
    windows.mainWindow()->show();
    QTimer::singleShot(0, step);
    app.exec();

    // A run that stopped early would measure less than a whole run.
    const bool whole = session.isFinished() && QFile::exists(folder.path() + QStringLiteral("/Иванова Анна.txt"));
    if (!whole)
        qCritical("the run did not reach the saved result");
    return whole ? 0 : 1;
}
