// The editor page's own behaviour in the real browser engine: what a paste or an opened
// file lets in, clearing, one undo history for the user's edits and the program's
// writes, and the marks of a rewrite, which live only in the view.

#include "PaneWaiting.h"
#include "shell/EditorBridge.h"
#include "shell/EditorCommands.h"
#include "toolkit/BrowserPane.h"
#include "toolkit/ScriptBridge.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QVariantMap>
#include <gtest/gtest.h>

using namespace rewrix;
using namespace rewrix::testing;
using namespace std::chrono_literals;

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

const QString kEditorPage = QStringLiteral(REWRIX_SOURCE_DIR "/program/edit/index.html");
const QString kPng = QStringLiteral(
    "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDw"
    "AEhQGAhKmMIQAAAABJRU5ErkJggg==");

QString JsString(const QString& text) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)) +
           QStringLiteral("[0]");
}

// Counts the connections that reach a local server while a test runs.
class Listener {
public:
    Listener() {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++connections;
                socket->deleteLater();
            }
        });
    }
    QString At() const { return QString("http://127.0.0.1:%1").arg(server_.serverPort()); }
    int connections = 0;

private:
    QTcpServer server_;
};

class Page : public ::testing::Test {
protected:
    void SetUp() override {
        pane_.resize(640, 420);
        pane_.SetLocalOnly(true);
        ASSERT_TRUE(LoadAndWait(pane_, kEditorPage));
    }

    QVariant Call(const QString& function, const QVariantList& arguments = {},
                  std::chrono::milliseconds limit = 30s) {
        return CallEditor(pane_, function, arguments, limit);
    }
    QVariant InArticle(const QString& statements) {
        return ScriptBridge::Run(
                   pane_,
                   "var doc = window.frames[0].document; var body = doc.body;\n" + statements, 30s)
            .value;
    }
    QString Html() { return bridge_.GetEditorHtml(); }
    // As a paste from the clipboard reaches the article.
    void PasteEvent(const QString& type, const QString& data) {
        InArticle(QString("body.focus(); var dt = new DataTransfer(); dt.setData(%1, %2);"
                          "body.dispatchEvent(new ClipboardEvent('paste', {clipboardData: dt,"
                          " bubbles: true, cancelable: true})); return 0;")
                      .arg(JsString(type), JsString(data)));
    }
    QString Notice() {
        return Eval(pane_, "document.getElementById('notice').hidden ? '' :"
                           " document.getElementById('notice').textContent")
            .toString();
    }
    void CaretAtEndOf(int child) {
        InArticle(QString("window.frames[0].focus(); body.focus(); var r = doc.createRange();"
                          "r.selectNodeContents(body.children[%1]); r.collapse(false);"
                          "doc.getSelection().removeAllRanges(); doc.getSelection().addRange(r);"
                          "return 0;")
                      .arg(child));
    }
    void ShowAndFocus() {
        pane_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane_));
        InArticle("window.frames[0].focus(); body.focus(); return 0;");
    }
    QWidget* Keys() { return pane_.focusProxy(); }
    bool Becomes(const QString& html) {
        return WaitUntil([&] { return Html() == html; }, 5000);
    }
    bool ArticleScriptRan() {
        return Eval(pane_, "typeof window.top.ran !== 'undefined'").toBool();
    }
    int MarkBoxes() {
        return InArticle("var layer = doc.documentElement.lastElementChild;"
                         "return layer === body ? 0 : layer.querySelectorAll('div').length;")
            .toInt();
    }

    BrowserPane pane_;
    EditorBridge bridge_{pane_};
};

} // namespace

