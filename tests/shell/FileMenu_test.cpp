// 文件: opening articles, saving them under a name, recent files and drops.

#include "ShellFixtures.h"

#include "platform/FileOps.h"
#include "shell/ArticleFile.h"
#include "shell/FileDialogs.h"
#include "shell/FrmMain.h"
#include "shell/ResultFile.h"
#include "shell/TextBox.h"
#include "toolkit/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

using namespace rewrix;
using namespace std::chrono_literals;

namespace {

// Returns the file's bytes. A file that cannot be opened reads as empty, which no expected content
// in these tests equals.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Each test starts on a loaded window whose text box holds 原来的文章; the failure cases check that
// this text is left untouched. The recorder only lives through Form_Load, so tests install their
// own recorder for any later boxes.
class FileMenu : public testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<FrmMain>(dir_.Settings(1s));
        ScopedMessageBoxRecorder boxes;
        ASSERT_TRUE(window_->Form_Load());
        window_->TxtContent->SetText("原来的文章");
    }
    // Writes the bytes under the program directory and returns the full path, ready for
    // OpenArticle or SaveArticleAs.
    QString Place(const QString& name, const QByteArray& bytes) {
        dir_.Write(name, bytes);
        return dir_.Path() + "/" + name;
    }
    shelltest::ProgramDir dir_;
    std::unique_ptr<FrmMain> window_;
};

// A save whose system calls fail as a full disk or a read-only folder would.
class FailingOps : public platform::FileOps {
public:
    // A nonzero error makes every Open or Write return -1 with errno set to it, as a failing
    // system call does. A zero error passes the call through to the base FileOps.
    explicit FailingOps(int openError, int writeError)
        : openError_(openError), writeError_(writeError) {}
    int Open(const char* path, int flags, mode_t mode) override {
        if (openError_ != 0) {
            errno = openError_;
            return -1;
        }
        return FileOps::Open(path, flags, mode);
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
        if (writeError_ != 0) {
            errno = writeError_;
            return -1;
        }
        return FileOps::Write(fd, data, size);
    }

private:
    int openError_, writeError_;
};

} // namespace

