// The commands of both pages on a started window, with the real editor page.

#include "ShellFixtures.h"

#include "platform/FileOps.h"
#include "shell/EditorBridge.h"
#include "shell/FrmMain.h"
#include "shell/ResultFile.h"
#include "shell/TextBox.h"
#include "tests/support/WaitUntil.h"
#include "toolkit/BrowserPane.h"
#include "toolkit/Events.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ScriptBridge.h"
#include "widgets/ProgressBar/ProgressBar.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

using namespace rewrix;
using namespace std::chrono_literals;

namespace {

using rewrix::test::WaitUntil;

// A progress bar's value, maximum and text taken together. The defaulted == lets a test assert
// that a bar was left exactly as it was.
struct Bar {
    int value, max;
    QString text;
    friend bool operator==(const Bar&, const Bar&) = default;
};

Bar StateOf(const ProgressBar& bar) {
    return {bar.Value(), bar.Max(), bar.Text()};
}

// Lets gtest print a Bar as value/max "text" in failure messages instead of as raw bytes.
void PrintTo(const Bar& bar, std::ostream* os) {
    *os << bar.value << '/' << bar.max << " \"" << bar.text.toStdString() << '"';
}

// A started window on a program directory of the test's own, on its rich page
// with the editor page loaded.
class Commands : public testing::Test {
protected:
    void SetUp() override { Start(); }

    // Replaces any earlier window with a fresh one, passing the optional hook that the engine
    // calls at its yield points. The window is then brought to the rich page with the editor
    // loaded. Tests call Start again to begin each case clean.
    void Start(engine::YieldHook yield = {}) {
        auto settings = dir_.Settings(1s);
        settings.yield = std::move(yield);
        window_ = std::make_unique<FrmMain>(settings);
        ASSERT_NO_FATAL_FAILURE(shelltest::StartOnRichPage(*window_));
    }

    FrmMain& W() { return *window_; }
    // The bridge is built on WebBrowser2 anew each time it is asked for.
    EditorBridge Editor() { return EditorBridge(*W().WebBrowser2); }

