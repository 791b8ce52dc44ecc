/*
 * Finds where the program's own files lie, judging only by the folders around the executable, and
 * picks the folder the result file is saved to, which for an installed program is a per-user
 * folder rather than the install prefix.
 */
#include "shell/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace rewrix {

ProgramFiles FindProgramFiles(const QString& executableDir) {
    const QDir beside(executableDir);
    if (beside.exists(QStringLiteral("data")) || beside.exists(QStringLiteral("edit"))) {
        return {QDir::cleanPath(executableDir), false};
    }
    // cleanPath folds the "..", so an executable in /opt/x/bin gives /opt/x/share/rewrix.
    const QString shared = QDir::cleanPath(executableDir + QStringLiteral("/../share/rewrix"));
    if (QFileInfo(shared).isDir()) {
        return {shared, true};
    }
    return {QDir::cleanPath(executableDir), false};
}

QString ResultFolder(const ProgramFiles& files, const QString& chosen) {
    if (!files.installed) {
        return files.dir;
    }
    QString documents = chosen.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                            : chosen;
    // writableLocation returns an empty string when the platform knows no documents folder.
    if (documents.isEmpty()) {
        documents = QDir::homePath();
    }
    QDir().mkpath(documents);
    return documents;
}

} // namespace rewrix