// Each file is opened with detection and must raise no box, and its status line must name the file
// and the detected encoding. The BOM file and the bare line-feed file both report UTF-8.
TEST_F(FileMenu, OpensEachEncodingIntoThePlainPage) {
    const QString article = QStringLiteral("第一段，€。\r\n第二段😀");
    const struct {
        const char* name;
        QByteArray bytes;
        const char* shown;
    } files[] = {
        {"utf8.txt", article.toUtf8(), "UTF-8"},
        {"bom.txt", "\xEF\xBB\xBF" + article.toUtf8(), "UTF-8"},
        {"gb.txt", *EncodeArticle(article, SaveEncoding::Gb18030), "GB18030"},
        {"lf.txt", QStringLiteral("第一段\n第二段").toUtf8(), "UTF-8"},
        {"page.html", "<p>一段&amp;</p>", "UTF-8"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        ScopedMessageBoxRecorder boxes;
        // Place writes each file just before it is opened, so all five exist afterwards for the
        // reopenings below.
        EXPECT_TRUE(window_->OpenArticle(Place(f.name, f.bytes), ArticleEncoding::Detect));
        EXPECT_TRUE(boxes.Calls().isEmpty());
        EXPECT_TRUE(window_->StatusLine().contains(f.name)) << window_->StatusLine().toStdString();
        EXPECT_TRUE(window_->StatusLine().contains(f.shown)) << window_->StatusLine().toStdString();
    }
    // The last one: an HTML file shows its source on the plain page.
    EXPECT_EQ(window_->TxtContent->Text(), "<p>一段&amp;</p>");
    // Reopening lf.txt shows that bare line feeds come back as CR LF pairs in the text box.
    window_->OpenArticle(dir_.Path() + "/lf.txt", ArticleEncoding::Detect);
    EXPECT_EQ(window_->TxtContent->Text(), "第一段\r\n第二段");
    window_->OpenArticle(dir_.Path() + "/gb.txt", ArticleEncoding::Detect);
    EXPECT_EQ(window_->TxtContent->Text(), article);
    // Opening is one step that 撤销 takes back.
    window_->TxtContent->undo();
    // Undo after the gb.txt open returns exactly what lf.txt gave, so that open was one undoable
    // step.
    EXPECT_EQ(window_->TxtContent->Text(), "第一段\r\n第二段");

    // The recent files, latest first, each once.
    const QStringList recent = window_->RecentFiles();
    // Five distinct files were opened. Reopening lf.txt and then gb.txt moves them to the front
    // instead of adding entries, giving gb, lf, page.html, bom, utf8.
    ASSERT_EQ(recent.size(), 5);
    EXPECT_TRUE(recent[0].endsWith("/gb.txt"));
    EXPECT_TRUE(recent[1].endsWith("/lf.txt"));
    EXPECT_TRUE(recent[2].endsWith("/page.html"));
}

// Every case must fail, leave 原来的文章 in place, show exactly one box, and put the same key phrase in
// both box and status line. No failed file may enter the recent list.
TEST_F(FileMenu, ABadFileLeavesTheArticleAndSaysWhyInChinese) {
    QByteArray binary;
    // 2048 bytes cycling through all 256 values, control bytes and NUL included, which detection
    // must refuse as not text.
    for (int i = 0; i < 2048; ++i) {
        binary.append(static_cast<char>(i % 256));
    }
    const QString big = Place("big.txt", "");
    // Extends the empty file to 50 × 1024 × 1024 bytes without writing content, which OpenArticle
    // must refuse as too big.
    ASSERT_TRUE(QFile(big).resize(50LL * 1024 * 1024));
    const struct {
        const char* what;
        QString path;
        ArticleEncoding encoding;
        const char* says;
    } cases[] = {
        {"empty", Place("empty.txt", ""), ArticleEncoding::Detect, "空"},
        {"binary", Place("bin.txt", binary), ArticleEncoding::Detect, "不是文本文件"},
        {"NUL", Place("nul.txt", QByteArray("ab\0cd", 5)), ArticleEncoding::Detect, "不是文本文件"},
        {"GBK as UTF-8", Place("gbk.txt", *EncodeArticle("中文的文章", SaveEncoding::Gbk)),
         ArticleEncoding::Utf8, "不是文本文件"},
        {"50 MB", big, ArticleEncoding::Detect, "太大"},
        {"a folder", dir_.Path() + "/data", ArticleEncoding::Detect, "文件夹"},
        {"missing", dir_.Path() + "/none.txt", ArticleEncoding::Detect, "不存在"},
    };
    // Forcing Utf8 on GBK bytes must fail as not text rather than show garbled characters. The
    // data directory and an absent path each get their own wording.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedMessageBoxRecorder boxes;
        EXPECT_FALSE(window_->OpenArticle(c.path, c.encoding));
        EXPECT_EQ(window_->TxtContent->Text(), "原来的文章");
        ASSERT_EQ(boxes.Calls().size(), 1);
        EXPECT_TRUE(boxes.Calls()[0].text.contains(QString::fromUtf8(c.says)))
            << boxes.Calls()[0].text.toStdString();
        EXPECT_TRUE(window_->StatusLine().contains(QString::fromUtf8(c.says)));
    }
    EXPECT_TRUE(window_->RecentFiles().isEmpty());
}

// The open dialog is answered through a seam, with the save answer left null. In the second half
// the answer deletes the file just before returning its path, so OpenArticle meets a file that no
// longer exists.
TEST_F(FileMenu, TheDialogsChoiceIsReadAndAFileGoneMeanwhileIsRefused) {
    const QString path = Place("a.txt", QStringLiteral("对话框里选的文章").toUtf8());
    {
        ScopedFileDialogAnswers answers(
            [&](const QString&) {
                return OpenChoice{path, ArticleEncoding::Detect};
            },
            nullptr);
        // The first half sends Ctrl+O to the text box and also triggers actionOpen directly; the
        // text box must end up with the dialog's choice.
        QTest::keyClick(window_->TxtContent, Qt::Key_O, Qt::ControlModifier);
        window_->findChild<QAction*>("actionOpen")->trigger();
    }
    EXPECT_EQ(window_->TxtContent->Text(), "对话框里选的文章");

    window_->TxtContent->SetText("原来的文章");
    ScopedMessageBoxRecorder boxes;
    ScopedFileDialogAnswers answers(
        [&](const QString&) {
            QFile::remove(path);
            return OpenChoice{path, ArticleEncoding::Detect};
        },
        nullptr);
    window_->findChild<QAction*>("actionOpen")->trigger();
    EXPECT_EQ(window_->TxtContent->Text(), "原来的文章");
    ASSERT_EQ(boxes.Calls().size(), 1);
    EXPECT_TRUE(boxes.Calls()[0].text.contains("不存在"));
}

