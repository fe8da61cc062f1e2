#pragma once

#include "Program.h"
#include "SummaryRow.h"

#include <QByteArray>
#include <QString>

#include <variant>

namespace summary {

struct RecognisedFile
{
    Program program;
    Row row;
};

// One file's bytes judged by their content alone, never by the file's name: a DarmikEPI result or
// a Sorvel187 report becomes its row; anything else gives the reason it is skipped (a picture, an
// unrelated text, a damaged file of ours with what is wrong with it).
std::variant<RecognisedFile, QString> readResultFile(const QString &path, const QByteArray &bytes);

} // namespace summary
