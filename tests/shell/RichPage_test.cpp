// The rich page in a started window with the real editor page: its commands undo as
// one step each, its review shows the figures of the text and marks only the view, and
// the 编辑 and 文件 menus act on it.

#include "ShellFixtures.h"

#include "engine/HtmlArticle.h"
#include "shell/ArticleFile.h"
#include "shell/EditorBridge.h"
#include "shell/FrmMain.h"
#include "shell/ResultFile.h"
#include "shell/RewriteStatus.h"
#include "tests/support/WaitUntil.h"
#include "toolkit/BrowserPane.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ScriptBridge.h"
#include "widgets/ProgressBar/ProgressBar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace rewrix;
using namespace std::chrono_literals;

namespace {

using rewrix::test::WaitUntil;

// Each test gets its own program directory and a window started on the rich page, with Check3
// checked before the test body runs.
class RichPage : public testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<FrmMain>(dir_.Settings(1s));
        // ASSERT_NO_FATAL_FAILURE stops SetUp when an assertion inside StartOnRichPage fails, for
        // example when the editor page never reaches Loaded.
        ASSERT_NO_FATAL_FAILURE(shelltest::StartOnRichPage(*window_));
        W().Check3->setChecked(true);
    }

    FrmMain& W() { return *window_; }
    // Html and SetHtml build a fresh EditorBridge over WebBrowser2 on each call, so they always
    // read and write the article the editor holds at that moment.
    QString Html() { return EditorBridge(*W().WebBrowser2).GetEditorHtml(); }
    void SetHtml(const QString& html) { EditorBridge(*W().WebBrowser2).SetEditorHtml(html); }
    QAction* Action(const char* name) {
        auto* action = W().findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    // The boxes the editor draws over the article for 显示改动.
    int MarkBoxes() {
        // Counts the div elements in the last element of the frame's root, or returns 0 when that
        // last element is the body, meaning no layer has been added after it. The script is given
        // 10 s to answer.
        return ScriptBridge::Run(
                   *W().WebBrowser2,
                   "var doc = window.frames[0].document;"
                   "var layer = doc.documentElement.lastElementChild;"
                   "return layer === doc.body ? 0 : layer.querySelectorAll('div').length;",
                   10s)
            .value.toInt();
    }
    // The file closes when `file` leaves scope, before the caller uses the path. It lies inside
    // the fixture's directory, so it goes away with that directory.
    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.Path() + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    shelltest::ProgramDir dir_; // its dictionary: 美丽|漂亮
    // Declared after dir_, so the window is destroyed before the directory it was started on.
    std::unique_ptr<FrmMain> window_;
};

} // namespace

