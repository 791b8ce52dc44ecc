// The review of a rewrite: its figures in the status bar and, with
// 选项 → 显示改动, what it replaced marked on the page.

#include "shell/FrmMain.h"

#include "shell/ChangeHighlight.h"
#include "shell/RewriteStatus.h"
#include "shell/TextBox.h"

#include <QAction>

namespace rewrix {

void FrmMain::BuildReviewMenu() {
    plainChanges_ = new ChangeHighlight(*TxtContent);
    actionShowChanges_ =
        AddOption(QStringLiteral("review/showChanges"), QStringLiteral("显示改动(&V)"), false);
    connect(actionShowChanges_, &QAction::toggled, this, [this](bool on) {
        if (!on)
            ClearChanges();
    });
}

void FrmMain::ClearChanges() {
    if (plainChanges_ != nullptr)
        plainChanges_->Clear();
}

void FrmMain::ShowPlainReview(const std::u16string& article, const std::u16string& result,
                              const engine::SynonymReport& report, long long milliseconds) {
    ShowStatus(RewriteStatusLine(
        MeasureForWindow(article, result, report.replacements, report.originalCodePointsRemoved),
        milliseconds));
    if (!actionShowChanges_->isChecked() || report.spans.empty())
        return;
    std::vector<ChangeHighlight::Stretch> stretches;
    stretches.reserve(report.spans.size());
    for (const engine::ReplacedSpan& span : report.spans)
        stretches.push_back({span.offset, span.length, span.original});
    plainChanges_->Show(ChangeHighlight::InBox(result, stretches));
}

} // namespace rewrix
