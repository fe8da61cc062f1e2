#pragma once

#include "Program.h"
#include "SkippedFile.h"
#include "SummaryRow.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace summary {

// One file met while reading.
struct FoundFile
{
    QString path;               // as given, or as found in a folder
    QString identity;           // the file itself (links resolved): the same file reached twice has one
    QByteArray content;         // the bytes read, for telling byte-identical copies apart; empty when skipped
    std::optional<Program> program; // the program whose row it holds; none when skipped
    Row row;                    // when it holds one
    QString reason;             // when skipped: why
};

// What one reading found, before it is added to a collection (Collection::add), which drops the
// duplicates among it and against what is there.
struct ReadBatch
{
    std::vector<FoundFile> files;      // in the order found
    std::vector<SkippedFile> skipped;  // paths that gave no file: missing, unreadable folders, link loops
    bool cancelled = false;            // the reading stopped at the cancel flag; the batch holds what came before
};

// Progress and cancel for a reading off the window's thread. The progress function is called on
// the reading's thread: after each file with the files done and the files found, and with a total
// of 0 while folders are still searched.
struct ReadControl
{
    const std::atomic_bool *cancel = nullptr;
    std::function<void(qsizetype done, qsizetype total)> progress;
};

// Reads files and folders (folders recursively, links followed) without changing any of them:
// every file opened for reading only, never written, its times left as they were where the
// system allows it. Every path that gives no row is in the batch with its reason: nothing is
// dropped silently. Thread-safe: it touches nothing but its arguments.
ReadBatch readPaths(const QStringList &paths, const ReadControl &control = {});

} // namespace summary