TEST_F(RichPage, ARewriteAndAConversionAreEachOneUndoStep) {
    // Only text changes: the class attribute and the comment keep 美丽, and &amp; stays encoded.
    SetHtml("<h2 class=\"美丽\">美丽的标题</h2><p>头发<b>美丽</b>&amp;美丽。<!--美丽--></p>");
    const QString original = Html();

    W().CmdWyc->click();
    const QString rewritten = Html();
    // The editor's output puts CR LF between the block elements.
    EXPECT_EQ(rewritten, "<h2 class=\"美丽\">漂亮的标题</h2>\r\n"
                         "<p>头发<b>漂亮</b>&amp;漂亮。<!--美丽--></p>");
    W().CmdFt->click();
    const QString converted = Html();
    EXPECT_TRUE(converted.contains("頭髮")) << converted.toStdString();

    // Two undos walk back the conversion, then the rewrite; two redos replay them in order. This
    // shows that each command is exactly one step.
    Action("actionUndo")->trigger();
    EXPECT_EQ(Html(), rewritten);
    Action("actionUndo")->trigger();
    EXPECT_EQ(Html(), original);
    Action("actionRedo")->trigger();
    EXPECT_EQ(Html(), rewritten);
    Action("actionRedo")->trigger();
    EXPECT_EQ(Html(), converted);

    // Ctrl+Z typed in the editor does the same.
    W().WebBrowser2->setFocus();
    // The key goes to the focus proxy, the widget that takes the browser pane's input. The article
    // changes later, hence the WaitUntil.
    QTest::keyClick(W().WebBrowser2->focusProxy(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(WaitUntil([&] { return Html() == rewritten; }, 5000)) << Html().toStdString();
}

// The figures compare the article's text, not its markup: words in attributes and
// comments are no part of them.
TEST_F(RichPage, TheStatusBarShowsTheFiguresOfTheText) {
    SetHtml("<p class=\"美丽\">美丽的花&amp;美丽</p><p>这是一段很长的文字。<!--美丽--></p>");
    const QString before = Html();
    W().CmdWyc->click();
    const QString after = Html();
    ASSERT_NE(after, before);

    // The expected figures are worked out from the text content of both versions, with 2
    // replacements, as the 替换 2 处 check below also requires.
    const std::u16string a = engine::HtmlArticle(before.toStdU16String()).TextContent();
    const std::u16string b = engine::HtmlArticle(after.toStdU16String()).TextContent();
    // &amp; becomes &, and the 美丽 in the attribute and in the comment are absent.
    EXPECT_EQ(a, u"美丽的花&美丽这是一段很长的文字。");
    QString expected = RewriteStatusLine(MeasureForWindow(a, b, 2, 4), 0);
    // The elapsed time differs from run to run, so "0 ms" is cut off and only the part before the
    // time is compared.
    expected.chop(QStringLiteral("0 ms").size());
    EXPECT_TRUE(W().StatusLine().startsWith(expected)) << W().StatusLine().toStdString() << "\n"
                                                       << expected.toStdString();
    EXPECT_TRUE(W().StatusLine().contains("替换 2 处")) << W().StatusLine().toStdString();
    EXPECT_EQ(W().ProgressBar2->Text(), "伪原创处理完成完成！");
}

TEST_F(RichPage, ShownChangesLiveOnlyInTheEditorsView) {
    QAction* show = Action("review/showChanges");
    // Turned on before the rewrite, so each of the four replacements is drawn as its own box.
    show->setChecked(true);
    SetHtml("<p>美丽的花，很美丽。</p><p>&amp;美丽<b>美丽</b></p>");
    const QString original = Html();
    W().CmdWyc->click();
    const QString rewritten = "<p>漂亮的花，很漂亮。</p>\r\n<p>&amp;漂亮<b>漂亮</b></p>";
    EXPECT_EQ(Html(), rewritten);
    EXPECT_EQ(MarkBoxes(), 4);

    // Saving writes the article without a mark.
    {
        ScopedMessageBoxRecorder boxes;
        W().CmdSave->click();
    }
    // Saving is a command, and a command ends the review, so the boxes are gone before the file is
    // read.
    EXPECT_EQ(MarkBoxes(), 0); // a command ends the review
    QFile saved(ResultFilePath(W().ResultFolder()));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // Neither the boxes' div elements nor their style reach the saved file.
    EXPECT_FALSE(bytes.contains("<div")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("style")) << bytes.toStdString();

    // Undo with marks shown brings the article back, marks gone.
    Action("actionUndo")->trigger();
    EXPECT_EQ(Html(), original);
    W().CmdWyc->click();
    EXPECT_EQ(MarkBoxes(), 4);
    // Undo both restores the original text and removes the boxes that the second rewrite drew.
    Action("actionUndo")->trigger();
    EXPECT_EQ(Html(), original);
    EXPECT_EQ(MarkBoxes(), 0);

    // With the option off, the same rewrite gives the same text but draws no boxes.
    show->setChecked(false);
    W().CmdWyc->click();
    EXPECT_EQ(MarkBoxes(), 0);
    EXPECT_EQ(Html(), rewritten);
}

TEST_F(RichPage, EditAndFileMenusActOnTheEditor) {
    SetHtml("");
    // The clipboard takes ownership of the QMimeData given to setMimeData, so it is not deleted
    // here.
    auto* data = new QMimeData;
    data->setHtml("<p>粘贴的<b>文字</b><img src=\"data:image/gif;base64,R0lGODlhAQABAAAAACw=\">"
                  "<script>top.ran = 1</script></p>");
    data->setText("粘贴的文字");
    QApplication::clipboard()->setMimeData(data);
    // The pasted HTML loses its script, counted as one removed element, while the image and the
    // bold text stay.
    Action("actionPaste")->trigger();
    const QString pasted = Html();
    EXPECT_EQ(pasted,
              "<p>粘贴的<b>文字</b><img src=\"data:image/gif;base64,R0lGODlhAQABAAAAACw=\"></p>");
    EXPECT_EQ(W().StatusLine(), "已粘贴；已移除 1 个不支持的元素（脚本、表单等）");

    // aboutToShow is emitted by hand, as opening the menu would do, before the enabled states are
    // read.
    emit W().menuEdit->aboutToShow();
    EXPECT_TRUE(Action("actionUndo")->isEnabled());
    EXPECT_TRUE(Action("actionSelectAll")->isEnabled());
    EXPECT_TRUE(Action("actionClearArticle")->isEnabled());
    emit W().menuEdit->aboutToHide();

    Action("actionSelectAll")->trigger();
    // After everything is cleared, there is nothing to select or clear, but the clearing itself
    // can be undone and there is nothing to redo.
    Action("actionClearArticle")->trigger();
    EXPECT_EQ(Html(), "");
    emit W().menuEdit->aboutToShow();
    EXPECT_FALSE(Action("actionClearArticle")->isEnabled());
    EXPECT_FALSE(Action("actionSelectAll")->isEnabled());
    EXPECT_TRUE(Action("actionUndo")->isEnabled());
    EXPECT_TRUE(Action("actionRedo")->isEnabled() == false);
    emit W().menuEdit->aboutToHide();
    Action("actionUndo")->trigger();
    EXPECT_EQ(Html(), pasted);
    Action("actionRedo")->trigger();
    EXPECT_EQ(Html(), "");

    const QString page = WriteFile(
        "page.html", "<html><head><script>top.ran = 2</script></head><body><h1>标题</h1>"
                     "<table><tr><td>格</td><td onclick=\"top.ran = 3\">值</td></tr></table>"
                     "</body></html>");
    // Only the body is kept: the head script and the onclick handler are the two removed elements,
    // and the table gains a tbody.
    ASSERT_TRUE(W().OpenArticle(page, ArticleEncoding::Detect));
    EXPECT_EQ(Html(),
              "<h1>标题</h1>\r\n<table><tbody><tr><td>格</td><td>值</td></tr></tbody></table>");
    EXPECT_TRUE(W().StatusLine().contains("已移除 2 个不支持的元素（脚本、表单等）"))
        << W().StatusLine().toStdString();
    const QString text = WriteFile("text.txt", "第一行 <b>\n\n第二行\n");
    ASSERT_TRUE(W().OpenArticle(text, ArticleEncoding::Detect));
    // A text file becomes one paragraph per non-empty line, with its markup characters escaped.
    EXPECT_EQ(Html(), "<p>第一行 &lt;b&gt;</p>\r\n<p>第二行</p>");
    // Opening a file is itself an undoable step, and undo brings back the article that was open
    // before.
    Action("actionUndo")->trigger();
    EXPECT_EQ(Html(),
              "<h1>标题</h1>\r\n<table><tbody><tr><td>格</td><td>值</td></tr></tbody></table>");
    // None of the three scripts that set top.ran ran: not the pasted one, not the head script, not
    // the onclick handler.
    EXPECT_FALSE(ScriptBridge::Run(*W().WebBrowser2, "return typeof top.ran !== 'undefined';", 10s)
                     .value.toBool());
}
