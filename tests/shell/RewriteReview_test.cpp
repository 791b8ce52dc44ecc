// The review of a rewrite: the figures in the status bar and the changes
// marked on the plain page.

#include "ShellFixtures.h"

#include "shell/ChangeHighlight.h"
#include "shell/FrmMain.h"
#include "shell/RewriteStatus.h"
#include "shell/TextBox.h"
#include "tests/support/WaitUntil.h"
#include "toolkit/MessageBox.h"

#include <QAction>
#include <QCheckBox>
#include <QHelpEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <memory>

using namespace rewrix;
using namespace std::chrono_literals;

namespace {

std::unique_ptr<FrmMain> Started(const shelltest::ProgramDir& dir) {
    auto w = std::make_unique<FrmMain>(dir.Settings(1s));
    ScopedMessageBoxRecorder boxes;
    EXPECT_TRUE(w->Form_Load());
    return w;
}

QStringList Marked(const QPlainTextEdit& box) {
    QStringList marked;
    for (const QTextEdit::ExtraSelection& s : box.extraSelections()) {
        marked.append(s.cursor.selectedText());
    }
    return marked;
}

// The tooltip the box shows with the pointer over its character at `position`.
QString TooltipAt(QPlainTextEdit& box, int position) {
    QTextCursor cursor(box.document());
    cursor.setPosition(position);
    const QRect left = box.cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect right = box.cursorRect(cursor);
    const QPoint middle((left.x() + right.x()) / 2, left.center().y());
    // A tooltip goes a moment after it is told to: let the last one go first.
    QToolTip::hideText();
    EXPECT_TRUE(rewrix::test::WaitUntil([] { return !QToolTip::isVisible(); }));
    QHelpEvent help(QEvent::ToolTip, middle, box.viewport()->mapToGlobal(middle));
    QApplication::sendEvent(box.viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

TEST(RewriteStatus, TheFiguresLineWithADashForWhatWasNotMeasured) {
    // The engine's worked example: 2 shingles of 3 shared... see the engine's tests.
    EXPECT_EQ(RewriteStatusLine(MeasureForWindow(u"今天天气很好", u"今天天气很棒", 2, 1), 8),
              "原创度 67% · 相似度 0.33 · 改动 17% · 替换 2 处 · 用时 8 ms");
    EXPECT_EQ(RewriteStatusLine(MeasureForWindow(u"", u"", 0, 0), 0),
              "原创度 0% · 相似度 1.00 · 改动 0% · 替换 0 处 · 用时 0 ms");
    // Too long to compare on the window's thread: the shingle figures read "—",
    // what is counted alone is still shown.
    const std::u16string huge(kMaxMeasuredLength, u'字');
    const WindowFigures unmeasured = MeasureForWindow(huge, u"字", 3, 4);
    EXPECT_FALSE(unmeasured.shinglesMeasured);
    EXPECT_EQ(RewriteStatusLine(unmeasured, 1234),
              "原创度 — · 相似度 — · 改动 0% · 替换 3 处 · 用时 1234 ms");
}

TEST(RewriteStatus, CharactersAConversionChanged) {
    const struct {
        std::u16string before, after;
        std::size_t converted;
    } cases[] = {
        {u"", u"", 0},
        {u"<p class=\"发\">头发</p>", u"<p class=\"發\">頭髮</p>", 3},
        {u"已经是繁體", u"已經是繁體", 1},
        {u"😀发", u"😀發", 1},                 // a surrogate pair is one character
        {u"甲乙内存丙", u"甲乙記憶體丙", 3}, // a phrase of another length: its longer form
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertedCharacters(c.before, c.after), c.converted);
    }
    EXPECT_EQ(ConversionStatusLine(3), "已转换 3 个字符为繁体");
}

TEST(ChangeHighlight, BoxPositionsCountACrLfPairAsOne) {
    const std::u16string text = u"甲乙\r\n丙丁\r\n\r戊己"; // box: 甲乙¶丙丁¶\r戊己
    const std::vector<HighlightedChange> changes =
        ChangeHighlight::InBox(text, {{0, 1, u"A"}, {4, 2, u"B"}, {6, 2, u"C"}, {9, 2, u"D"}});
    ASSERT_EQ(changes.size(), 4u);
    const int expected[][2] = {{0, 1}, {3, 5}, {5, 6}, {7, 9}};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].begin, expected[i][0]) << i;
        EXPECT_EQ(changes[i].end, expected[i][1]) << i;
    }
    // Out of order or beyond the text: left out, never placed wrongly.
    EXPECT_EQ(ChangeHighlight::InBox(text, {{4, 2, u"B"}, {0, 1, u"A"}}).size(), 1u);
    EXPECT_TRUE(ChangeHighlight::InBox(text, {{40, 2, u"Z"}}).empty());
}

