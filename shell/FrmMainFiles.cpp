// 文件: opening an article, saving it under a name of the user's choosing, the
// recent files, and files dropped on the window.

#include "shell/FrmMain.h"

#include "platform/AtomicFile.h"
#include "shell/AppSettings.h"
#include "shell/ArticleFile.h"
#include "shell/EditorBridge.h"
#include "shell/EditorCommands.h"
#include "shell/FileDialogs.h"
#include "shell/ResultFile.h"
#include "shell/TextBox.h"
#include "toolkit/BrowserPane.h"
#include "toolkit/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>

#include <filesystem>

namespace rewrix {

namespace {

// Keys of the settings this file reads and writes: the recent list, the folder that open and save
// dialogs start in, and the encoding last used by a successful save.
const QString kRecentKey = QStringLiteral("files/recent");
const QString kFolderKey = QStringLiteral("files/lastFolder");
const QString kSaveEncodingKey = QStringLiteral("files/saveEncoding");
// The recent list keeps at most this many paths, both when it is stored and when it is read back.
constexpr int kMaxRecent = 8;

bool IsHtmlFile(const QString& path) {
    // The suffix is lowered first, so "A.HTML" and "a.Htm" count as HTML as well.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("html") || suffix == QLatin1String("htm");
}

// A file dropped or chosen that the window can open.
bool IsArticleFile(const QString& path) {
    // Only .txt, .htm and .html pass; a name with no suffix gives an empty suffix and is refused.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("txt") || IsHtmlFile(path);
}

// Every line break as CR LF, the text box's own form; a lone CR stays as it is.
QString WithCrLf(QString text) {
    // The order matters: CR LF is first folded to LF so it is not doubled. For example,
    // "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

// The local files a drop carries, or none when it carries anything else.
QStringList DroppedFiles(const QMimeData* mime) {
    QStringList files;
    // A drop with no URLs, such as plain text, gives an empty list, and the event filter leaves it
    // to the widget under the cursor.
    if (mime == nullptr || !mime->hasUrls()) {
        return files;
    }
    for (const QUrl& url : mime->urls()) {
        // One non-local URL empties the whole list, so a mix of a local file and a web link is
        // handled as though no files were dropped.
        if (!url.isLocalFile()) {
            return {};
        }
        files.append(url.toLocalFile());
    }
    return files;
}

} // namespace

void FrmMain::BuildFileMenu() {
    // Each action gets an object name, so it can be found by name later; its shortcut works
    // wherever the main window has focus.
    QAction* open = menuFile->addAction(QStringLiteral("打开文章(&O)…"));
    open->setObjectName(QStringLiteral("actionOpen"));
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, &FrmMain::FileOpen);

    QAction* saveAs = menuFile->addAction(QStringLiteral("另存为(&A)…"));
    saveAs->setObjectName(QStringLiteral("actionSaveAs"));
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(saveAs, &QAction::triggered, this, &FrmMain::FileSaveAs);

    // Filled at once from the stored list; UpdateRecentMenu rebuilds it each time the list
    // changes.
    menuRecent_ = menuFile->addMenu(QStringLiteral("最近打开的文件(&R)"));
    menuRecent_->setObjectName(QStringLiteral("menuRecent"));
    UpdateRecentMenu();