// Each encoding is saved through actionSaveAs into the same out.txt, so each pass overwrites the
// last. Its bytes must equal EncodeArticle's output for that encoding, or plain UTF-8.
TEST_F(FileMenu, SavesAsEachEncodingAndOffersAnotherWhereGbkLacksACharacter) {
    window_->TxtContent->SetText(QStringLiteral("第一段€\r\n第二段"));
    const struct {
        SaveEncoding encoding;
        QByteArray bytes;
    } cases[] = {
        {SaveEncoding::Utf8, QStringLiteral("第一段€\r\n第二段").toUtf8()},
        {SaveEncoding::Gbk, *EncodeArticle(QStringLiteral("第一段€\r\n第二段"), SaveEncoding::Gbk)},
        {SaveEncoding::Gb18030,
         *EncodeArticle(QStringLiteral("第一段€\r\n第二段"), SaveEncoding::Gb18030)},
    };
    const QString path = dir_.Path() + "/out.txt";
    for (const auto& c : cases) {
        ScopedMessageBoxRecorder boxes;
        ScopedFileDialogAnswers answers(nullptr, [&](const QString&) {
            return SaveChoice{path, c.encoding};
        });
        window_->findChild<QAction*>("actionSaveAs")->trigger();
        EXPECT_TRUE(boxes.Calls().isEmpty());
        EXPECT_EQ(ReadAll(path), c.bytes);
        EXPECT_TRUE(window_->StatusLine().contains(path));
    }

    // An emoji: GBK cannot hold it; the user is asked and no "?" is ever written.
    const QString emoji = QStringLiteral("笑😀");
    // The emoji is outside GBK. One box with three buttons quotes its code point. Yes is expected
    // to save GB18030 and No UTF-8. Cancel must return false and leave the UTF-8 file from the No
    // pass untouched, which is why its expected bytes are UTF-8 too.
    const struct {
        QMessageBox::StandardButton answer;
        QByteArray bytes;
    } answers[] = {
        {QMessageBox::Yes, *EncodeArticle(emoji, SaveEncoding::Gb18030)},
        {QMessageBox::No, emoji.toUtf8()},
        {QMessageBox::Cancel, emoji.toUtf8()}, // nothing written: the file stays
    };
    for (const auto& a : answers) {
        QList<MessageBoxCall> calls;
        // The hook replaces any recorder so the box can be answered. The previous hook is put back
        // right after the save.
        const MessageBoxHook previous = SetMessageBoxHook([&](const MessageBoxCall& call) {
            calls.append(call);
            return a.answer;
        });
        EXPECT_EQ(window_->SaveArticleAs(path, SaveEncoding::Gbk, emoji),
                  a.answer != QMessageBox::Cancel);
        SetMessageBoxHook(previous);
        ASSERT_EQ(calls.size(), 1);
        EXPECT_TRUE(calls[0].text.contains("U+1F600")) << calls[0].text.toStdString();
        EXPECT_EQ(calls[0].buttonTexts.size(), 3);
        EXPECT_EQ(ReadAll(path), a.bytes);
        // No question mark anywhere in the file means no character was written as a substitute.
        EXPECT_FALSE(ReadAll(path).contains('?'));
    }
}

