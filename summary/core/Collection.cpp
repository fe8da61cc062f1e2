#include "Collection.h"

#include <QCoreApplication>


namespace summary {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("summary", text);
}

} // namespace

AddCounts Collection::add(ReadBatch batch)
{
    AddCounts counts;
    for (SkippedFile &skipped : batch.skipped) {
        listSkipped(std::move(skipped));
        ++counts.skipped;
    }
    for (FoundFile &file : batch.files) {
        if (!file.program) {
            listSkipped({file.path, file.reason});
            ++counts.skipped;
            continue;
        }
        if (const auto same = m_pathOfIdentity.constFind(file.identity); same != m_pathOfIdentity.cend()) {
            listSkipped({file.path, *same == file.path ? tr("уже в сводке") : tr("тот же файл, что и %1").arg(*same)});
            ++counts.duplicates;
            continue;
        }
        if (const auto copy = m_pathOfContent.constFind(file.content); copy != m_pathOfContent.cend()) {
            listSkipped({file.path, tr("точная копия файла %1").arg(*copy)});
            ++counts.duplicates;
            continue;
        }
        m_pathOfIdentity.insert(file.identity, file.path);
        m_pathOfContent.insert(file.content, file.path);
        const int index = programIndex(*file.program);
        m_keys[index].push_back({std::move(file.identity), std::move(file.content)});
        m_rows[index].push_back(std::move(file.row));
        ++counts.rows;
    }
    return counts;
}

void Collection::listSkipped(SkippedFile skipped)
{
    // A second reading of a folder meets its skipped files again; the list is the user's to read,
    // and the same line twice says nothing new. A new reason (the file changed) is a new line.
    if (!m_listedSkipped.contains({skipped.path, skipped.reason})) {
        m_listedSkipped.insert({skipped.path, skipped.reason});
        m_skipped.push_back(std::move(skipped));
    }
}

void Collection::removeRows(Program program, std::vector<int> indexes)
{
    const int index = programIndex(program);
    std::vector<Row> &rows = m_rows[index];
    std::vector<Keys> &keys = m_keys[index];
    std::vector<bool> removed(rows.size(), false);
    for (int row : indexes) {
        if (row >= 0 && row < int(rows.size()))
            removed[size_t(row)] = true;
    }
    // One pass that keeps the rest in their order, however many rows go.
    size_t kept = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
        if (removed[row]) {
            m_pathOfIdentity.remove(keys[row].identity);
            m_pathOfContent.remove(keys[row].content);
            continue;
        }
        if (kept != row) {
            rows[kept] = std::move(rows[row]);
            keys[kept] = std::move(keys[row]);
        }
        ++kept;
    }
    rows.resize(kept);
    keys.resize(kept);
}

} // namespace summary
