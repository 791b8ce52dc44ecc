/*
 * Calls one named function of the editor page's script object with the given arguments and turns
 * the outcome into its return value or an EditorAccessError with a message for the user. The
 * script built here checks that the function exists, applies it and answers with a tagged list,
 * ['noapi'] or ['ok', value]; each transport status and tag maps to one failure reason.
 */
#include "shell/EditorCommands.h"

#include "shell/EditorBridge.h"
#include "toolkit/BrowserPane.h"
#include "toolkit/ScriptBridge.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace rewrix {

QVariant CallEditor(BrowserPane& webBrowser2, const QString& function,
                    const QVariantList& arguments, std::chrono::milliseconds limit) {
    using Reason = EditorAccessError::Reason;
    // The arguments cross as one JSON array, so no text of an article is ever
    // read as script.
    const QString json = QString::fromUtf8(
        QJsonDocument(QJsonArray::fromVariantList(arguments)).toJson(QJsonDocument::Compact));
    // The name is JSON-encoded too and taken as element 0 of an array, so quotes in it cannot
    // break the script.
    const QString name =
        QString::fromUtf8(QJsonDocument(QJsonArray{function}).toJson(QJsonDocument::Compact));
    const QString script =
        QStringLiteral("var editor = window.rewrixEditor; var name = %1[0];\n"
                       "if (!editor || typeof editor[name] !== 'function') return ['noapi'];\n"
                       "var answer = editor[name].apply(editor, %2);\n"
                       "return ['ok', answer === undefined ? null : answer];")
            .arg(name, json);
    const ScriptAnswer answer = ScriptBridge::Run(webBrowser2, script, limit);
    const QString action = QStringLiteral("编辑器没有执行命令");
    auto fail = [&](Reason reason, const QString& why) {
        throw EditorAccessError(reason, action + QStringLiteral("：") + why);
    };
    switch (answer.status) {
    case ScriptAnswer::Status::PageNotLoaded:
        fail(Reason::PageNotLoaded,
             QStringLiteral("编辑器页面没有载入（edit/index.html 缺失或尚未载入完成）。"));
        break;
    case ScriptAnswer::Status::NoAnswer:
        fail(Reason::NoAnswer, QStringLiteral("编辑器页面在 %1 秒内没有响应。")
                                   .arg(static_cast<double>(limit.count()) / 1000.0));
        break;
    case ScriptAnswer::Status::ScriptError:
        fail(Reason::ScriptError, QStringLiteral("编辑器页面出错（%1）。").arg(answer.error));
        break;
    case ScriptAnswer::Status::Ok:
        break;
    }
    // A missing or non-list value gives an empty list, whose first element reads as an empty
    // string and so fails as unrecognised.
    const QVariantList result = answer.value.toList();
    if (result.value(0).toString() == QLatin1String("noapi")) {
        fail(Reason::ScriptError, QStringLiteral("编辑器页面不提供这个命令（%1）。").arg(function));
    }
    if (result.value(0).toString() != QLatin1String("ok")) {
        fail(Reason::ScriptError, QStringLiteral("编辑器页面返回了无法识别的结果。"));
    }
    return result.value(1);
}

} // namespace rewrix
