/*
 * Turns the resource's lines into a bank in two stages: load fetches them and passes on a read
 * error unchanged, fromLines checks count, blanks and lengths before calling the private
 * constructor.
 */
#include "EpiItemBank.h"

#include "ContentResource.h"

#include <QCoreApplication>

namespace inventory_a {

namespace {

QString bankError(const QString &reason)
{
    // The two-argument arg fills both places in one pass, so a percent sign inside the reason is
    // not taken for a placeholder.
    return QCoreApplication::translate("inventory_a", "Ошибка в утверждениях теста (%1): %2")
        .arg(EpiItemBank::ResourcePath, reason);
}

} // namespace

std::optional<EpiItemBank> EpiItemBank::load(QString &error)
{
    const shell::ContentLines content = shell::loadContentLines(ResourcePath);
    if (!content.ok()) {
        error = content.error;
        return std::nullopt;
    }
    return fromLines(content.lines, error);
}

std::optional<EpiItemBank> EpiItemBank::fromLines(const QStringList &lines, QString &error)
{
    if (lines.size() != ItemCount) {
        error = bankError(QCoreApplication::translate("inventory_a", "строк %1 вместо %2")
                              .arg(lines.size())
                              .arg(ItemCount));
        return std::nullopt;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty()) {
            error = bankError(QCoreApplication::translate("inventory_a", "строка %1 пуста").arg(i + 1));
            return std::nullopt;
        }
        // Counts UTF-16 units, surrounding spaces included: 141 passes, 142 fails.
        if (lines[i].size() > MaxStatementLength) {
            error = bankError(QCoreApplication::translate("inventory_a", "строка %1 длиннее %2 знаков")
                                  .arg(i + 1)
                                  .arg(MaxStatementLength));
            return std::nullopt;
        }
    }
    error.clear();
    return EpiItemBank(lines);
}

} // namespace inventory_a