// Images (a data: one shown, a remote one a box that loads nothing), a 3 x 2 table,
// links of the kept kinds; the script, the form and the handler are counted and told.
TEST_F(Page, PasteKeepsImagesTablesAndLinksAndTellsWhatItRemoved) {
    pane_.show();
    Listener listener;
    const QString remote = listener.At() + "/remote.png";
    const QString pasted =
        "<p>图一<img src=\"" + kPng + "\" alt=\"小图\">图二<img src=\"" + remote +
        "\" alt=\"远程图片\" width=\"120\"></p>"
        "<table><caption>成绩</caption><thead><tr><th>姓名</th><th>分数</th></tr></thead>"
        "<tbody><tr><td>甲</td><td colspan=\"1\">90</td></tr><tr><td rowspan=\"1\">乙</td>"
        "<td>85</td></tr></tbody></table>"
        "<p>见<a href=\"https://example.invalid/a\">链接</a>和"
        "<a href=\"mailto:someone@example.invalid\">邮件</a></p>"
        "<script>top.ran = 'script'</script><form action=\"" +
        listener.At() + "/form\"><p>表单里的字</p></form><p onclick=\"top.ran = 'click'\">点我</p>";
    const char* kept[] = {"<img src=\"data:image/png;base64,",
                          "\" alt=\"小图\">",
                          "alt=\"远程图片\" width=\"120\">",
                          "<caption>成绩</caption>",
                          "<th>姓名</th><th>分数</th>",
                          "<td colspan=\"1\">90</td>",
                          "<td rowspan=\"1\">乙</td>",
                          "<a href=\"https://example.invalid/a\">链接</a>",
                          "<a href=\"mailto:someone@example.invalid\">邮件</a>",
                          "表单里的字",
                          "点我"};
    const char* gone[] = {"<script", "top.ran", "<form", "action=", "onclick"};

    for (const bool intoEmpty : {true, false}) {
        SCOPED_TRACE(intoEmpty ? "into an empty article" : "into the middle of an article");
        Eval(pane_, "(function(){ document.getElementById('notice').hidden = true; return 0; })()");
        if (intoEmpty) {
            bridge_.SetEditorHtml("");
            PasteEvent("text/html", pasted);
        } else {
            bridge_.SetEditorHtml("<p>前文</p><p>后文</p>");
            CaretAtEndOf(0);
            EXPECT_EQ(Call("pasteHtml", {pasted}).toInt(), 3);
        }
        const QString html = Html();
        for (const char* k : kept) {
            EXPECT_TRUE(html.contains(QString::fromUtf8(k))) << k << "\n" << html.toStdString();
        }
        EXPECT_TRUE(html.contains("<img src=\"" + remote + "\"")) << html.toStdString();
        for (const char* g : gone) {
            EXPECT_FALSE(html.contains(QString::fromUtf8(g))) << g << "\n" << html.toStdString();
        }
        EXPECT_EQ(html.count("<tr>"), 3) << html.toStdString();
        EXPECT_EQ(html.count("<td") + html.count("<th>"), 6) << html.toStdString();
        if (!intoEmpty) {
            EXPECT_TRUE(html.startsWith("<p>前文")) << html.toStdString();
            EXPECT_TRUE(html.endsWith("<p>后文</p>")) << html.toStdString();
        }
        EXPECT_EQ(Notice(), "已移除 3 个不支持的元素（脚本、表单等）");

        // The data: image is shown; the remote one is a box with room for its alt text.
        ASSERT_TRUE(WaitUntil([&] {
            return InArticle("return doc.images[0].complete && doc.images[0].naturalWidth;")
                       .toInt() == 1;
        }));
        EXPECT_EQ(InArticle("return doc.images[1].naturalWidth;").toInt(), 0);
        EXPECT_GE(InArticle("return doc.images[1].getBoundingClientRect().width;").toDouble(),
                  96.0);
        // A link is not followed inside the editor.
        InArticle("doc.querySelector('a').click(); return 0;");
    }
    Pause(800);
    EXPECT_EQ(listener.connections, 0);
    EXPECT_FALSE(ArticleScriptRan());
    EXPECT_TRUE(Html().contains("<p>后文</p>"));
}

