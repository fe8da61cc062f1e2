// Qt's own texts in the programs' language. CTest runs this twice: with the system locale Russian
// and with it English (LC_ALL=en_US.UTF-8); the texts are Russian both times and only the date
// follows the system.
#include "QtDialogs.h"
#include "QtTranslations.h"
#include "ShortDate.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

QString withoutMnemonic(QString text)
{
    // Qt marks the shortcut letter with an ampersand, so "&Yes" and "Yes" compare equal here
    // wherever a translation puts its mark.
    return text.remove(u'&');
}

// Runs `inspect` on the modal window as soon as it is up; the inspection closes it.
void whenModalOpens(std::function<void(QWidget *)> inspect)
{
    // The caller must start this before it opens the dialog: that call blocks in the dialog's own
    // event loop, and the ticks delivered by that loop are the only way to reach the window.
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, inspect] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // Stopped first, so that a tick arriving during the inspection cannot run it a second
            // time. The timer is deleted later and not at once, because this code runs inside its
            // own signal and uses what the lambda captured.
            poll->stop();
            poll->deleteLater();
            inspect(modal);
        }
    });
    poll->start(10);
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so a case starts
// with the translators installed and leaves none to the next.
class TestQtTranslations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void missingTranslationsLeaveEnglish();
    void questionBoxSaysYesAndNo_data();
    void questionBoxSaysYesAndNo();
    void saveDialogIsRussian();
    void dateFollowsTheSystemLocale();
};

void TestQtTranslations::missingTranslationsLeaveEnglish()
{
    cleanup(); // without what init() installed
    QTemporaryDir empty;
    // The folder is empty, so there is no translation to load and the call must report that by
    // returning false.
    QVERIFY(!shell::installQtTranslations(*qApp, empty.path()));
    // Without a translator Qt hands back the source text itself, the ampersand included.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    // The box is never shown: its buttons get their texts when it is constructed, which is enough
    // to read them.
    QMessageBox box(QMessageBox::Question, "Внимание!", "Закрыть?", QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(withoutMnemonic(box.button(QMessageBox::Yes)->text()), QStringLiteral("Yes"));
}

void TestQtTranslations::init()
{
    // A failure here makes Qt Test skip the test function, so a missing package is reported by
    // name and not as a wrong text.
    QVERIFY2(shell::installQtTranslations(*qApp), "qtbase_ru is missing: install qt6-translations-l10n");
}

void TestQtTranslations::cleanup()
{
    // Finds the translators as children of the application, so one with another parent would stay
    // installed. The list is a copy, and deleting children while walking it does no harm. A second
    // call finds nothing and does nothing.
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void TestQtTranslations::questionBoxSaysYesAndNo_data()
{
    QTest::addColumn<bool>("answerYes");
    QTest::newRow("answered Да") << true;
    QTest::newRow("answered Нет") << false;
}

void TestQtTranslations::questionBoxSaysYesAndNo()
{
    QFETCH(bool, answerYes);
    QString yes;
    QString no;
    // The lambda writes to this function's locals by reference. That holds because askYesNo() does
    // not return until the box is closed, so they outlive the inspection.
    whenModalOpens([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            // Another kind of window is closed so that the blocked call can return; the texts then
            // stay empty and the comparisons below fail instead of the test hanging.
            modal->close();
            return;
        }
        yes = withoutMnemonic(box->button(QMessageBox::Yes)->text());
        no = withoutMnemonic(box->button(QMessageBox::No)->text());
        // The click ends the dialog, so both texts are read before it.
        box->button(answerYes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    shell::QtDialogs dialogs;
    const bool answer = dialogs.askYesNo(nullptr, QStringLiteral("Внимание!"), QStringLiteral("Закрыть тест?"),
                                         shell::DialogIcon::Question);
    QCOMPARE(yes, QStringLiteral("Да"));
    QCOMPARE(no, QStringLiteral("Нет"));
    QCOMPARE(answer, answerYes);
}

void TestQtTranslations::saveDialogIsRussian()
{
    QTemporaryDir folder;
    QString title, accept, reject, fileNameLabel, fileTypeLabel;
    whenModalOpens([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        title = dialog->windowTitle();
        // The buttons are told apart by role and not by text, since the text is what is being
        // tested.
        if (auto *buttons = dialog->findChild<QDialogButtonBox *>()) {
            for (QAbstractButton *button : buttons->buttons()) {
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    accept = withoutMnemonic(button->text());
                else if (buttons->buttonRole(button) == QDialogButtonBox::RejectRole)
                    reject = withoutMnemonic(button->text());
            }
        }
        // These object names belong to the labels inside Qt's own widget dialog. If one is not
        // found its string stays empty, and the comparison at the end fails.
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("fileNameLabel")))
            fileNameLabel = withoutMnemonic(label->text());
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("fileTypeLabel")))
            fileTypeLabel = withoutMnemonic(label->text());
        // Rejecting the dialog ends the blocked call without a choice, so chooseSaveFile() must
        // return an empty result.
        dialog->reject();
    });
    shell::QtDialogs dialogs;
    const auto chosen = dialogs.chooseSaveFile(
        nullptr, {folder.filePath(QStringLiteral("Иванов")), QStringLiteral("txt"), QStringLiteral("Текстовые файлы"),
                  QStringLiteral("*.txt")});
    QVERIFY(!chosen);
    QCOMPARE(title, QStringLiteral("Сохранить как"));
    QCOMPARE(accept, QStringLiteral("Сохранить"));
    QCOMPARE(reject, QStringLiteral("Отмена"));
    QCOMPARE(fileNameLabel, QStringLiteral("Имя файла:"));
    QCOMPARE(fileTypeLabel, QStringLiteral("Типы файлов:"));
}

void TestQtTranslations::dateFollowsTheSystemLocale()
{
    const QString system = QLocale::system().name();
    // Day and month are different single digits, so the expected texts show both order and
    // padding: 3/5/26 puts the month first, 05.03.2026 puts the day first with zeros.
    const QDate date(2026, 3, 5);
    // The translations do not touch the locale: the interface is Russian, the date is the user's.
    QCOMPARE(QLocale().name(), system);
    if (system == u"en_US")
        QCOMPARE(shell::shortDate(date), QStringLiteral("3/5/26"));
    else if (system == u"ru_RU")
        QCOMPARE(shell::shortDate(date), QStringLiteral("05.03.2026"));
    else
        QSKIP("run with LC_ALL=en_US.UTF-8 or LC_ALL=ru_RU.UTF-8, as CTest does");
}

QTEST_MAIN(TestQtTranslations)
#include "TestQtTranslations.moc"
