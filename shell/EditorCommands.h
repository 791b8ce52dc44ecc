#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <chrono>

namespace rewrix {

class BrowserPane;

// Calls a function of the editor page's command interface (window.rewrixEditor:
// importHtml, importText, pasteHtml, pasteText, setArticle, undo, redo,
// canUndo, canRedo, selectAll, clearArticle, isEmpty) and returns what it
// returned. Throws EditorAccessError (shell/EditorBridge.h) with a message for
// the user when the page is not there, does not answer, lacks the function or
// throws.
QVariant CallEditor(BrowserPane& webBrowser2, const QString& function,
                    const QVariantList& arguments = {},
                    std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

} // namespace rewrix
