// The commands of the two pages: rewriting, converting and saving.

#include "shell/FrmMain.h"

#include "engine/HtmlRewriteChain.h"
#include "engine/HtmlTraditional.h"
#include "engine/RewriteChain.h"
#include "engine/ToTraditional.h"
#include "shell/ChangeHighlight.h"
#include "shell/EditorBridge.h"
#include "shell/ResultFile.h"
#include "shell/RewriteStatus.h"
#include "shell/TextBox.h"
#include "toolkit/BrowserPane.h"
#include "toolkit/MessageBox.h"
#include "widgets/ProgressBar/ProgressBar.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>

#include <chrono>

namespace rewrix {

namespace {

// The page's option buttons form one group; were both ever selected, the
// sentence option would win, as it is looked at last.
engine::Separator ChosenSeparator(const QRadioButton& paragraph, const QRadioButton& sentence) {
    engine::Separator separator = engine::Separator::None;
    if (paragraph.isChecked()) {
        separator = engine::Separator::Paragraph;
    }
    if (sentence.isChecked()) {
        separator = engine::Separator::Sentence;
    }
    return separator;
}

// A greyed box is not ticked.
bool Ticked(const QCheckBox& box) {
    return box.checkState() == Qt::Checked;
}

long long MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

void ShowFailure(FrmMain* window, const QString& why) {
    window->ShowStatus(why);
    ShowMessageBox(window, why, QStringLiteral("提示"), QMessageBox::Warning);
}

} // namespace

void FrmMain::CmdDo_Click() {
    ClearChanges();
    const std::u16string text = TxtContent->Text().toStdU16String();
    engine::SynonymReport report;
    std::optional<engine::SynonymSettings> synonymSettings = SynonymSettingsForRewrite();
    if (!synonymSettings) {
        return;
    }
    synonymSettings->report = &report;
    const auto started = std::chrono::steady_clock::now();
    const std::optional<std::u16string> result =
        engine::RewriteChain(text, ChosenSeparator(*Option1, *Option2), Ticked(*Check1), dictTable_,
                             *synonymSettings, PlainPageProgress(), YieldToWindow());
    if (!result) {
        return;
    }
    const long long milliseconds = MillisecondsSince(started);
    // One undoable step: Ctrl+Z brings the article back as it was.
    TxtContent->SetText(QString::fromStdU16String(*result));
    ProgressBar1->SetText(QStringLiteral("伪原创处理完成！"));
    ShowPlainReview(engine::CleanedArticle(text), *result, report, milliseconds);
}

void FrmMain::CmdWyc_Click() {
    ClearChanges();
    std::optional<engine::SynonymSettings> synonymSettings = SynonymSettingsForRewrite();
    if (!synonymSettings) {
        return;
    }
    engine::SynonymReport report;
    synonymSettings->report = &report;
    // The figures compare what a reader sees, the text without its markup.
    engine::HtmlTextContents texts;
    EditorBridge bridge(*WebBrowser2);
    long long milliseconds = 0;
    try {
        const auto started = std::chrono::steady_clock::now();
        // The article is HTML: only its text is rewritten, its markup is kept.
        const std::optional<std::u16string> result = engine::RewriteHtmlChain(
            bridge.GetEditorHtml().toStdU16String(), ChosenSeparator(*Option3, *Option4),
            Ticked(*Check3), dictTable_, *synonymSettings, RichPageProgress(), YieldToWindow(),
            engine::RandomSource::Program(), &texts);
        if (!result) {
            return;
        }
        milliseconds = MillisecondsSince(started);
        // One step of the editor's undo history: 撤销 brings the article back.
        bridge.SetEditorHtml(QString::fromStdU16String(*result));
    } catch (const EditorAccessError& error) {
        // The article stays as it was; the bar keeps what it showed last.
        ShowFailure(this, error.Message());
        return;
    } catch (const engine::HtmlArticleError&) {
        ShowFailure(this, QStringLiteral("文章的标签嵌套超过 %1 层，无法安全地改写；文章没有改动。")
                              .arg(engine::HtmlArticle::kMaxNesting));
        return;
    }
    ProgressBar2->SetText(QStringLiteral("伪原创处理完成完成！"));
    ShowRichReview(texts.before, texts.after, report, milliseconds);
}

void FrmMain::CmdFt_Click() {
    ClearChanges();
    EditorBridge bridge(*WebBrowser2);
    std::size_t converted = 0;
    try {
        const std::u16string html = bridge.GetEditorHtml().toStdU16String();
        const std::u16string traditional =
            engine::HtmlToTraditional(html, ChosenTraditionalStandard());
        converted = ConvertedCharacters(html, traditional);
        bridge.SetEditorHtml(QString::fromStdU16String(traditional));
    } catch (const EditorAccessError& error) {
        ShowFailure(this, error.Message());
        return;
    }
    ProgressBar2->SetText(QStringLiteral("转换成繁体成功！"));
    ShowStatus(ConversionStatusLine(converted));
}

void FrmMain::CmdSave_Click() {
    ClearChanges();
    QString html;
    try {
        html = EditorBridge(*WebBrowser2).GetEditorHtml();
    } catch (const EditorAccessError& error) {
        ShowFailure(this, error.Message() + QStringLiteral("\n文件没有保存。"));
        return;
    }
    const QString folder = ResultFolder();
    const QString why = WriteResultFile(folder, html);
    if (!why.isEmpty()) {
        ShowFailure(this, why);
        return;
    }
    // An installed program's directory is not the user's: there the file goes to the
    // documents folder, and the message names it.
    const QString saved =
        installed_ ? QStringLiteral("已成功将文件保存到 %1").arg(QDir::toNativeSeparators(folder))
                   : QStringLiteral("已成功将文件保存到当前目录下");
    ShowStatus(QStringLiteral("已保存到 %1").arg(ResultFilePath(folder)));
    ShowMessageBox(this, saved, QStringLiteral("成功提示"));
}

} // namespace rewrix
