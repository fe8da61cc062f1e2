// SorvelExpected --answers LETTERS --name NAME --age AGE --sex male|female --date DATE --report FILE
//
// What a Sorvel187 run with these answers must save and draw. LETTERS holds one of a, b, c per
// item, 187 in all, as clicked in the test window. The scores come from the questionnaire's
// scoring core (its key and norms are tested on their own against second transcriptions); the
// report file is laid out and encoded here, apart from the program's writer: date, name, age with
// " лет", the header row and the 20 result rows joined by TABs, Windows-1251, CR LF after every line.
// Prints the sixteen stens in factor order, space-separated, for the check of the profile picture.
#include "FactorSession.h"
#include "FactorTable.h"
#include "ItemBank.h"
#include "PrimaryFactor.h"
#include "SecondOrder.h"
#include "StenConversion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringEncoder>

#include <cstdio>

using namespace questionnaire_b;

namespace {

const char *const FactorLabels[PrimaryFactorCount] = {"A", "B", "C", "E", "F", "G", "H", "I",
                                                      "L", "M", "N", "O", "Q1", "Q2", "Q3", "Q4"};

int fail(const QString &why)
{
    std::fprintf(stderr, "SorvelExpected: %s\n", qPrintable(why));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    for (const char *name : {"answers", "name", "age", "sex", "date", "report"})
        parser.addOption({QString::fromLatin1(name), QString(), QStringLiteral("value")});
    parser.process(app);

    const QString answers = parser.value(QStringLiteral("answers"));
    if (answers.size() != ItemCount)
        return fail(QStringLiteral("%1 answers, not %2").arg(answers.size()).arg(ItemCount));
    const int age = parser.value(QStringLiteral("age")).toInt();
    const QString sexName = parser.value(QStringLiteral("sex"));
    if (sexName != u"male" && sexName != u"female")
        return fail(QStringLiteral("sex must be male or female"));
    const Sex sex = sexName == u"male" ? Sex::Male : Sex::Female;

    ItemBank bank;
    if (const QString error = FillItemBank(bank); !error.isEmpty())
        return fail(error);
    FactorTable table;
    FactorSession session(bank, table);
    session.startRun();
    // The last item's choice only unlocks the result step; the program never adds its points.
    for (qsizetype i = 0; i + 1 < answers.size(); ++i) {
        const QChar letter = answers.at(i);
        if (letter != u'a' && letter != u'b' && letter != u'c')
            return fail(QStringLiteral("answer %1 is not a, b or c").arg(i + 1));
        session.selectOption(static_cast<AnswerOption>(letter.unicode() - u'a'));
        session.advance();
    }
    computeSecondOrder(table);
    convertToStens(table, age, sex);

    QStringList lines{parser.value(QStringLiteral("date")), parser.value(QStringLiteral("name")),
                      QStringLiteral("%1 лет").arg(age),
                      QStringLiteral("Фактор\tБаллы\tСтены\tУровень")};
    QStringList stens;
    for (int k = 0; k < PrimaryFactorCount; ++k) {
        const TOtvet &factor = table.factors[k];
        lines << QStringLiteral("%1\t%2\t%3\t%4")
                     .arg(QLatin1String(FactorLabels[k]))
                     .arg(factor.raw)
                     .arg(factor.sten)
                     .arg(factor.level);
        stens << QString::number(factor.sten);
    }
    for (int f = 0; f < SecondOrderCount; ++f)
        lines << QStringLiteral("F%1\t%2\t\t").arg(f + 1).arg(table.secondOrder[f]);

    QStringEncoder encoder("windows-1251");
    QByteArray bytes;
    for (const QString &line : std::as_const(lines))
        bytes += QByteArray(encoder.encode(line)) + "\r\n";
    if (encoder.hasError())
        return fail(QStringLiteral("a character has no Windows-1251 byte"));
    QFile report(parser.value(QStringLiteral("report")));
    if (!report.open(QIODevice::WriteOnly) || report.write(bytes) != bytes.size())
        return fail(QStringLiteral("cannot write %1").arg(report.fileName()));

    std::printf("%s\n", qPrintable(stens.join(u' ')));
    return 0;
}
