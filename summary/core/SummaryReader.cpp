#include "SummaryReader.h"

#include "ReadOnlyFile.h"
#include "ResultFile.h"
#include "TextFileReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace summary {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("summary", text);
}

bool cancelled(const ReadControl &control)
{
    return control.cancel && control.cancel->load(std::memory_order_relaxed);
}

// Whether `folder` (a canonical path) is `inside` itself or a folder above it: a link from
// `inside` to it leads round in a circle.
bool isAtOrAbove(const QString &folder, const QString &inside)
{
    if (folder.isEmpty())
        return false; // gone since it was listed: the reading reports it
    if (folder == inside)
        return true;
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    return inside.startsWith(prefix);
}

// The search of the given paths for files: folders recursively, depth first in name order,
// links followed, every path that is not a file listed with its reason.
class FileSearch
{
public:
    FileSearch(ReadBatch &batch, const ReadControl &control) : m_batch(batch), m_control(control) {}

    void addPath(const QString &path)
    {
        const QFileInfo info(path);
        if (info.isDir())
            searchFolder(path);
        else
            addEntry(info, path);
    }

private:
    void skip(const QString &path, const QString &reason) { m_batch.skipped.push_back({path, reason}); }

    void addEntry(const QFileInfo &info, const QString &path)
    {
        if (info.isFile()) {
            FoundFile file;
            file.path = path;
            file.identity = info.canonicalFilePath();
            m_batch.files.push_back(std::move(file));
            if (m_control.progress)
                m_control.progress(qsizetype(m_batch.files.size()), 0);
        } else if (info.isSymLink() && !info.exists()) {
            skip(path, tr("ссылка ведёт в никуда"));
        } else if (!info.exists()) {
            skip(path, tr("нет такого файла или папки"));
        } else {
            skip(path, tr("не обычный файл"));
        }
    }

    // Deeper than any tree of results; a folder this deep is a loop that the links' targets did
    // not show (Wine's view of a Linux link, say).
    static constexpr int MaxDepth = 64;

    struct Pending
    {
        QString path;
        int depth;
    };

    void searchFolder(const QString &top)
    {
        std::vector<Pending> pending{{top, 0}};
        while (!pending.empty() && !cancelled(m_control)) {
            const auto [path, depth] = pending.back();
            pending.pop_back();
            if (depth > MaxDepth) {
                skip(path, tr("папки вложены глубже %1 уровней: похоже на ссылку по кругу").arg(MaxDepth));
                continue;
            }
            const QFileInfo info(path);
            const QString canonical = info.canonicalFilePath();
            if (m_visited.contains(canonical)) {
                skip(path, tr("папка уже прочитана"));
                continue;
            }
            const QDir dir(path);
            if (!dir.isReadable()) {
                skip(path, tr("нет доступа к папке"));
                continue;
            }
            m_visited.insert(canonical);
            const QFileInfoList entries = dir.entryInfoList(
                QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
            std::vector<Pending> subfolders;
            for (const QFileInfo &entry : entries) {
                const QString entryPath = entry.filePath();
                if (!entry.isDir()) {
                    addEntry(entry, entryPath);
                    continue;
                }
                // By where it leads, not by its kind: a symbolic link, a Windows junction and
                // a mount of the same folder all lead back alike.
                if (isAtOrAbove(entry.canonicalFilePath(), canonical)) {
                    skip(entryPath, tr("ссылка по кругу: ведёт в папку выше"));
                    continue;
                }
                subfolders.push_back({entryPath, depth + 1});
            }
            pending.insert(pending.end(), subfolders.rbegin(), subfolders.rend());
        }
    }

    ReadBatch &m_batch;
    const ReadControl &m_control;
    QSet<QString> m_visited;
};

void readFile(FoundFile &file)
{
    const shell::FileRead read = shell::readFileUntouched(file.path, shell::MaxReadBackSize);
    if (!read.ok()) {
        file.reason = tr("не удалось прочитать: %1").arg(read.error);
        return;
    }
    auto result = readResultFile(file.path, read.bytes);
    if (QString *reason = std::get_if<QString>(&result)) {
        file.reason = std::move(*reason);
        return;
    }
    RecognisedFile &recognised = std::get<RecognisedFile>(result);
    file.program = recognised.program;
    file.row = std::move(recognised.row);
    file.content = read.bytes;
}

} // namespace

ReadBatch readPaths(const QStringList &paths, const ReadControl &control)
{
    ReadBatch batch;
    FileSearch search(batch, control);
    for (const QString &path : paths) {
        if (cancelled(control))
            break;
        search.addPath(path);
    }
    const qsizetype total = qsizetype(batch.files.size());
    for (qsizetype i = 0; i < total; ++i) {
        if (cancelled(control)) {
            batch.files.resize(size_t(i));
            break;
        }
        readFile(batch.files[size_t(i)]);
        if (control.progress)
            control.progress(i + 1, total);
    }
    batch.cancelled = cancelled(control);
    return batch;
}

} // namespace summary
