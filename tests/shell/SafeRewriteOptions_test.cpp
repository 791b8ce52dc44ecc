// The safe-rewriting options of 选项 on a started window: whole words with the
// shipped word segmenter, protected numbers, locked terms, and what happens
// when the segmenter's dictionary is missing.

#include "ShellFixtures.h"

#include "shell/AppSettings.h"
#include "shell/FrmMain.h"
#include "shell/TextBox.h"
#include "toolkit/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace rewrix;
using namespace std::chrono_literals;

namespace {

// 有名|著名 and -1|⑴ in code page 936.
const QByteArray kDictionary = "\xd3\xd0\xc3\xfb|\xd6\xf8\xc3\xfb\r\n-1|\xa2\xc5\r\n";
// 有名 appears both alone and inside 专有名词, and the date's hyphens stand before a 1, so each option
// leaves a trace that can be seen.
const QString kArticle = QStringLiteral("他很有名，专有名词，2023-10-15。");

// Every test gets a program directory with the dictionary above and a copy of the shipped
// segmenter dictionary.
class SafeRewrite : public testing::Test {
protected:
    void SetUp() override {
        dir_.Write(QStringLiteral("data/dict.dict"), kDictionary);
        QDir(dir_.Path()).mkpath(QStringLiteral("data/segmenter"));
        // The missing-dictionary test removes this copy before its window starts.
        QFile::copy(QStringLiteral(REWRIX_PROGRAM_DIR "/data/segmenter/jieba.dict.utf8"),
                    dir_.Path() + QStringLiteral("/data/segmenter/jieba.dict.utf8"));
    }

    std::unique_ptr<FrmMain> Started() {
        auto w = std::make_unique<FrmMain>(dir_.Settings(1s));
        // Message boxes raised during start-up are recorded here and go with the recorder, so they
        // are never counted against the rewrite.
        ScopedMessageBoxRecorder boxes;
        EXPECT_TRUE(w->Form_Load());
        return w;
    }

    // The options are looked up by object name; the settings keys serve as those names.
    static QAction* Option(FrmMain& w, const char* key) {
        auto* action = w.findChild<QAction*>(QLatin1String(key));
        EXPECT_NE(action, nullptr) << key;
        return action;
    }

    static QString Rewrite(FrmMain& w, const QString& text) {
        w.TxtContent->SetText(text);
        w.CmdDo->click();
        return w.TxtContent->Text();
    }

    shelltest::ProgramDir dir_;
};

} // namespace

TEST_F(SafeRewrite, OptionsSitInTheOptionsMenuWithAccessKeysAndAreRemembered) {
    {
        auto w = Started();
        QStringList captions;
        for (const QAction* a : w->menuOptions->actions()) {
            captions.append(a->text());
        }
        for (const char* caption : {"按词替换（智能分词）(&W)", "保护数字、英文和网址(&N)",
                                    "随机选择同义词(&R)", "锁定词(&L)…"}) {
            EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
        }
        for (const char* key : {"rewrite/wholeWords", "rewrite/protectTokens", "rewrite/vary"}) {
            EXPECT_FALSE(Option(*w, key)->isChecked()) << key;
        }
        Option(*w, "rewrite/protectTokens")->setChecked(true);
    }
    auto w = Started();
    EXPECT_TRUE(Option(*w, "rewrite/protectTokens")->isChecked());
}

TEST_F(SafeRewrite, EachOptionChangesTheRewriteOfThePlainPage) {
    // With no option, every 有名 and every -1 are replaced, even inside 专有名词 and the date.
    // protectTokens keeps the date whole. wholeWords also keeps 专有名词 and the date, and still
    // replaces the lone 有名.
    struct Case {
        const char* option;
        QString expected;
    } cases[] = {
        {nullptr, QStringLiteral("他很著名，专著名词，2023⑴0⑴5。")},
        {"rewrite/protectTokens", QStringLiteral("他很著名，专著名词，2023-10-15。")},
        {"rewrite/wholeWords", QStringLiteral("他很著名，专有名词，2023-10-15。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option ? c.option : "none");
        auto w = Started();
        if (c.option) {
            Option(*w, c.option)->setChecked(true);
        }
        // The recorder must stay empty: none of the options may raise a box.
        ScopedMessageBoxRecorder boxes;
        EXPECT_EQ(Rewrite(*w, kArticle), c.expected);
        EXPECT_TRUE(boxes.Calls().isEmpty());
        // Unchecked again, because the choice is remembered in the shared directory and would
        // otherwise carry into the next case's window.
        if (c.option) {
            Option(*w, c.option)->setChecked(false);
        }
    }
}

TEST_F(SafeRewrite, LockedTermsAreEditedInADialogAndKeptWhole) {
    auto w = Started();
    // The dialog is modal, so trigger() does not return until it closes. The zero-delay timer runs
    // inside the dialog's event loop to fill it in and press OK.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("protectedTermsEdit"))
            ->setPlainText(QStringLiteral("  专有名词 \n\n其他\n"));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    Option(*w, "actionProtectedTerms")->trigger();
    EXPECT_EQ(w->Settings().Strings(QStringLiteral("rewrite/protectedTerms")),
              (QStringList{"专有名词", "其他"}));
    // 专有名词 is kept whole, while the lone 有名 and the date are still replaced.
    EXPECT_EQ(Rewrite(*w, kArticle), QStringLiteral("他很著名，专有名词，2023⑴0⑴5。"));

    // Cancel keeps the list as it was.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QPlainTextEdit*>()->setPlainText(QString());
        // reject() closes the dialog as Cancel does, so the emptied text is not saved.
        dialog->reject();
    });
    Option(*w, "actionProtectedTerms")->trigger();
    EXPECT_EQ(w->Settings().Strings(QStringLiteral("rewrite/protectedTerms")).size(), 2);
}

TEST_F(SafeRewrite, AMissingSegmenterDictionaryIsToldAndTheArticleLeftAlone) {
    // Removed before the window starts, so start-up sees no segmenter dictionary.
    QFile::remove(dir_.Path() + QStringLiteral("/data/segmenter/jieba.dict.utf8"));
    auto w = Started();
    Option(*w, "rewrite/wholeWords")->setChecked(true);
    ScopedMessageBoxRecorder boxes;
    // The article comes back unchanged, and exactly one box tells why.
    EXPECT_EQ(Rewrite(*w, kArticle), kArticle);
    ASSERT_EQ(boxes.Calls().size(), 1);
    EXPECT_TRUE(
        boxes.Calls().front().text.startsWith(QStringLiteral("按词替换需要的分词词典无法读取")));
}
