/*
 * Asks the user for a file to open or save along with a character set, using Qt's own file dialog
 * with an extra row holding a list of encodings. A process-wide Answers record, reached through
 * TestAnswers, lets a ScopedFileDialogAnswers answer both questions in place of any dialog while
 * it lives. Its constructor saves the previous record and its destructor puts it back, so such
 * objects nest when destroyed in reverse order.
 */
#include "shell/FileDialogs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

namespace rewrix {

namespace {

// `active` alone decides whether the dialogs are bypassed; once it is set, the stored functions
// answer even when they are empty.
struct Answers {
    bool active = false;
    ScopedFileDialogAnswers::OpenAnswer open;
    ScopedFileDialogAnswers::SaveAnswer save;
};

Answers& TestAnswers() {
    // A function-local static, built on first use and shared by every caller.
    static Answers answers;
    return answers;
}

// The dialog's own grid gets one more row: a label and the list of character sets.
QComboBox* AddEncodingRow(QFileDialog& dialog, const QString& label) {
    // Without a grid layout the label and list are created but not placed; the returned list still
    // supplies the choice.
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    auto* box = new QComboBox(&dialog);
    box->setObjectName(QStringLiteral("encoding"));
    auto* caption = new QLabel(label, &dialog);
    caption->setBuddy(box);
    if (grid != nullptr) {
        // rowCount is one past the last row in use, so the new row goes below the dialog's own.
        const int row = grid->rowCount();
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row, 1);
    }
    return box;
}

} // namespace

std::optional<OpenChoice> AskOpenArticle(QWidget* parent, const QString& folder) {
    if (TestAnswers().active) {
        return TestAnswers().open ? TestAnswers().open(folder) : std::nullopt;
    }
    QFileDialog dialog(parent, QStringLiteral("打开文章"), folder);
    // Our own dialog, so that the choice of character set can sit in it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {QStringLiteral("文章 (*.txt *.html *.htm)"), QStringLiteral("文本文件 (*.txt)"),
         QStringLiteral("网页文件 (*.html *.htm)"), QStringLiteral("所有文件 (*)")});
    QComboBox* encodings = AddEncodingRow(dialog, QStringLiteral("编码(&E)："));
    // Each item keeps the enum's integer as its data, cast back after exec; Detect, added first,
    // is the default.
    for (ArticleEncoding e :
         {ArticleEncoding::Detect, ArticleEncoding::Utf8, ArticleEncoding::Gb18030,
          ArticleEncoding::Utf16Le, ArticleEncoding::Utf16Be}) {
        encodings->addItem(e == ArticleEncoding::Gb18030 ? QStringLiteral("GB18030 / GBK")
                                                         : EncodingName(e),
                           static_cast<int>(e));
    }
    // Cancel, or an accept with no file selected, gives nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return OpenChoice{dialog.selectedFiles().front(),
                      static_cast<ArticleEncoding>(encodings->currentData().toInt())};
}

std::optional<SaveChoice> AskSaveArticle(QWidget* parent, const QString& suggestedPath,
                                         SaveEncoding encoding) {
    if (TestAnswers().active) {
        return TestAnswers().save ? TestAnswers().save(suggestedPath) : std::nullopt;
    }
    QFileDialog dialog(parent, QStringLiteral("另存为"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("文本文件 (*.txt)"),
                           QStringLiteral("网页文件 (*.html *.htm)"),
                           QStringLiteral("所有文件 (*)")});
    dialog.selectFile(suggestedPath);
    QComboBox* encodings = AddEncodingRow(dialog, QStringLiteral("编码(&E)："));
    for (SaveEncoding e : {SaveEncoding::Utf8, SaveEncoding::Gbk, SaveEncoding::Gb18030}) {
        encodings->addItem(EncodingName(e), static_cast<int>(e));
    }
    // The caller's encoding is preselected by its stored integer.
    encodings->setCurrentIndex(encodings->findData(static_cast<int>(encoding)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return SaveChoice{dialog.selectedFiles().front(),
                      static_cast<SaveEncoding>(encodings->currentData().toInt())};
}

ScopedFileDialogAnswers::ScopedFileDialogAnswers(OpenAnswer open, SaveAnswer save)
    : previousOpen_(std::move(TestAnswers().open)), previousSave_(std::move(TestAnswers().save)),
      previousActive_(TestAnswers().active) {
    // The whole record is replaced at once, with `active` set to true.
    TestAnswers() = {true, std::move(open), std::move(save)};
}

ScopedFileDialogAnswers::~ScopedFileDialogAnswers() {
    // Puts back the saved record, so once the outermost object ends the real dialogs return.
    TestAnswers() = {previousActive_, std::move(previousOpen_), std::move(previousSave_)};
}

} // namespace rewrix
