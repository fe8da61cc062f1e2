#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace questionnaire_b {

// The item texts live in a compiled-in UTF-8 resource, one block per item, blocks separated by
// one empty line:
//     <item number>
//     <question>
//     a) <option a>
//     b) <option b>
//     c) <option c>
// The loader checks everything the windows and the report rely on, so that faulty content is a
// clear message at start-up and never a crash or a shifted item.
inline constexpr int MaxQuestionLength = 164;
inline constexpr int MaxOptionLength = 88; // prefix included

struct ItemText
{
    QString question;
    QString textA;
    QString textB;
    QString textC;
};

struct ItemTexts
{
    QList<ItemText> items; // items[k - 1] is item k; empty on error
    QString error;         // empty when the content is usable

    bool ok() const { return error.isEmpty(); }
};

QString itemsResourcePath();

// The structure checks on lines already read (no line ends).
ItemTexts parseItemTexts(const QStringList &lines);

// Reads the resource (UTF-8, every character within Windows-1251) and checks its structure.
ItemTexts loadItemTexts(const QString &resourcePath);

} // namespace questionnaire_b
