#pragma once

#include <QString>

namespace rewrix {

// Where the program's own files (data/, edit/, help/, skinh.she) lie.
struct ProgramFiles {
    QString dir;
    // They lie under an install prefix (P/share/rewrix for an executable in
    // P/bin), not beside the executable (a build tree, a portable copy).
    bool installed = false;
};

// Decided by the layout around the executable's folder, never by the working
// directory: beside the executable when data/ or edit/ is there, else in
// ../share/rewrix when that exists, else beside the executable (where the
// missing dictionary is then reported).
ProgramFiles FindProgramFiles(const QString& executableDir);

// The folder the rich page's result file goes to: the program's directory for
// a build tree or a portable copy, the user's documents folder (or
// `documents` when given) for an installed program; created when missing.
QString ResultFolder(const ProgramFiles& files, const QString& documents = {});

} // namespace rewrix
