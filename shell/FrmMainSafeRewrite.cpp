// Safe rewriting in the window: the options of 选项 that keep words, numbers
// and the user's locked terms whole, and the word segmenter they need.

#include "shell/FrmMain.h"

#include "engine/ProtectedText.h"
#include "engine/WordSegmenter.h"
#include "shell/AppSettings.h"
#include "toolkit/MessageBox.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>
#include <future>

namespace rewrix {

namespace {

// These are the settings keys behind the menu options. The first three are read through
// OptionChecked and the last through appSettings_->Strings.
const QString kWholeWords = QStringLiteral("rewrite/wholeWords");
const QString kProtectTokens = QStringLiteral("rewrite/protectTokens");
const QString kVary = QStringLiteral("rewrite/vary");
const QString kProtectedTerms = QStringLiteral("rewrite/protectedTerms");

// A list this long is surely a paste gone wrong; it would slow every rewrite.
constexpr qsizetype kMaxTermCharacters = 1'000'000;

} // namespace

// The segmenter's dictionary takes a good part of a second to read, so it is
// read on a thread of its own, once, from the first moment it may be needed.
struct FrmMain::SegmenterLoad {
    // A shared_future, unlike a plain future, allows get() to be called again on every later
    // rewrite.
    std::shared_future<std::shared_ptr<const engine::WordSegmenter>> result;
    std::string error; // written by the loading thread before `result` is ready
};

// Adds the three checkable safe-rewrite options and the locked-terms dialog to the options menu,
// and ties the segmenter load to the whole-word option.
void FrmMain::BuildSafeRewriteOptions() {
    QAction* wholeWords = AddOption(kWholeWords, QStringLiteral("按词替换（智能分词）(&W)"), false);
    AddOption(kProtectTokens, QStringLiteral("保护数字、英文和网址(&N)"), false);
    AddOption(kVary, QStringLiteral("随机选择同义词(&R)"), false);
    QAction* terms = menuOptions->addAction(QStringLiteral("锁定词(&L)…"));
    terms->setObjectName(QStringLiteral("actionProtectedTerms"));
    connect(terms, &QAction::triggered, this, &FrmMain::EditProtectedTerms);
    connect(wholeWords, &QAction::toggled, this, [this](bool on) {
        if (on) {
            // Turning the option off does not stop a load that has already begun.
            StartSegmenterLoad();
        }
    });
    // Once the window is up, so that start-up does not share the processor with it.
    if (wholeWords->isChecked()) {
        // A zero-delay single shot runs only once the event loop has started.
        QTimer::singleShot(0, this, [this] { StartSegmenterLoad(); });
    }
}

void FrmMain::StartSegmenterLoad() {
    // Each window loads at most once; a failed load is kept and never retried, so every later
    // rewrite reports the same error.
    if (segmenterLoad_) {
        return;
    }
    auto load = std::make_shared<SegmenterLoad>();
    const std::filesystem::path dictionary =
        engine::WordSegmenter::ShippedDictionary(programDir_.toStdU16String());
    // The thread stores the error through a raw pointer and returns the segmenter, or a null one
    // on failure, as the future's value.
    load->result = std::async(std::launch::async, [dictionary, raw = load.get()] {
                       std::string error;
                       std::shared_ptr<const engine::WordSegmenter> segmenter =
                           engine::WordSegmenter::Load(dictionary, error);
                       raw->error = error;
                       return segmenter;
                   }).share();
    segmenterLoad_ = std::move(load);
}

// Gathers the options for one rewrite. It returns nullopt, after showing a warning, when
// whole-word rewriting is chosen but the dictionary could not be read, and the caller must then
// leave the article unchanged.
std::optional<engine::SynonymSettings> FrmMain::SynonymSettingsForRewrite() {
    engine::SynonymSettings settings;
    settings.protectTokens = OptionChecked(kProtectTokens);
    settings.vary = OptionChecked(kVary);
    for (const QString& term : appSettings_->Strings(kProtectedTerms)) {
        settings.protectedTerms.push_back(term.toStdU16String());
    }
    if (OptionChecked(kWholeWords)) {
        StartSegmenterLoad();
        const std::shared_ptr<const engine::WordSegmenter>& segmenter =
            segmenterLoad_->result.get();
        if (!segmenter) {
            ShowMessageBox(this,
                           QStringLiteral("按词替换需要的分词词典无法读取，文章没有改动。\n") +
                               QString::fromStdString(segmenterLoad_->error),
                           QStringLiteral("提示"), QMessageBox::Warning);
            return std::nullopt;
        }
        settings.wholeWords = true;
        // The raw pointer stays valid only while segmenterLoad_ keeps the future that owns the
        // segmenter.
        settings.segmenter = segmenter.get();
    }
    return settings;
}

// Edits the locked terms, one per line, in a modal dialog. The terms are saved and synced at once,
// and the status bar reports their count.
void FrmMain::EditProtectedTerms() {
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("锁定词"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(QStringLiteral("每行一个词，伪原创处理时原样保留(&T)："), &dialog);
    auto* edit = new QPlainTextEdit(&dialog);
    edit->setObjectName(QStringLiteral("protectedTermsEdit"));
    label->setBuddy(edit);
    edit->setPlainText(appSettings_->Strings(kProtectedTerms).join(QLatin1Char('\n')));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    // Capturing by reference is sound because exec() below keeps the dialog and its widgets alive
    // until it returns.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        // characterCount counts every character in the document, line breaks included. An overlong
        // list leaves the dialog open with its text as typed.
        if (edit->document()->characterCount() > kMaxTermCharacters) {
            ShowMessageBox(&dialog, QStringLiteral("锁定词太多：合计不能超过一百万字。"),
                           QStringLiteral("提示"), QMessageBox::Warning);
            return;
        }
        dialog.accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.resize(360, 300);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    QStringList terms;
    // Only what ParseTermLines returns is saved, so the stored list can differ from the lines that
    // were typed.
    for (const std::u16string& term :
         engine::ParseTermLines(edit->toPlainText().toStdU16String())) {
        terms.append(QString::fromStdU16String(term));
    }
    appSettings_->SetStrings(kProtectedTerms, terms);
    appSettings_->Sync();
    ShowStatus(terms.isEmpty() ? QStringLiteral("没有锁定词")
                               : QStringLiteral("锁定词 %1 个").arg(terms.size()));
}

} // namespace rewrix
