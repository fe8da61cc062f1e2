#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

namespace testing {

// Reads a PDF file back with poppler's tools, as another program on the machine would.
class PdfReader
{
public:
    explicit PdfReader(QString path) : m_path(std::move(path)) {}

    QString info() const { return run(QStringLiteral("pdfinfo"), {m_path}); }

    int pageCount() const
    {
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info());
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    }

    // The text of one page (counted from 1), or of all pages for 0.
    QString text(int page = 0) const
    {
        QStringList args;
        if (page > 0)
            args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
        return run(QStringLiteral("pdftotext"), args << m_path << QStringLiteral("-"));
    }

    // One page rendered at the resolution given, in dots per inch.
    QImage image(int page, int dpi = 50) const
    {
        QTemporaryDir dir;
        const QString stem = dir.filePath(QStringLiteral("page"));
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                         QString::number(page), QStringLiteral("-l"), QString::number(page),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), m_path, stem});
        return QImage(stem + QStringLiteral(".png"));
    }

private:
    static QString run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QString m_path;
};

// Text with every kind of white space and every hyphen taken out: a table cell may wrap a long name
// over lines, and pdftotext joins a word broken at a hyphen without it.
inline QString squeezed(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("[\\s-]+")));
    return text;
}

} // namespace testing
