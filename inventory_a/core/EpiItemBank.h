#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace inventory_a {

// The 57 statements in the order of the scoring key: statement k is the item the key calls k.
class EpiItemBank
{
public:
    static constexpr int ItemCount = 57;
    static constexpr int MaxStatementLength = 141;
    static inline const QString ResourcePath = QStringLiteral(":/content/inventory_a/statements.txt");

    // The compiled-in statements, or nothing with the reason in `error`.
    static std::optional<EpiItemBank> load(QString &error);
    // A bank of these lines when they are 57 non-empty statements short enough for the test window.
    static std::optional<EpiItemBank> fromLines(const QStringList &lines, QString &error);

    // The text of item k, 1 <= k <= 57.
    QString statement(int item) const { return m_lines.at(item - 1); }
    // All statements, line k - 1 holding item k.
    const QStringList &lines() const { return m_lines; }

private:
    explicit EpiItemBank(QStringList lines) : m_lines(std::move(lines)) {}

    QStringList m_lines;
};

} // namespace inventory_a