// Everything an attacker would put into an article, pasted and opened as a file: nothing
// runs, nothing loads, the frame stays where it is, and the user is told.
TEST_F(Page, HostileHtmlNeverRunsNorLoadsAndIsCounted) {
    pane_.show();
    Listener listener;
    const QString at = listener.At();
    const QString hostile =
        QString("<base href=\"%1/\"><meta http-equiv=refresh content=\"0;url=%1/r\">"
                "<p>正文<a href=\"javascript:top.ran='href'\">坏链接</a>"
                "<a href=\" JaVaScRiPt:top.ran='href2'\">坏</a>"
                "<img src=\"javascript:top.ran='src'\" onerror=\"top.ran='onerror'\"></p>"
                "<iframe src=\"%1/frame\" srcdoc=\"<script>top.ran='srcdoc'</script>\"></iframe>"
                "<form action=\"%1/form\"><input name=q value=1><button>发送</button></form>"
                "<p style=\"background:url(%1/css.png)\">样式</p><style>p{background:url(%1/s.png)}"
                "</style><link rel=stylesheet href=\"%1/l.css\">"
                "<svg onload=\"top.ran='svg'\"><image href=\"%1/svg.png\"></image></svg>"
                "<math><mi xlink:href=\"javascript:top.ran='math'\">x</mi></math>"
                "<object data=\"%1/o.swf\"></object><embed src=\"%1/e.swf\">"
                "<video src=\"%1/v.mp4\" autoplay></video><div onmouseover=\"top.ran='div'\">"
                "<p>留下的字</p></div>")
            .arg(at);
    const QString frameAddress = Eval(pane_, "frames[0].location.href").toString();
    for (const bool asFile : {false, true}) {
        SCOPED_TRACE(asFile ? "opened" : "pasted");
        Eval(pane_, "(function(){ document.getElementById('notice').hidden = true; return 0; })()");
        int removed = 0;
        if (asFile) {
            removed = Call("importHtml", {hostile}).toInt();
        } else {
            bridge_.SetEditorHtml("");
            PasteEvent("text/html", hostile);
            removed = Notice().section(' ', 1, 1).toInt();
        }
        EXPECT_GE(removed, 15);
        EXPECT_EQ(Notice(), QString("已移除 %1 个不支持的元素（脚本、表单等）").arg(removed));
        const QString html = Html();
        for (const char* g :
             {"<base", "<meta",   "javascript", "JaVaScRiPt", "onerror",     "<iframe", "srcdoc",
              "<form", "<input",  "<button",    "url(",       "<style",      "<link",   "<svg",
              "<math", "<object", "<embed",     "<video",     "onmouseover", "style="}) {
            EXPECT_FALSE(html.contains(QString::fromUtf8(g))) << g << "\n" << html.toStdString();
        }
        EXPECT_TRUE(html.contains("<p>留下的字</p>")) << html.toStdString();
        EXPECT_TRUE(html.contains("坏链接")) << html.toStdString();
        InArticle("var links = doc.querySelectorAll('a');"
                  "for (var i = 0; i < links.length; i++) links[i].click(); return 0;");
    }
    Pause(1500);
    EXPECT_EQ(listener.connections, 0);
    EXPECT_FALSE(ArticleScriptRan()) << Eval(pane_, "String(top.ran)").toString().toStdString();
    EXPECT_EQ(Eval(pane_, "frames[0].location.href").toString(), frameAddress);
}

