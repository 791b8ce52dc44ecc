#pragma once

#include "shell/ArticleFile.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace rewrix {

// What the user chose in 打开文章… and 另存为….
struct OpenChoice {
    QString path;
    ArticleEncoding encoding = ArticleEncoding::Detect;
};
struct SaveChoice {
    QString path;
    SaveEncoding encoding = SaveEncoding::Utf8;
};

// The file dialogs, each with a choice of character set beside the file name.
// `folder` is where the dialog starts; nullopt when the user cancels.
std::optional<OpenChoice> AskOpenArticle(QWidget* parent, const QString& folder);
std::optional<SaveChoice> AskSaveArticle(QWidget* parent, const QString& suggestedPath,
                                         SaveEncoding encoding);

// For tests: while it lives, the dialogs are answered by these functions
// instead of the user (an empty function answers "cancel").
class ScopedFileDialogAnswers {
public:
    using OpenAnswer = std::function<std::optional<OpenChoice>(const QString& folder)>;
    using SaveAnswer = std::function<std::optional<SaveChoice>(const QString& suggestedPath)>;
    ScopedFileDialogAnswers(OpenAnswer open, SaveAnswer save);
    ~ScopedFileDialogAnswers();
    ScopedFileDialogAnswers(const ScopedFileDialogAnswers&) = delete;
    ScopedFileDialogAnswers& operator=(const ScopedFileDialogAnswers&) = delete;

private:
    OpenAnswer previousOpen_;
    SaveAnswer previousSave_;
    bool previousActive_;
};

} // namespace rewrix
