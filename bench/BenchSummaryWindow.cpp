// The results summary's window over a big group: a folder of result files added, until both tabs'
// tables hold every row and the window has repainted. The reading runs on the window's worker
// thread, as in the program; the window is the program's own, with its style and dialogs.
//   BenchSummaryWindow DIR RUNS   prints the median in milliseconds and the counts:
//                                 "shown <ms> rows <n> <n> skipped <n>" (DarmikEPI, Sorvel187)
// Made for the offscreen platform (bench/summary sets it), so that no window manager or
// compositor is in the figure.
#include "ProgramTab.h"
#include "QtDialogs.h"
#include "StartupStyle.h"
#include "SummaryWindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Shown
{
    double ms = 0;
    int darmik = 0;
    int sorvel = 0;
    qsizetype skipped = 0;
};

int rowsShown(const summary::SummaryWindow &window, summary::Program program)
{
    return window.tab(program)->table()->model()->rowCount();
}

// One run in a fresh window: nothing is carried over from the run before but the page cache.
bool showOnce(shell::Dialogs &dialogs, const QString &dir, Shown &shown)
{
    summary::SummaryWindow window(dialogs);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    QCoreApplication::processEvents();

    QEventLoop loop;
    QObject::connect(&window, &summary::SummaryWindow::readingFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit); // a hung reading ends the bench, not the machine
    QElapsedTimer timer;
    timer.start();
    window.addPaths({dir});
    loop.exec();
    // What the window posted to itself as it took the rows (layouts, the tables' delayed item
    // layout) is done before the paint, as the event loop would do it before its next frame.
    QCoreApplication::processEvents();
    window.repaint();
    shown.ms = timer.nsecsElapsed() / 1e6;
    shown.darmik = rowsShown(window, summary::Program::DarmikEPI);
    shown.sorvel = rowsShown(window, summary::Program::Sorvel187);
    shown.skipped = qsizetype(window.collection().skipped().size());
    return !window.isReading();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    shell::installStartupStyle();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: BenchSummaryWindow DIR RUNS\n");
        return 2;
    }
    shell::QtDialogs dialogs(QStringLiteral("Сводка результатов"));
    const int runs = std::max(1, args[2].toInt());
    Shown shown;
    if (!showOnce(dialogs, args[1], shown)) // a warm-up: the fonts, the style, the files cached
        return 1;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        if (!showOnce(dialogs, args[1], shown))
            return 1;
        times.push_back(shown.ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("shown %.1f rows %d %d skipped %lld\n", times[times.size() / 2], shown.darmik, shown.sorvel,
                static_cast<long long>(shown.skipped));
    return 0;
}