// FailingOps is installed through ScopedResultFileOps for one case at a time, and each case fails
// one system call. kept.txt must keep its bytes, and only kept.txt and settings.ini may remain, so
// no temporary file is left. The last part saves onto the data folder itself.
TEST_F(FileMenu, AFailedSaveKeepsTheEarlierFileAndLeavesNothingBehind) {
    const QString path = Place("kept.txt", "earlier");
    const struct {
        const char* what;
        int openError, writeError;
        const char* says;
    } cases[] = {
        {"full disk", 0, ENOSPC, "磁盘已满"},
        {"read-only folder", EACCES, 0, "没有写入权限"},
        {"read-only disk", EROFS, 0, "只读"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FailingOps ops(c.openError, c.writeError);
        ScopedResultFileOps failing(ops);
        ScopedMessageBoxRecorder boxes;
        EXPECT_FALSE(window_->SaveArticleAs(path, SaveEncoding::Utf8, "新的文章"));
        EXPECT_EQ(ReadAll(path), "earlier");
        ASSERT_EQ(boxes.Calls().size(), 1);
        EXPECT_TRUE(boxes.Calls()[0].text.contains(QString::fromUtf8(c.says)))
            << boxes.Calls()[0].text.toStdString();
        // Hidden is included so a dot-named temporary file would be listed as well.
        const QStringList left = QDir(dir_.Path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : left) {
            EXPECT_TRUE(name == "kept.txt" || name == "settings.ini") << name.toStdString();
        }
    }
    // A folder where the file should go.
    ScopedMessageBoxRecorder boxes;
    EXPECT_FALSE(window_->SaveArticleAs(dir_.Path() + "/data", SaveEncoding::Utf8, "x"));
    ASSERT_EQ(boxes.Calls().size(), 1);
    EXPECT_TRUE(boxes.Calls()[0].text.contains("目标是一个文件夹"))
        << boxes.Calls()[0].text.toStdString();
}

// Ten files are opened, the window is destroyed, and a new window is built on the same directory.
// The list comes back capped at eight, latest first, with f9.txt at the front.
TEST_F(FileMenu, RecentFilesSurviveARestartAndOpenFromTheMenu) {
    QStringList paths;
    for (int i = 0; i < 10; ++i) {
        paths.append(
            Place(QStringLiteral("f%1.txt").arg(i), QStringLiteral("文章%1").arg(i).toUtf8()));
    }
    for (const QString& p : paths) {
        window_->OpenArticle(p, ArticleEncoding::Detect);
    }
    window_.reset();
    FrmMain again(dir_.Settings(1s));
    ScopedMessageBoxRecorder boxes;
    ASSERT_TRUE(again.Form_Load());
    const QStringList recent = again.RecentFiles();
    ASSERT_EQ(recent.size(), 8);
    EXPECT_EQ(recent.front(), paths.back());
    auto* menu = again.findChild<QMenu*>("menuRecent");
    ASSERT_NE(menu, nullptr);
    // The recent list is f9, f8 and so on, so the second menu entry is f8.txt, labelled with the
    // access key &2.
    QAction* second = menu->actions().at(1);
    EXPECT_TRUE(second->text().startsWith("&2")) << second->text().toStdString();
    second->trigger();
    EXPECT_EQ(again.TxtContent->Text(), "文章8");
    EXPECT_TRUE(boxes.Calls().isEmpty());
    // A file gone since: a clear message, and it leaves the list.
    QFile::remove(paths[9]);
    // Opening f8 moved it to the front, so index 1 is now the deleted f9.txt. The failed open
    // shows one box, drops f9 from the list and leaves 文章8 in the text box.
    menu->actions().at(1)->trigger();
    ASSERT_EQ(boxes.Calls().size(), 1);
    EXPECT_TRUE(boxes.Calls()[0].text.contains("不存在"));
    EXPECT_FALSE(again.RecentFiles().contains(paths[9]));
    EXPECT_EQ(again.TxtContent->Text(), "文章8");
}

// Drag-enter and drop events go to the text box's viewport. A URL to a text file opens it even
// though the same path is also offered as text. A URL to a .png must leave the text as it was.
TEST_F(FileMenu, AFileDroppedOnTheTextBoxOpensAndDroppedTextStaysText) {
    const QString path = Place("dropped.txt", QStringLiteral("拖进来的文章").toUtf8());
    QWidget* target = window_->TxtContent->viewport();
    auto drop = [&](QMimeData* mime) {
        const QPoint at(10, 10);
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        // Processes posted events so anything the drop queued has run before the result is read.
        QCoreApplication::processEvents();
        return dropped.isAccepted();
    };
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(path)});
    file.setText(path);
    EXPECT_TRUE(drop(&file));
    EXPECT_EQ(window_->TxtContent->Text(), "拖进来的文章");

    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(Place("picture.png", "PNG"))});
    drop(&other);
    EXPECT_EQ(window_->TxtContent->Text(), "拖进来的文章");
}
