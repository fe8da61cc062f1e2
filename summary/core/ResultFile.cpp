/*
 * Identifies a file by trying cheap checks first, on size and picture signatures, and then both
 * report readers. The first reader to yield a value decides the program and the row. Otherwise the
 * reason comes from the most specific finding, down to a general one.
 */
#include "ResultFile.h"

#include "EpiReportReader.h"
#include "FactorReportReader.h"
#include "TextFileReader.h"

#include <QCoreApplication>

namespace summary {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("summary", text);
}

// The pictures that lie beside the reports (Sorvel187's profile), named for what they are.
QString pictureReason(const QByteArray &bytes)
{
    if (bytes.startsWith("\xff\xd8\xff"))
        return tr("рисунок JPEG, а не файл результатов");
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return tr("рисунок PNG, а не файл результатов");
    return {};
}

} // namespace

std::variant<RecognisedFile, QString> readResultFile(const QString &path, const QByteArray &bytes)
{
    if (bytes.size() > shell::MaxReadBackSize)
        return tr("файл больше 64 КБ");
    // An empty string means that no picture signature matched.
    if (const QString reason = pictureReason(bytes); !reason.isEmpty())
        return reason;

    const auto epi = inventory_a::readEpiReport(bytes);
    if (epi.value)
        return RecognisedFile{Program::DarmikEPI, rowOf(path, *epi.value)};
    const auto factor = questionnaire_b::readFactorReport(bytes);
    if (factor.value)
        return RecognisedFile{Program::Sorvel187, rowOf(path, *factor.value)};

    // Looked at only after both readers gave no value, so one reader's refusal cannot hide a
    // report the other accepts.
    if (epi.recognised)
        return epi.refusal;
    if (factor.recognised)
        return factor.refusal;
    if (bytes.isEmpty())
        return tr("пустой файл");
    // Tested this late, a zero byte only chooses the reason and does not itself reject a file.
    if (bytes.contains('\0'))
        return tr("двоичный файл, а не текст");
    return tr("не результат DarmikEPI и не отчёт Sorvel187");
}

} // namespace summary
