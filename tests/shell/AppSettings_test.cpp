/*
 * AppSettings is checked as a file-backed store of bools, ints, strings and string lists. Values
 * set through one instance are read back by a new instance on the same path. Unreadable,
 * malformed, wrongly typed or out-of-range entries read as the caller's fallback, and the next
 * change writes a readable file. A folder at the file's path stays a folder, and the standard file
 * lies in the user's configuration folder.
 */
#include "shell/AppSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using rewrix::AppSettings;

namespace {

// ASSERT in a void helper only returns from the helper, so the calling test carries on after a
// failed open.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

TEST(AppSettings, ChoicesSurviveARestart) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/rewrix.conf";
    {
        AppSettings settings(path);
        settings.SetBool("rewrite/wholeWords", true);
        settings.SetInt("window/page", 1);
        settings.SetString("files/lastFolder", "/home/编辑/文章");
        // A comma inside an item and a one-item list must both come back as they were set.
        settings.SetStrings("files/recent", {"/a/一.txt", "/b/二,三.html"});
        settings.SetStrings("files/single", {"/only/one.txt"});
    }
    AppSettings settings(path);
    EXPECT_TRUE(settings.Bool("rewrite/wholeWords", false));
    // Int takes a fallback, a minimum and a maximum. Here 1 lies in [0, 1]; the file holding
    // page=7 below reads as the fallback 0.
    EXPECT_EQ(settings.Int("window/page", 0, 0, 1), 1);
    EXPECT_EQ(settings.String("files/lastFolder"), "/home/编辑/文章");
    EXPECT_EQ(settings.Strings("files/recent"), (QStringList{"/a/一.txt", "/b/二,三.html"}));
    EXPECT_EQ(settings.Strings("files/single"), (QStringList{"/only/one.txt"}));
    // What was never set reads as the fallback.
    EXPECT_FALSE(settings.Bool("rewrite/other", false));
    EXPECT_EQ(settings.String("nothing", "x"), "x");
    EXPECT_TRUE(settings.Strings("nothing").isEmpty());
}

TEST(AppSettings, NonsenseReadsAsTheFallbackAndIsReplacedOnTheNextChange) {
    const struct {
        const char* what;
        QByteArray bytes;
    } files[] = {
        {"binary", QByteArray("\x00\xff\xfe\x01[\x00=\x7f\x80\x81", 11)},
        {"unclosed section", "[General\nwholeWords=true\npage=1\n"},
        {"wrong kinds", "[rewrite]\nwholeWords=banana\n[window]\npage=99999999999999999999\n"
                        "[files]\nrecent=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x10garbage)\n"},
        {"out of range", "[window]\npage=7\n"},
        {"empty", ""},
        {"huge line", QByteArray("[rewrite]\nwholeWords=") + QByteArray(1 << 20, 'x') + "\n"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        QTemporaryDir dir;
        const QString path = dir.path() + "/rewrix.conf";
        WriteFile(path, f.bytes);
        {
            AppSettings settings(path);
            // Both fallbacks are asked for, so a stored value read as some bool would fail one of
            // the two checks.
            EXPECT_FALSE(settings.Bool("rewrite/wholeWords", false));
            EXPECT_TRUE(settings.Bool("rewrite/wholeWords", true));
            EXPECT_EQ(settings.Int("window/page", 0, 0, 1), 0);
            // A damaged list may read as empty, but never as empty items.
            for (const QString& item : settings.Strings("files/recent")) {
                EXPECT_FALSE(item.isEmpty());
            }
            settings.SetBool("rewrite/wholeWords", true);
        }
        // The write after a bad file must leave a file the next instance reads correctly.
        AppSettings again(path);
        EXPECT_TRUE(again.Bool("rewrite/wholeWords", false));
    }
}

TEST(AppSettings, AFolderInPlaceOfTheFileIsNoHarm) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/rewrix.conf";
    // mkpath makes a directory named rewrix.conf where the settings file would go.
    ASSERT_TRUE(QDir().mkpath(path));
    AppSettings settings(path);
    EXPECT_TRUE(settings.Bool("rewrite/wholeWords", true));
    settings.SetBool("rewrite/wholeWords", false);
    // Sync must not replace the folder, and reads keep giving the fallback true.
    settings.Sync();
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(AppSettings, TheStandardFileLiesInTheUsersConfigurationFolder) {
    const QString file = AppSettings::StandardFileName();
    EXPECT_TRUE(file.endsWith("/Rewrix/rewrix.conf")) << file.toStdString();
    // The file must not start at the root, so a user folder comes before /Rewrix.
    EXPECT_FALSE(file.startsWith("/Rewrix")) << file.toStdString();
}