TEST(ChangeHighlight, MarksTheViewOnlyWithTooltipsAndGoesWithTheFirstEdit) {
    TextBox box;
    box.resize(400, 200);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const std::u16string text = u"第一段漂亮的花\r\n第二段好看";
    box.SetText(QString::fromStdU16String(text));
    const int undoSteps = box.document()->availableUndoSteps();
    ChangeHighlight highlight(box);
    highlight.Show(ChangeHighlight::InBox(text, {{3, 2, u"美丽"}, {12, 2, u"美丽"}}));

    EXPECT_EQ(Marked(box), (QStringList{"漂亮", "好看"}));
    EXPECT_EQ(box.Text(), QString::fromStdU16String(text));
    EXPECT_EQ(box.document()->availableUndoSteps(), undoSteps);
    EXPECT_EQ(highlight.OriginalAt(3), "美丽");
    EXPECT_EQ(highlight.OriginalAt(4), "美丽");
    EXPECT_TRUE(highlight.OriginalAt(5).isNull());
    EXPECT_EQ(highlight.OriginalAt(11), "美丽"); // 好 after one line break
    EXPECT_EQ(TooltipAt(box, 4), "原文：美丽");
    EXPECT_EQ(TooltipAt(box, 0), "");

    QTextCursor cursor(box.document());
    cursor.setPosition(0);
    cursor.insertText("新");
    EXPECT_TRUE(Marked(box).isEmpty());
    EXPECT_TRUE(highlight.Changes().empty());
    EXPECT_EQ(TooltipAt(box, 5), "");
}

TEST(RewriteReview, PlainPageRewriteShowsItsFiguresInTheStatusBar) {
    shelltest::ProgramDir dir;
    auto w = Started(dir);
    w->Check1->setChecked(false);
    const QString before = w->StatusLine();
    w->TxtContent->SetText("九个字的文章还不够");
    w->CmdDo->click();
    EXPECT_EQ(w->StatusLine(), before); // nothing rewritten, nothing to report

    w->TxtContent->SetText("\r\n\r\n一二三四五六七八九十\r\n");
    w->CmdDo->click();
    EXPECT_TRUE(QRegularExpression("^原创度 0% · 相似度 1.00 · 改动 0% · 替换 0 处 · 用时 \\d+ ms$")
                    .match(w->StatusLine())
                    .hasMatch())
        << w->StatusLine().toStdString();

    // Two paragraphs swapped share two of their ten shingles, kept they share all.
    w->Option1->setChecked(true);
    for (int i = 0; i < 6; ++i) {
        w->TxtContent->SetText("甲乙丙丁戊\r\n己庚辛壬癸");
        w->CmdDo->click();
        const bool swapped = w->TxtContent->Text().startsWith("己");
        EXPECT_TRUE(w->StatusLine().startsWith(swapped ? "原创度 80% · 相似度 0.20 · "
                                                       : "原创度 0% · 相似度 1.00 · "))
            << w->StatusLine().toStdString();
    }
}

TEST(RewriteReview, ReplacementsAreCountedAndMarkedWithWhatTheyReplaced) {
    shelltest::ProgramDir dir; // its dictionary: 美丽|漂亮
    auto w = Started(dir);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->TxtContent->SetText("一二三四五美丽八九十");
    w->CmdDo->click();
    ASSERT_EQ(w->TxtContent->Text(), "一二三四五漂亮八九十");
    // One shingle of eleven shared; 2 of 10 code points replaced.
    EXPECT_TRUE(
        QRegularExpression("^原创度 91% · 相似度 0.09 · 改动 20% · 替换 1 处 · 用时 \\d+ ms$")
            .match(w->StatusLine())
            .hasMatch())
        << w->StatusLine().toStdString();
    EXPECT_TRUE(Marked(*w->TxtContent).isEmpty()); // 显示改动 is off

    w->findChild<QAction*>("review/showChanges")->trigger();
    w->TxtContent->SetText("第一段美丽\r\n\r\n第二段也美丽");
    w->CmdDo->click();
    ASSERT_EQ(w->TxtContent->Text(), "第一段漂亮\r\n第二段也漂亮");
    EXPECT_EQ(Marked(*w->TxtContent), (QStringList{"漂亮", "漂亮"}));
    EXPECT_EQ(TooltipAt(*w->TxtContent, 11), "原文：美丽"); // after one line break
    EXPECT_EQ(TooltipAt(*w->TxtContent, 7), "");
    // Undo is an edit: the marks go, and the article comes back whole.
    w->TxtContent->undo();
    EXPECT_TRUE(Marked(*w->TxtContent).isEmpty());
    EXPECT_EQ(w->TxtContent->Text(), "第一段美丽\r\n\r\n第二段也美丽");
}

TEST(RewriteReview, ShowChangesIsARememberedOptionAndTheNextCommandClearsTheMarks) {
    shelltest::ProgramDir dir;
    {
        auto w = Started(dir);
        QAction* option = w->findChild<QAction*>("review/showChanges");
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(w->menuOptions->actions().contains(option));
        EXPECT_EQ(option->text(), "显示改动(&V)");
        EXPECT_FALSE(option->isChecked()); // off until chosen
        option->trigger();
    }
    auto w = Started(dir);
    EXPECT_TRUE(w->OptionChecked("review/showChanges"));

    const std::u16string text = u"第一段漂亮的花第二段";
    w->TxtContent->SetText(QString::fromStdU16String(text));
    ChangeHighlight& changes = *w->PlainPageChanges();
    changes.Show(ChangeHighlight::InBox(text, {{3, 2, u"美丽"}}));
    ASSERT_EQ(Marked(*w->TxtContent).size(), 1);
    w->TxtContent->SetText("短"); // too short: the command does nothing else
    changes.Show(ChangeHighlight::InBox(u"短", {{0, 1, u"长"}}));
    w->CmdDo->click();
    EXPECT_TRUE(Marked(*w->TxtContent).isEmpty());

    changes.Show(ChangeHighlight::InBox(u"短", {{0, 1, u"长"}}));
    w->findChild<QAction*>("review/showChanges")->trigger(); // turned off: the marks go
    EXPECT_TRUE(Marked(*w->TxtContent).isEmpty());
}
