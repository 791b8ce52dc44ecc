// The review of a rewrite: its figures in the status bar and, with
// 选项 → 显示改动, what it replaced marked on the page.

#include "shell/FrmMain.h"

#include "shell/ChangeHighlight.h"
#include "shell/EditorBridge.h"
#include "shell/EditorCommands.h"
#include "shell/RewriteStatus.h"
#include "shell/TextBox.h"
#include "toolkit/BrowserPane.h"

#include <QAction>
#include <QVariantMap>

namespace rewrix {

void FrmMain::BuildReviewMenu() {
    plainChanges_ = new ChangeHighlight(*TxtContent);
    actionShowChanges_ =
        AddOption(QStringLiteral("review/showChanges"), QStringLiteral("显示改动(&V)"), false);
    connect(actionShowChanges_, &QAction::toggled, this, [this](bool on) {
        if (!on) {
            ClearChanges();
        }
    });
}

void FrmMain::ClearChanges() {
    if (plainChanges_ != nullptr) {
        plainChanges_->Clear();
    }
    if (richChangesShown_) {
        richChangesShown_ = false;
        // The editor drops its marks by itself on the next edit; a page that
        // does not answer has nothing left to show anyway.
        try {
            CallEditor(*WebBrowser2, QStringLiteral("clearChanges"), {},
                       std::chrono::milliseconds(1000));
        } catch (const EditorAccessError&) {
        }
    }
}

bool FrmMain::ShowRewriteFigures(const std::u16string& article, const std::u16string& result,
                                 const engine::SynonymReport& report, long long milliseconds) {
    ShowStatus(RewriteStatusLine(
        MeasureForWindow(article, result, report.replacements, report.originalCodePointsRemoved),
        milliseconds));
    return actionShowChanges_->isChecked() && !report.spans.empty();
}

void FrmMain::ShowPlainReview(const std::u16string& article, const std::u16string& result,
                              const engine::SynonymReport& report, long long milliseconds) {
    if (!ShowRewriteFigures(article, result, report, milliseconds)) {
        return;
    }
    std::vector<ChangeHighlight::Stretch> stretches;
    stretches.reserve(report.spans.size());
    for (const engine::ReplacedSpan& span : report.spans) {
        stretches.push_back({span.offset, span.length, span.original});
    }
    plainChanges_->Show(ChangeHighlight::InBox(result, stretches));
}

void FrmMain::ShowRichReview(const std::u16string& article, const std::u16string& result,
                             const engine::SynonymReport& report, long long milliseconds) {
    if (!ShowRewriteFigures(article, result, report, milliseconds)) {
        return;
    }
    // Offsets into the text content, which the editor finds again in its own
    // text nodes; the replaced text goes along so that it can check them.
    QVariantList spans;
    spans.reserve(static_cast<qsizetype>(report.spans.size()));
    for (const engine::ReplacedSpan& span : report.spans) {
        if (span.offset + span.length > result.size()) {
            continue;
        }
        spans.append(
            QVariantMap{{QStringLiteral("offset"), static_cast<qulonglong>(span.offset)},
                        {QStringLiteral("length"), static_cast<qulonglong>(span.length)},
                        {QStringLiteral("original"), QString::fromStdU16String(span.original)},
                        {QStringLiteral("text"),
                         QString::fromStdU16String(result.substr(span.offset, span.length))}});
    }
    try {
        richChangesShown_ =
            CallEditor(*WebBrowser2, QStringLiteral("showChanges"), {QVariant(spans)}).toInt() > 0;
    } catch (const EditorAccessError&) {
        // The figures are shown; marks the page cannot show are no failure of the rewrite.
    }
}

} // namespace rewrix
