/*
 * Checks how FindProgramFiles picks the program's folder from the folders lying around a given
 * executable directory, and whether it reports that folder as installed. It also checks where
 * ResultFolder puts the result file for a portable or installed program. Each case builds its
 * folders under a fresh temporary root.
 */
#include "shell/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rewrix;

// A data or edit folder beside the executable wins and gives installed false. Only without one
// does a share/rewrix/data next to the executable's parent count, giving that share folder and
// installed true. With neither, the executable's own directory comes back, still not installed.
TEST(ProgramFiles, TheLayoutAroundTheExecutableDecidesNotTheWorkingDirectory) {
    const struct {
        const char* what;
        QStringList folders; // made under the temporary root
        const char* executableDir;
        const char* expectedDir;
        bool installed;
    } cases[] = {
        {"build tree",
         {"build/program/data", "build/program/edit"},
         "build/program",
         "build/program",
         false},
        {"portable copy, editor only", {"copy/edit"}, "copy", "copy", false},
        {"install prefix",
         {"usr/bin", "usr/share/rewrix/data"},
         "usr/bin",
         "usr/share/rewrix",
         true},
        {"files beside win over a prefix",
         {"p/bin/data", "p/share/rewrix/data"},
         "p/bin",
         "p/bin",
         false},
        {"nothing anywhere", {"lost/bin"}, "lost/bin", "lost/bin", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new root for every case, so folders made for one case can never satisfy the next.
        QTemporaryDir root;
        for (const QString& folder : c.folders) {
            ASSERT_TRUE(QDir(root.path()).mkpath(folder));
        }
        const ProgramFiles found =
            FindProgramFiles(root.path() + "/" + QString::fromUtf8(c.executableDir));
        EXPECT_EQ(found.dir.toStdString(),
                  (root.path() + "/" + QString::fromUtf8(c.expectedDir)).toStdString());
        EXPECT_EQ(found.installed, c.installed);
    }
}

TEST(ProgramFiles, TheResultFileGoesBesideAPortableProgramAndToDocumentsWhenInstalled) {
    QTemporaryDir root;
    // Not installed: the documents path is ignored and the program folder is used. Installed: the
    // documents path is used and, as the last check shows, it is created even though nothing made
    // it beforehand, non-ASCII name included.
    EXPECT_EQ(ResultFolder({root.path(), false}, root.path() + "/docs"), root.path());
    const QString documents = root.path() + "/home/文档";
    EXPECT_EQ(ResultFolder({root.path(), true}, documents), documents);
    EXPECT_TRUE(QFileInfo(documents).isDir());
}
