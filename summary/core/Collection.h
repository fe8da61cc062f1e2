#pragma once

#include "Program.h"
#include "SkippedFile.h"
#include "SummaryReader.h"
#include "SummaryRow.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace summary {

struct AddCounts
{
    int rows = 0;       // new rows, both programs
    int duplicates = 0; // files already in the summary, or byte-identical copies of one
    int skipped = 0;    // everything else that gave no row
    // The last two count what this reading met, the files listed already too: skipped() lists each once.
};

// The summary's rows and skipped files. The same file given twice and byte-identical copies
// count once: the later ones are listed as skipped with the file they repeat. Removing a row
// takes it out of the summary only (a later add brings it back); the file stays untouched. A file
// is listed as skipped once for each reason: reading its folder again does not list it again.
class Collection
{
public:
    // Adds what a reading found, in its order, and lists the rest as skipped.
    AddCounts add(ReadBatch batch);

    const std::vector<Row> &rows(Program program) const { return m_rows[programIndex(program)]; }
    qsizetype rowCount() const { return m_rows[0].size() + m_rows[1].size(); }
    const std::vector<SkippedFile> &skipped() const { return m_skipped; }

    // Indexes into rows(program), in any order; indexes out of range are ignored.
    void removeRows(Program program, std::vector<int> indexes);
    void clearSkipped()
    {
        m_skipped.clear();
        m_listedSkipped.clear();
    }

private:
    struct Keys
    {
        QString identity;
        QByteArray content;
    };

    void listSkipped(SkippedFile skipped);

    std::array<std::vector<Row>, 2> m_rows;
    std::array<std::vector<Keys>, 2> m_keys; // beside m_rows, one per row
    std::vector<SkippedFile> m_skipped;
    QSet<std::pair<QString, QString>> m_listedSkipped; // path and reason of every entry in m_skipped
    QHash<QString, QString> m_pathOfIdentity;
    QHash<QByteArray, QString> m_pathOfContent;
};

} // namespace summary