    QByteArray ResultBytes() {
        QFile file(ResultFilePath(dir_.Path()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Whatever a handler inside the article would have left in the top document.
    bool ArticleScriptRan() {
        // Each script in the test article would set window.top.ran, so its presence tells whether
        // any of them ran. The check is given ten seconds.
        return ScriptBridge::Run(*W().WebBrowser2, "return typeof window.top.ran !== 'undefined';",
                                 10s)
            .value.toBool();
    }

    shelltest::ProgramDir dir_;
    std::unique_ptr<FrmMain> window_;
};

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

// Nine characters are left alone and the bar untouched; ten are rewritten with 美丽 replaced by 漂亮.
// Five CR LF pairs make ten characters and are processed down to nothing. With synonyms off, only
// the blank lines are collapsed and the ends trimmed.
TEST_F(Commands, PlainPageRewritesItsTextAndLeavesTheRichPagesBarAlone) {
    const struct {
        const char* name;
        QString text;
        bool paragraphs;
        bool synonyms;
        QString expected; // unused where `changed` is false: nothing happens
        bool changed;
    } cases[] = {
        {"nine characters", "一二三四五美丽八九", false, true, "", false},
        {"ten characters", "一二三四五美丽八九十", false, true, "一二三四五漂亮八九十", true},
        {"five line breaks", kCrLf.repeated(5), true, true, "", true},
        {"only line breaks cleaned", "\r\n\r\n第一段美丽\r\n\r\n\r\n第二段。\r\n", false, false,
         "第一段美丽\r\n第二段。", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        W().Option1->setChecked(c.paragraphs);
        W().Check1->setChecked(c.synonyms);
        W().TxtContent->SetText(c.text);
        const Bar before = StateOf(*W().ProgressBar1);
        const Bar rich = StateOf(*W().ProgressBar2);

        W().CmdDo->click();

        EXPECT_EQ(W().TxtContent->Text(), c.changed ? c.expected : c.text);
        if (c.changed) {
            EXPECT_EQ(W().ProgressBar1->Text(), "伪原创处理完成！");
        } else {
            EXPECT_EQ(StateOf(*W().ProgressBar1), before);
        }
        // The rich page's bar must not move whatever the plain command did.
        EXPECT_EQ(StateOf(*W().ProgressBar2), rich);
    }
}

// Eight pieces are joined by blank lines or by full stops. The command must change their order but
// keep the same set, and leave the bar at 7 of 7.
TEST_F(Commands, PlainPageShufflesParagraphsOrSentencesAsItsOptionSays) {
    const struct {
        const char* name;
        QRadioButton* FrmMain::*option;
        QString joined, separator;
    } cases[] = {
        // Blank lines between the paragraphs disappear.
        {"paragraphs", &FrmMain::Option1, "\r\n\r\n", kCrLf},
        {"sentences", &FrmMain::Option2, "。", "。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        QStringList pieces;
        for (int i = 1; i <= 8; ++i) {
            pieces << QStringLiteral("第%1段，文字").arg(i);
        }
        (W().*c.option)->setChecked(true);
        W().Check1->setChecked(false);
        // Every sentence ends in its own full stop, the last one too.
        const QString end = c.separator == kCrLf ? QString() : c.separator;
        W().TxtContent->SetText(pieces.join(c.joined) + end);

        W().CmdDo->click();

        QStringList out = W().TxtContent->Text().split(c.separator);
        if (!end.isEmpty()) {
            EXPECT_EQ(out.takeLast(), QString());
        }
        EXPECT_NE(out, pieces);
        QStringList sorted = out;
        sorted.sort();
        EXPECT_EQ(sorted, pieces);
        EXPECT_EQ(W().ProgressBar1->Max(), 7);
        EXPECT_EQ(W().ProgressBar1->Value(), 7);
    }
}

// The result has 美丽 replaced and the blank line collapsed, and it is one undo step: Ctrl+Z
// restores the article exactly.
TEST_F(Commands, UndoBringsThePlainArticleBack) {
    const QString article = QStringLiteral("第一段美丽的文字\r\n\r\n第二段");
    W().TxtContent->SetText(article);
    W().CmdDo->click();
    ASSERT_EQ(W().TxtContent->Text(), "第一段漂亮的文字\r\n第二段");

    QTest::keyClick(W().TxtContent, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(W().TxtContent->Text(), article);
}

// Length is counted on the editor's HTML source. <p>美丽</p> is 3+2+4 = 9 characters and is left
// alone, <p>美丽的</p> is ten, and <p><br></p> is eleven.
TEST_F(Commands, RichPageRewritesTheEditorsSourceMarkupIncluded) {
    const struct {
        const char* name;
        QString html;
        bool synonyms;
        QString expected;
        bool changed;
    } cases[] = {
        // Nine and ten characters of source, markup included.
        {"nine characters", "<p>美丽</p>", true, "", false},
        {"ten characters", "<p>美丽的</p>", true, "<p>漂亮的</p>", true},
        // An empty paragraph counts by its markup.
        {"markup only", "<p><br></p>", true, "<p><br></p>", true},
        {"no synonyms", "<p>美丽的花园</p>", false, "<p>美丽的花园</p>", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        W().Check3->setChecked(c.synonyms);
        Editor().SetEditorHtml(c.html);
        const Bar before = StateOf(*W().ProgressBar2);
        const Bar plain = StateOf(*W().ProgressBar1);
        ScopedMessageBoxRecorder boxes;

        W().CmdWyc->click();

        EXPECT_EQ(Editor().GetEditorHtml(), c.changed ? c.expected : c.html);
        if (c.changed) {
            EXPECT_EQ(W().ProgressBar2->Text(), "伪原创处理完成完成！");
        } else {
            EXPECT_EQ(StateOf(*W().ProgressBar2), before);
        }
        EXPECT_EQ(StateOf(*W().ProgressBar1), plain);
        EXPECT_TRUE(boxes.Calls().isEmpty());
    }
}

// Eight paragraphs, a heading and a list make ten top-level blocks. The output has one block per
// CR LF-separated line, each block kept whole with only the order changed.
TEST_F(Commands, RichPageParagraphShuffleReordersTheArticlesBlocks) {
    QStringList blocks;
    for (int i = 1; i <= 8; ++i) {
        blocks << QStringLiteral("<p>第%1段</p>").arg(i);
    }
    blocks << QStringLiteral("<h2>小标题</h2>")
           << QStringLiteral("<ul><li>甲</li><li>乙</li></ul>");
    W().Option3->setChecked(true);
    W().Check3->setChecked(false);
    Editor().SetEditorHtml(blocks.join(QString()));

    W().CmdWyc->click();

    const QStringList out = Editor().GetEditorHtml().split(kCrLf);
    EXPECT_NE(out, blocks);
    QStringList sorted = out, expected = blocks;
    sorted.sort();
    expected.sort();
    EXPECT_EQ(sorted, expected);
}

// A command started at a yield point runs to its end inside the interrupted
// one, which then writes its own result over the page it came from.
TEST_F(Commands, ACommandClickedAtAYieldPointRunsInsideTheInterruptedOne) {
    const QString first = QStringLiteral("第一篇美丽的文章，够长了");
    const QString second = QStringLiteral("第二篇美丽的文章，也够长");
    const QString firstDone = QStringLiteral("第一篇漂亮的文章，够长了");
    const QByteArray secondDone = QStringLiteral("第二篇漂亮的文章，也够长").toUtf8();
    const QString plainDone = QStringLiteral("伪原创处理完成！");
    const QString richDone = QStringLiteral("伪原创处理完成完成！");
    const QString waiting = QStringLiteral("等待中...");
    enum Page { Plain, Rich };
    // These values index the button list built below, so the enum order must stay Do, Wyc, Ft,
    // Save.
    enum Command { Do, Wyc, Ft, Save };
    const struct {
        const char* name;
        Page outer;
        Command inner;
        QByteArray innerResult;
        // Yield points of both commands are counted together: 4 when the inner command is a
        // rewrite, and 2 for convert or save.
        int yields;
        QString bar1, bar2;
    } cases[] = {
        {"plain in plain", Plain, Do, secondDone, 4, plainDone, waiting},
        {"rich in rich", Rich, Wyc, secondDone, 4, waiting, richDone},
        {"rich in plain", Plain, Wyc, secondDone, 4, plainDone, richDone},
        {"plain in rich", Rich, Do, secondDone, 4, plainDone, richDone},
        {"convert in rich", Rich, Ft, QStringLiteral("第二篇美麗的文章，也夠長").toUtf8(), 2,
         waiting, richDone},
        {"save in rich", Rich, Save, ResultFileBytes(second).c_str(), 2, waiting, richDone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto text = [&](Page page) {
            return page == Plain ? W().TxtContent->Text() : Editor().GetEditorHtml();
        };
        auto setText = [&](Page page, const QString& t) {
            if (page == Plain) {
                W().TxtContent->SetText(t);
            } else {
                Editor().SetEditorHtml(t);
            }
        };
        // The hook captures outer and inner by reference before they are assigned. They are set
        // after Start and before the click, which is the first time the hook runs.
        QPushButton* outer = nullptr;
        QPushButton* inner = nullptr;
        const Page innerPage = c.inner == Do ? Plain : Rich;
        int yields = 0;
        QByteArray innerResult;
        ScopedMessageBoxRecorder boxes;
        // Only at the first yield does the hook switch page, set the second article and click the
        // inner button. The inner command runs to its end there, and its result is taken before
        // the outer command resumes. Every yield processes pending events.
        Start([&] {
            if (++yields == 1) {
                // The user goes to the other article, edits it and clicks at the first
                // yield point.
                if (innerPage == Plain) {
                    W().lumobutton2_Click();
                } else {
                    W().lumobutton1_Click();
                }
                setText(innerPage, second);
                QTest::mouseClick(inner, Qt::LeftButton);
                innerResult = c.inner == Save ? ResultBytes() : text(innerPage).toUtf8();
            }
            ProcessPendingEvents();
        });
        outer = c.outer == Plain ? W().CmdDo : W().CmdWyc;
        inner = QList<QPushButton*>{W().CmdDo, W().CmdWyc, W().CmdFt, W().CmdSave}[c.inner];
        // The window starts on the rich page, so a plain outer command first needs the plain page
        // shown.
        if (c.outer == Plain) {
            W().lumobutton2_Click();
        }
        setText(c.outer, first);

        outer->click();

        EXPECT_EQ(innerResult, c.innerResult);
        // The outer command still writes its own result to the page it started from, even when the
        // inner one changed that same page.
        EXPECT_EQ(text(c.outer), firstDone);
        EXPECT_EQ(yields, c.yields);
        EXPECT_EQ(W().ProgressBar1->Text(), c.bar1);
        EXPECT_EQ(W().ProgressBar2->Text(), c.bar2);
        // Only the save shows a box, its success message.
        EXPECT_EQ(boxes.Calls().size(), c.inner == Save ? 1 : 0);
    }
}

// 头发 becomes 頭髮 in the text and the title attribute, while the class keeps 头发. The link text 没有
// becomes 沒有 but the href keeps its characters. Blocks come back separated by CR LF, and a second
// convert finds nothing left to change.
TEST_F(Commands, ConvertTurnsTheArticleTraditionalOnceAndForAll) {
    // What a reader sees is converted; what the page or a link refers to is not.
    Editor().SetEditorHtml("<p class=\"头发\" title=\"头发\">头发的发展</p>"
                           "<p><a href=\"http://例子.中国/头发\">没有</a></p>");
    const Bar before = StateOf(*W().ProgressBar2);
    const Bar plain = StateOf(*W().ProgressBar1);

    W().CmdFt->click();
    const QString once = Editor().GetEditorHtml();
    W().CmdFt->click();

    EXPECT_EQ(once, "<p class=\"头发\" title=\"頭髮\">頭髮的發展</p>\r\n"
                    "<p><a href=\"http://例子.中国/头发\">沒有</a></p>");
    EXPECT_EQ(Editor().GetEditorHtml(), once);
    EXPECT_EQ(StateOf(*W().ProgressBar2), (Bar{before.value, before.max, "转换成繁体成功！"}));
    EXPECT_EQ(StateOf(*W().ProgressBar1), plain);
}

// Each standard is chosen through an action named convert/standard=<value> and tried on the same
// sentence. twp also swaps vocabulary (軟體, 資訊), and hk writes 台 where the others write 臺. The last
// choice, hk, is what the next window reads back.
TEST_F(Commands, ConvertWritesTheStandardChosenInTheOptionsAndRemembersIt) {
    EXPECT_EQ(W().OptionChoice("convert/standard"), "t"); // 通用繁体 by default
    const struct {
        const char* value;
        QString html;
    } cases[] = {
        {"t", "<p>軟件和信息，頭髮在臺灣</p>"},
        {"tw", "<p>軟件和信息，頭髮在臺灣</p>"},
        {"twp", "<p>軟體和資訊，頭髮在臺灣</p>"},
        {"hk", "<p>軟件和信息，頭髮在台灣</p>"},
    };
    for (const auto& c : cases) {
        QAction* choice = W().findChild<QAction*>(QStringLiteral("convert/standard=") + c.value);
        ASSERT_NE(choice, nullptr) << c.value;
        choice->trigger();
        Editor().SetEditorHtml("<p>软件和信息，头发在台湾</p>");
        W().CmdFt->click();
        EXPECT_EQ(Editor().GetEditorHtml(), c.html) << c.value;
    }
    // The next start converts as chosen last.
    window_.reset();
    Start();
    EXPECT_EQ(W().OptionChoice("convert/standard"), "hk");
}

TEST_F(Commands, ConvertingAnEmptyEditorStillReportsSuccess) {
    W().CmdFt->click();
    EXPECT_EQ(Editor().GetEditorHtml(), "");
    EXPECT_EQ(W().ProgressBar2->Text(), "转换成繁体成功！");
}

// Each editor content is saved to the result file, whose expected bytes always end in CR LF, even
// for an empty editor. Every save reports success in one information box.
TEST_F(Commands, SaveWritesCodePage936WithGb18030ForTheRestThenCrLf) {
    const struct {
        const char* name;
        QString html;
        QByteArray bytes;
    } cases[] = {
        {"empty editor", "", "\r\n"},
        {"Traditional character", "<p>發</p>", "<p>\xb0\x6c</p>\r\n"},
        {"euro sign", "<p>€</p>", "<p>\x80</p>\r\n"},
        {"emoji", "<p>😀</p>", "<p>\x94\x39\xfc\x36</p>\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Editor().SetEditorHtml(c.html);
        ScopedMessageBoxRecorder boxes;

        W().CmdSave->click();

        EXPECT_EQ(ResultBytes(), c.bytes);
        ASSERT_EQ(boxes.Calls().size(), 1);
        EXPECT_EQ(boxes.Calls()[0].text, "已成功将文件保存到当前目录下");
        EXPECT_EQ(boxes.Calls()[0].title, "成功提示");
        EXPECT_EQ(boxes.Calls()[0].icon, QMessageBox::Information);
    }
}

// The second, shorter save leaves none of the first save's longer tail. No other file remains
// beside the result, not even a hidden one.
TEST_F(Commands, SavingTwiceKeepsOnlyTheSecondContent) {
    ScopedMessageBoxRecorder boxes;
    Editor().SetEditorHtml("<p>第一次保存的较长的内容</p>");
    W().CmdSave->click();
    Editor().SetEditorHtml("<p>二</p>");
    W().CmdSave->click();
    EXPECT_EQ(ResultBytes(), "<p>\xb6\xfe</p>\r\n");
    EXPECT_EQ(QDir(dir_.Path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"已处理文本.txt"});
}

namespace {

// Fails one kind of call with an error root would meet too (or not meet at all).
class FailingOps : public platform::FileOps {
public:
    // Fails only the chosen kind of call, with the given errno. On OnWrite the first write lets
    // one byte through and every later write fails, so a partly written file is produced.
    enum Call { OnOpen, OnWrite, OnRename };
    FailingOps(Call call, int error) : call_(call), error_(error) {}
    int Open(const char* path, int flags, mode_t mode) override {
        return call_ == OnOpen ? Fail() : FileOps::Open(path, flags, mode);
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
        // Part of the bytes may land before the disk fills up.
        if (call_ == OnWrite) {
            return written_++ == 0 ? FileOps::Write(fd, data, size > 1 ? 1 : size) : Fail();
        }
        return FileOps::Write(fd, data, size);
    }
    int Rename(const char* from, const char* to) override {
        return call_ == OnRename ? Fail() : FileOps::Rename(from, to);
    }

private:
    int Fail() {
        errno = error_;
        return -1;
    }
    Call call_;
    int error_;
    int written_ = 0;
};

} // namespace

// Each case fails a different step of the save: the open, the write after one byte, or the rename
// into place. The old result file must stay byte for byte and no other file may appear. The
// warning box must carry strerror's text and the file's name.
TEST_F(Commands, AFailedSaveShowsWhyAndLeavesThePreviousFileWhole) {
    const struct {
        const char* name;
        FailingOps::Call call;
        int error;
    } cases[] = {
        {"unwritable folder", FailingOps::OnOpen, EACCES},
        {"full disk", FailingOps::OnWrite, ENOSPC},
        {"read-only file system", FailingOps::OnRename, EROFS},
    };
    const QByteArray previous = "<p>\xc9\xcf\xb4\xce</p>\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir_.Write(QStringLiteral("已处理文本.txt"), previous);
        Editor().SetEditorHtml("<p>新的内容，比原来的长得多</p>");
        FailingOps ops(c.call, c.error);
        ScopedResultFileOps seam(ops);
        ScopedMessageBoxRecorder boxes;

        W().CmdSave->click();

        EXPECT_EQ(ResultBytes(), previous);
        EXPECT_EQ(QDir(dir_.Path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"已处理文本.txt"});
        ASSERT_EQ(boxes.Calls().size(), 1);
        EXPECT_NE(boxes.Calls()[0].title, "成功提示");
        EXPECT_EQ(boxes.Calls()[0].icon, QMessageBox::Warning);
        EXPECT_TRUE(boxes.Calls()[0].text.contains(QString::fromUtf8(std::strerror(c.error))))
            << boxes.Calls()[0].text.toStdString();
        EXPECT_TRUE(boxes.Calls()[0].text.contains("已处理文本.txt"));
    }
}

// No seam: the result file's name is taken by a folder, which no one can
// rename a file over.
TEST_F(Commands, SavingOverAFolderFailsWithABox) {
    // A directory takes the result file's name. The save must warn, leave the directory in place
    // and create no file beside it.
    ASSERT_TRUE(QDir(dir_.Path()).mkdir(QStringLiteral("已处理文本.txt")));
    ScopedMessageBoxRecorder boxes;
    W().CmdSave->click();
    ASSERT_EQ(boxes.Calls().size(), 1);
    EXPECT_EQ(boxes.Calls()[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(QFileInfo(ResultFilePath(dir_.Path())).isDir());
    EXPECT_TRUE(QDir(dir_.Path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Every editor command on a page it cannot reach: a box that names the
// problem, nothing changed, and the window goes on.
TEST_F(Commands, AnUnreachableEditorShowsWhyAndChangesNothing) {
    // noframe.html loads but has no edit frame, while missing.html does not exist. Each of the
    // three editor commands must warn with a word naming the problem, and leave the bar and the
    // result file as they were.
    dir_.Write(QStringLiteral("edit/noframe.html"), "<html><body><p>没有编辑框</p></body></html>");
    dir_.Write(QStringLiteral("已处理文本.txt"), "old\r\n");
    const struct {
        const char* name;
        QString page;
        QString named; // a word of the box's text
    } pages[] = {
        {"missing page", "edit/missing.html", "没有载入"},
        {"page without a frame", "edit/noframe.html", "没有编辑框"},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.name);
        W().WebBrowser2->Navigate(dir_.Path() + QLatin1Char('/') + p.page);
        // Waits for either end state, loaded or failed, since the missing page may not reach
        // Loaded.
        ASSERT_TRUE(WaitUntil([&] {
            const auto state = W().WebBrowser2->GetLoadState();
            return state == BrowserPane::LoadState::Loaded ||
                   state == BrowserPane::LoadState::Failed;
        }));
        for (QPushButton* button : {W().CmdWyc, W().CmdFt, W().CmdSave}) {
            SCOPED_TRACE(button->objectName().toStdString());
            const Bar before = StateOf(*W().ProgressBar2);
            ScopedMessageBoxRecorder boxes;
            button->click();
            ASSERT_EQ(boxes.Calls().size(), 1);
            EXPECT_EQ(boxes.Calls()[0].icon, QMessageBox::Warning);
            EXPECT_TRUE(boxes.Calls()[0].text.contains(p.named))
                << boxes.Calls()[0].text.toStdString();
            EXPECT_EQ(StateOf(*W().ProgressBar2), before);
            EXPECT_EQ(ResultBytes(), "old\r\n");
        }
    }
    // The program goes on: the plain page still works.
    W().TxtContent->SetText(QStringLiteral("一篇美丽的文章，十个字以上"));
    W().CmdDo->click();
    EXPECT_EQ(W().TxtContent->Text(), "一篇漂亮的文章，十个字以上");
}

// The article has an onerror image, a script element and an onclick handler, each setting
// window.top.ran. After a rewrite with paragraph shuffle, a convert and a 300 ms wait, none of
// them may have run, yet onerror must still be in the source.
TEST_F(Commands, ScriptsInTheArticleNeverRunWhenCommandsRewriteIt) {
    Editor().SetEditorHtml("<p>美丽的图片</p><img src=x onerror=\"window.top.ran=1\">"
                           "<script>window.top.ran=2</script>"
                           "<p onclick=\"window.top.ran=3\">点我</p>");
    W().Option3->setChecked(true);
    W().CmdWyc->click();
    W().CmdFt->click();
    QTest::qWait(300);
    EXPECT_FALSE(ArticleScriptRan());
    EXPECT_TRUE(Editor().GetEditorHtml().contains("onerror"));
}