    menuFile->addSeparator();
    QAction* quit = menuFile->addAction(QStringLiteral("退出(&X)"));
    quit->setObjectName(QStringLiteral("actionQuit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, &QWidget::close);

    // Files dropped anywhere on the window, the text box and the panes included.
    setAcceptDrops(true);
    // An application-wide filter sees drag events before the child widgets do, so the text box and
    // the browser panes cannot take a file drop first. The eventFilter below passes on everything
    // else.
    qApp->installEventFilter(this);
}

// Falls back to the documents folder when nothing is stored or the stored folder no longer exists.
QString FrmMain::StartFolder() const {
    const QString folder = appSettings_->String(kFolderKey);
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        return folder;
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void FrmMain::FileOpen() {
    // A cancelled dialog gives no choice, and nothing happens.
    const std::optional<OpenChoice> choice = AskOpenArticle(this, StartFolder());
    if (choice) {
        OpenArticle(choice->path, choice->encoding);
    }
}

// Returns true only when the article was loaded. Every failure goes through refuse, which puts the
// short name in the status bar and the full path in a warning box. The file is added to the recent
// list only on success.
bool FrmMain::OpenArticle(const QString& path, ArticleEncoding encoding) {
    const QString name = QFileInfo(path).fileName();
    const auto refuse = [&](const QString& why) {
        ShowStatus(QStringLiteral("没有打开“%1”：%2").arg(name, why));
        ShowMessageBox(this, QStringLiteral("无法打开“%1”：\n%2").arg(path, why),
                       QStringLiteral("打开文章"), QMessageBox::Warning);
        return false;
    };
    // A non-empty refusal carries the reason the file could not be read or decoded.
    const DecodedArticle article = ReadArticleFile(path, encoding);
    if (!article.refusal.isEmpty()) {
        return refuse(article.refusal);
    }

    QString outcome = QStringLiteral("已打开“%1”（%2，%3 个字符）")
                          .arg(name, EncodingName(article.encoding))
                          .arg(article.text.size());
    // Which page takes the article depends on which page is showing at the moment of opening, not
    // on the file's type.
    if (!RichPageShown()) {
        // An HTML file shows its source: the plain page holds plain text.
        TxtContent->SetText(WithCrLf(article.text));
        // Remembers the line-break style for "save as": true when the file used CR LF, or when it
        // has no LF at all. A one-line file is therefore saved with CR LF.
        lastOpenedCrlf_ = article.crlf || !article.text.contains(QLatin1Char('\n'));
    } else {
        const bool html = IsHtmlFile(path);
        QVariant removed;
        try {
            // HTML goes through importHtml and anything else through importText. The value that
            // comes back is read as the number of elements the editor removed.
            removed = CallEditor(*WebBrowser2,
                                 html ? QStringLiteral("importHtml") : QStringLiteral("importText"),
                                 {article.text});
        } catch (const EditorAccessError& error) {
            return refuse(error.Message());
        }
        // The removal count is reported only for HTML imports.
        if (html && removed.toInt() > 0) {
            outcome +=
                QStringLiteral("；已移除 %1 个不支持的元素（脚本、表单等）").arg(removed.toInt());
        }
    }
    ShowStatus(outcome);
    RememberFile(path);
    return true;
}

void FrmMain::RememberFile(const QString& path) {
    // Stored as an absolute path, so the same file opened through different relative paths takes
    // only one place in the list.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList recent = appSettings_->Strings(kRecentKey);
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > kMaxRecent) {
        recent.removeLast();
    }
    appSettings_->SetStrings(kRecentKey, recent);
    // The folder of the opened file becomes the starting folder for the next dialog.
    appSettings_->SetString(kFolderKey, QFileInfo(absolute).absolutePath());
    appSettings_->Sync();
    UpdateRecentMenu();
}

QStringList FrmMain::RecentFiles() const {
    QStringList recent;
    // Entries that are stored are filtered again here: empty, relative and repeated paths are
    // skipped, and reading stops at eight.
    for (const QString& path : appSettings_->Strings(kRecentKey)) {
        if (!path.isEmpty() && QFileInfo(path).isAbsolute() && !recent.contains(path)) {
            recent.append(path);
        }
        if (recent.size() == kMaxRecent) {
            break;
        }
    }
    return recent;
}

void FrmMain::UpdateRecentMenu() {
    // Called from an item of this menu too: its actions go once the item has done.
    for (QAction* action : menuRecent_->actions()) {
        menuRecent_->removeAction(action);
        action->deleteLater();
    }
    const QStringList recent = RecentFiles();
    int number = 0;
    for (const QString& path : recent) {
        ++number;
        // The number is the access key; an ampersand in a path is shown as it is.
        QString shown = path;
        // In a menu caption a single & marks the access key, so each & in the path is doubled to
        // show it literally. For example, "C:/a&b.txt" is shown as "C:/a&&b.txt".
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = menuRecent_->addAction(QStringLiteral("&%1  %2").arg(number).arg(shown));
        // The real path is stored unchanged, separate from the escaped caption.
        item->setData(path);
        connect(item, &QAction::triggered, this, [this, path] {
            // A file that has gone is dropped from the stored list before opening is tried. The
            // open then fails and shows its own message.
            if (!QFileInfo::exists(path)) {
                QStringList kept = appSettings_->Strings(kRecentKey);
                kept.removeAll(path);
                appSettings_->SetStrings(kRecentKey, kept);
                appSettings_->Sync();
                UpdateRecentMenu();
            }
            // Recent files are always opened with the encoding detected, whatever encoding was
            // chosen when they were first opened.
            OpenArticle(path, ArticleEncoding::Detect);
        });
    }
    if (recent.isEmpty()) {
        // A greyed line stands for an empty list, and no clear command is added.
        menuRecent_->addAction(QStringLiteral("（无）"))->setEnabled(false);
        return;
    }
    menuRecent_->addSeparator();
    QAction* clear = menuRecent_->addAction(QStringLiteral("清除列表(&C)"));
    connect(clear, &QAction::triggered, this, [this] {
        // Clearing empties the stored list but leaves the stored starting folder as it is.
        appSettings_->SetStrings(kRecentKey, {});
        appSettings_->Sync();
        UpdateRecentMenu();
    });
}

void FrmMain::FileSaveAs() {
    QString article;
    // The page showing decides both the source of the article and the suggested suffix, .html or
    // .txt.
    const bool rich = RichPageShown();
    if (rich) {
        try {
            article = EditorBridge(*WebBrowser2).GetEditorHtml();
        } catch (const EditorAccessError& error) {
            ShowStatus(error.Message());
            ShowMessageBox(this, error.Message() + QStringLiteral("\n文件没有保存。"),
                           QStringLiteral("另存为"), QMessageBox::Warning);
            return;
        }
    } else {
        article = TxtContent->Text();
        // The text box holds CR LF; it is turned back to LF only when the last opened file did not
        // use CR LF, so a file with LF endings is saved with LF again.
        if (!lastOpenedCrlf_) {
            article.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        }
    }
    const QString suggested =
        StartFolder() + (rich ? QStringLiteral("/文章.html") : QStringLiteral("/文章.txt"));
    // The last successful encoding is offered as the default, read with UTF-8 as the fallback and
    // the enum's UTF-8 and GB18030 values as bounds.
    const auto remembered = static_cast<SaveEncoding>(appSettings_->Int(
        kSaveEncodingKey, static_cast<int>(SaveEncoding::Utf8),
        static_cast<int>(SaveEncoding::Utf8), static_cast<int>(SaveEncoding::Gb18030)));
    const std::optional<SaveChoice> choice = AskSaveArticle(this, suggested, remembered);
    if (!choice) {
        return;
    }
    SaveArticleAs(choice->path, choice->encoding, article);
}

// Encodes, then writes atomically through WindowFileOps, and returns true only when the file was
// written. On failure no settings change.
bool FrmMain::SaveArticleAs(const QString& path, SaveEncoding encoding, const QString& article) {
    QString lacking;
    // On a GBK failure, lacking receives the character GBK cannot hold, which is shown in the
    // question that follows.
    std::optional<QByteArray> bytes = EncodeArticle(article, encoding, &lacking);
    // Only a GBK failure offers a switch; any other encoding that fails goes straight to the
    // warning below.
    if (!bytes && encoding == SaveEncoding::Gbk) {
        const QMessageBox::StandardButton answer =
            ShowMessageBox(this,
                           QStringLiteral("文章中的字符 %1 在 GBK 中没有，用 GBK 保存会丢失它。\n"
                                          "请改用 GB18030（兼容 GBK）或 UTF-8 保存。")
                               .arg(lacking),
                           QStringLiteral("另存为"), QMessageBox::Question,
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                           {{QMessageBox::Yes, QStringLiteral("改用 GB18030")},
                            {QMessageBox::No, QStringLiteral("改用 UTF-8")},
                            {QMessageBox::Cancel, QStringLiteral("取消")}});
        if (answer == QMessageBox::Yes) {
            encoding = SaveEncoding::Gb18030;
        } else if (answer == QMessageBox::No) {
            encoding = SaveEncoding::Utf8;
        } else {
            ShowStatus(QStringLiteral("没有保存"));
            return false;
        }
        // Encodes again in the new encoding; if that fails too, the check below still catches it.
        bytes = EncodeArticle(article, encoding);
    }
    if (!bytes) {
        ShowMessageBox(this, QStringLiteral("文章无法用 %1 保存。").arg(EncodingName(encoding)),
                       QStringLiteral("另存为"), QMessageBox::Warning);
        return false;
    }
    // The path goes through QFile::encodeName so non-ASCII names reach the filesystem in the local
    // 8-bit form. An empty string returned means success.
    const std::string why = platform::WriteFileAtomically(
        std::filesystem::path(QFile::encodeName(path).toStdString()),
        std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())),
        WindowFileOps());
    if (!why.empty()) {
        const QString reason = FailureReason(QString::fromStdString(why));
        ShowStatus(QStringLiteral("没有保存：%1").arg(reason));
        ShowMessageBox(this, QStringLiteral("无法保存文件“%1”：%2").arg(path, reason),
                       QStringLiteral("另存为"), QMessageBox::Warning);
        return false;
    }
    // The encoding stored is the one actually used, so after a switch from GBK the next save
    // suggests GB18030 or UTF-8.
    appSettings_->SetInt(kSaveEncodingKey, static_cast<int>(encoding));
    appSettings_->SetString(kFolderKey, QFileInfo(path).absolutePath());
    appSettings_->Sync();
    ShowStatus(QStringLiteral("已保存到 %1（%2）").arg(path, EncodingName(encoding)));
    return true;
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Only drag enter, drag move and drop are looked at; every other event passes through
    // untouched.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return QMainWindow::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Widgets in other top-level windows, such as dialogs, keep their own drag handling.
    if (widget == nullptr || widget->window() != this) {
        return QMainWindow::eventFilter(watched, event);
    }
    // The cast holds for all three types, because the drag enter and drag move events are both
    // QDropEvent subclasses.
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList files = DroppedFiles(drop->mimeData());
    // Text dropped into the text box or the editor stays theirs.
    if (files.isEmpty()) {
        return QMainWindow::eventFilter(watched, event);
    }
    // Files are ours: one article opens, anything else is turned away (rather than
    // its address landing in the article).
    if (files.size() != 1 || !IsArticleFile(files.front())) {
        // Ignoring the event during the drag shows a no-drop cursor; returning true still stops
        // the widget below from taking the URLs. The status line is set only on the drop itself,
        // not on every move.
        drop->ignore();
        if (type == QEvent::Drop) {
            ShowStatus(QStringLiteral("只能打开一个 .txt 或 .html 文件"));
        }
        return true;
    }
    // Accepting the drag enter and drag move events lets the drop happen; the article is opened
    // only on the Drop event.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        const QString& path = files.front();
        // Opened once the drop is over, so that a message box does not sit inside it.
        QMetaObject::invokeMethod(
            this, [this, path] { OpenArticle(path, ArticleEncoding::Detect); },
            Qt::QueuedConnection);
    }
    // Returning true for an accepted file drop keeps the widget under the cursor from also
    // inserting the file.
    return true;
}

} // namespace rewrix