// Ctrl+A and Delete (or Backspace) on an article that starts with a heading leave nothing,
// so the next paste makes top-level paragraphs; undo brings each state back.
TEST_F(Page, ClearingLeavesNoHeadingToCaptureThePaste) {
    ShowAndFocus();
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        SCOPED_TRACE(key == Qt::Key_Delete ? "Delete" : "Backspace");
        bridge_.SetEditorHtml("<h2>标题</h2><p>正文第一段。</p>");
        CaretAtEndOf(1);
        QTest::keyClick(Keys(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Keys(), key);
        EXPECT_TRUE(Becomes("")) << Html().toStdString();
        PasteEvent("text/plain", "第一行\n第二行\r\n第三行");
        EXPECT_EQ(Html(), "<p>第一行</p>\r\n<p>第二行</p>\r\n<p>第三行</p>");
        QTest::keyClick(Keys(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(Becomes("")) << Html().toStdString();
        QTest::keyClick(Keys(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(Becomes("<h2>标题</h2>\r\n<p>正文第一段。</p>")) << Html().toStdString();
    }
    // The program's own 清除文章 and a paste after it.
    EXPECT_TRUE(Call("clearArticle").toBool());
    EXPECT_EQ(Html(), "");
    EXPECT_TRUE(Call("isEmpty").toBool());
    EXPECT_EQ(Call("pasteHtml", {"<h2>新标题</h2><p>一</p>"}).toInt(), 0);
    EXPECT_EQ(Html(), "<h2>新标题</h2>\r\n<p>一</p>");
    EXPECT_FALSE(Call("isEmpty").toBool());
}

// A program write (a rewrite, a conversion) is one step of the same history as the
// user's typing: each undo and redo gives back the article exactly, whichever way it is
// asked for (keys, the toolbar, the program).
TEST_F(Page, ProgramWritesAreUndoneAndRedoneExactly) {
    ShowAndFocus();
    bridge_.SetEditorHtml("<h2 class=\"t\">标题</h2><p>甲&nbsp;乙<b>丙</b><!--注--></p>"
                          "<table><tbody><tr><td>格</td></tr></tbody></table>");
    const QString written = Html();
    CaretAtEndOf(1);
    QTest::keyClicks(Keys(), "xy");
    ASSERT_TRUE(WaitUntil([&] { return Html().contains("xy"); }, 5000));
    const QString typed = Html();

    bridge_.SetEditorHtml("<p>改写后的文章。</p><p>第二段&amp;</p>");
    const QString rewritten = Html();
    EXPECT_EQ(rewritten, "<p>改写后的文章。</p>\r\n<p>第二段&amp;</p>");
    EXPECT_TRUE(Call("canUndo").toBool());

    auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        QTest::keyClick(Keys(), k, m);
    };
    key(Qt::Key_Z);
    EXPECT_TRUE(Becomes(typed)) << Html().toStdString();
    key(Qt::Key_Z); // the typing from before the write, on the very nodes it was done in
    EXPECT_TRUE(Becomes(written)) << Html().toStdString();
    key(Qt::Key_Y);
    EXPECT_TRUE(Becomes(typed)) << Html().toStdString();
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Becomes(rewritten)) << Html().toStdString();

    // Typing after the write is undone first, then the write.
    CaretAtEndOf(1);
    QTest::keyClicks(Keys(), "zz");
    ASSERT_TRUE(WaitUntil([&] { return Html().contains("zz"); }, 5000));
    EXPECT_TRUE(Call("undo").toBool());
    EXPECT_EQ(Html(), rewritten);
    EXPECT_TRUE(Call("undo").toBool());
    EXPECT_EQ(Html(), typed);
    EXPECT_TRUE(Call("canRedo").toBool());
    EXPECT_TRUE(Call("redo").toBool());
    EXPECT_EQ(Html(), rewritten);
    Eval(pane_,
         "(function(){ document.querySelector('[data-command=undo]').click(); return 0; })()");
    EXPECT_EQ(Html(), typed);
    // A new edit ends what could be redone.
    CaretAtEndOf(0);
    QTest::keyClicks(Keys(), "w");
    ASSERT_TRUE(WaitUntil([&] { return Html().contains("w"); }, 5000));
    const QString edited = Html();
    Call("redo");
    EXPECT_EQ(Html(), edited);
}

// Marks sit in a layer outside the article: reading, undo and the article's DOM never see
// them; a stretch whose text is not where it was said to be is left unmarked; the tooltip
// names what was replaced; an edit takes the marks away.
TEST_F(Page, ChangesAreMarkedOnlyInTheView) {
    ShowAndFocus();
    bridge_.SetEditorHtml("<p>漂亮的花，很漂亮。</p><p>&amp;漂亮</p>");
    const QString html = Html();
    auto span = [](int offset, int length, const QString& original, const QString& text) {
        return QVariantMap{
            {"offset", offset}, {"length", length}, {"original", original}, {"text", text}};
    };
    const QVariantList spans = {span(0, 2, "美丽", "漂亮"), span(3, 2, "丑", "不对"),
                                span(6, 2, "好看", "漂亮"), span(10, 2, "", "漂亮")};
    EXPECT_EQ(Call("showChanges", {QVariant(spans)}).toInt(), 3);
    EXPECT_EQ(Html(), html);
    EXPECT_EQ(MarkBoxes(), 3);
    EXPECT_EQ(InArticle("return body.querySelectorAll('*').length;").toInt(), 2);

    // The pointer over the second mark shows its original text.
    const QString tip =
        InArticle("var r = doc.createRange(); var t = body.firstChild.firstChild; r.setStart(t, 6);"
                  "r.setEnd(t, 8); var b = r.getBoundingClientRect();"
                  "doc.dispatchEvent(new MouseEvent('mousemove', {clientX: b.left + b.width / 2,"
                  " clientY: b.top + b.height / 2, bubbles: true}));"
                  "var layer = doc.documentElement.lastElementChild; var shown = null;"
                  "for (var i = 0; i < layer.children.length; i++)"
                  "  if (layer.children[i].textContent) shown = layer.children[i];"
                  "return shown && !shown.hidden ? shown.textContent : '';")
            .toString();
    EXPECT_EQ(tip, "原文：好看");
    EXPECT_EQ(Html(), html);

    // An edit ends the review.
    CaretAtEndOf(1);
    QTest::keyClicks(Keys(), "q");
    ASSERT_TRUE(WaitUntil([&] { return Html().contains("q"); }, 5000));
    EXPECT_EQ(MarkBoxes(), 0);

    // Undo, with marks shown, gives back the article and no mark.
    Call("showChanges", {QVariant(QVariantList{span(0, 2, "美丽", "漂亮")})});
    EXPECT_EQ(MarkBoxes(), 1);
    Call("undo");
    EXPECT_EQ(Html(), html);
    EXPECT_EQ(MarkBoxes(), 0);
    EXPECT_TRUE(Call("clearChanges").toBool());
}

// A 10,000-row table and 5 MB of HTML are taken in, undone and read back, each call
// answering well within the bridge's bound.
TEST_F(Page, LargeArticlesAreTakenInAndUndone) {
    QString table = "<table>";
    for (int row = 0; row < 10000; ++row) {
        table += QString("<tr><td>第%1行</td><td onclick=\"top.ran=1\">值</td></tr>").arg(row);
    }
    table += "</table>";
    EXPECT_EQ(Call("importHtml", {table}, 20s).toInt(), 10000);
    QString html = bridge_.GetEditorHtml();
    EXPECT_EQ(html.count("<tr>"), 10000);

    QString big;
    const QString paragraph =
        "<p>这是一段相当长的文章内容，用来检验编辑器能否承受很大的文章。<b>粗体</b></p>";
    while (big.size() < 5 * 1024 * 1024 / 2) {
        big += paragraph;
    }
    bridge_.SetEditorHtml("<p>开头</p><p>结尾</p>");
    CaretAtEndOf(0);
    EXPECT_EQ(Call("pasteHtml", {big}, 20s).toInt(), 0);
    html = bridge_.GetEditorHtml();
    EXPECT_TRUE(html.startsWith("<p>开头</p>\r\n<p>这是一段")) << html.left(80).toStdString();
    EXPECT_TRUE(html.endsWith("<p>结尾</p>"));
    EXPECT_EQ(html.count("<b>粗体</b>"), big.count("<b>粗体</b>"));
    EXPECT_TRUE(Call("undo", {}, 20s).toBool());
    EXPECT_EQ(bridge_.GetEditorHtml(), "<p>开头</p>\r\n<p>结尾</p>");
    EXPECT_FALSE(ArticleScriptRan());
}
