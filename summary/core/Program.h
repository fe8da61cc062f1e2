#pragma once

#include <QString>

#include <array>

namespace summary {

// The two programs whose saved results the summary reads. Each has its own tab, sheet and table.
enum class Program { DarmikEPI, Sorvel187 };

inline constexpr std::array<Program, 2> AllPrograms = {Program::DarmikEPI, Program::Sorvel187};

constexpr int programIndex(Program program)
{
    return static_cast<int>(program);
}

// "DarmikEPI", "Sorvel187": the tab's, the sheet's and the command line's name of the program.
QString programName(Program program);

} // namespace summary
