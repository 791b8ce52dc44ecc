// The menu bar and the status bar around the client block, and the options
// the menus remember.

#include "shell/FrmMain.h"

#include "shell/AppSettings.h"
#include "shell/EditorBridge.h"
#include "shell/EditorCommands.h"
#include "shell/TextBox.h"
#include "toolkit/BrowserPane.h"
#include "toolkit/MessageBox.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

namespace rewrix {

namespace {

// Name of the dynamic property that marks a greyed placeholder, so TakePlaceholder can tell it
// from real items.
const char* const kPlaceholder = "rewrixPlaceholder";

// A greyed line that says the menu has nothing yet.
void AddPlaceholder(QMenu* menu, const QString& text) {
    // The placeholder is disabled, so it can never be triggered.
    QAction* line = menu->addAction(text);
    line->setEnabled(false);
    line->setProperty(kPlaceholder, true);
}

} // namespace

// The menus are created and given placeholders before the Build functions run, because those
// functions add to the menus and take away the placeholders as they go.
void FrmMain::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    menuFile = bar->addMenu(QStringLiteral("文件(&F)"));
    menuEdit = bar->addMenu(QStringLiteral("编辑(&E)"));
    menuOptions = bar->addMenu(QStringLiteral("选项(&O)"));
    menuDictionary = bar->addMenu(QStringLiteral("词典(&D)"));
    menuHelp = bar->addMenu(QStringLiteral("帮助(&H)"));
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuEdit->setObjectName(QStringLiteral("menuEdit"));
    menuOptions->setObjectName(QStringLiteral("menuOptions"));
    menuDictionary->setObjectName(QStringLiteral("menuDictionary"));
    menuHelp->setObjectName(QStringLiteral("menuHelp"));

    // Options and dictionary show a greyed line until a feature adds its first item; the other
    // menus are filled straight away.
    AddPlaceholder(menuOptions, QStringLiteral("（暂无可选项）"));
    AddPlaceholder(menuDictionary, QStringLiteral("（暂无词典命令）"));

    BuildFileMenu();
    BuildEditMenu();
    BuildHelpMenu();

    // The options and commands of the program's features, each added by its own function.
    BuildTraditionalStandardMenu();
    BuildSafeRewriteOptions();
    BuildReviewMenu();
    BuildDictionaryMenu();
}

// Removes every marked action and no other, so it is harmless to call when the placeholder has
// already gone.
void FrmMain::TakePlaceholder(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (action->property(kPlaceholder).toBool()) {
            menu->removeAction(action);
            action->deleteLater();
        }
    }
}

// The check mark starts from the stored setting, or from byDefault when none is stored, and is
// saved again at each toggle. The action is kept under key for OptionChecked.
QAction* FrmMain::AddOption(const QString& key, const QString& caption, bool byDefault) {
    TakePlaceholder(menuOptions);
    QAction* action = menuOptions->addAction(caption);
    action->setObjectName(key);
    action->setCheckable(true);
    action->setChecked(appSettings_->Bool(key, byDefault));
    connect(action, &QAction::toggled, this, [this, key](bool on) {
        appSettings_->SetBool(key, on);
        appSettings_->Sync();
    });
    options_.insert(key, action);
    return action;
}

// An option that was never added reads as unchecked.
bool FrmMain::OptionChecked(const QString& key) const {
    const QAction* action = options_.value(key);
    return action != nullptr && action->isChecked();
}

// Builds an exclusive submenu of choices whose selected value is stored under key. A stored value
// that matches no choice falls back to byDefault; for example, stored "x" with choices "a" and "b"
// and default "a" checks "a". If byDefault also matches none, nothing is checked.
QActionGroup* FrmMain::AddChoiceOption(const QString& key, const QString& caption,
                                       const QList<std::pair<QString, QString>>& choices,
                                       const QString& byDefault) {
    TakePlaceholder(menuOptions);
    QMenu* submenu = menuOptions->addMenu(caption);
    submenu->setObjectName(key);
    auto* group = new QActionGroup(submenu);
    group->setExclusive(true);
    QString stored = appSettings_->String(key, byDefault);
    bool known = false;
    for (const auto& [value, text] : choices) {
        known = known || value == stored;
    }
    if (!known) {
        stored = byDefault;
    }
    for (const auto& [value, text] : choices) {
        QAction* action = submenu->addAction(text);
        action->setCheckable(true);
        action->setData(value);
        action->setObjectName(key + QLatin1Char('=') + value);
        group->addAction(action);
        action->setChecked(value == stored);
    }
    // The value is saved on triggered, which fires when the user picks an item, not when
    // setChecked runs during building.
    connect(group, &QActionGroup::triggered, this, [this, key](QAction* chosen) {
        appSettings_->SetString(key, chosen->data().toString());
        appSettings_->Sync();
    });
    choices_.insert(key, group);
    return group;
}

// Gives an empty string for an unknown key or a group with nothing checked.
QString FrmMain::OptionChoice(const QString& key) const {
    const QActionGroup* group = choices_.value(key);
    if (group == nullptr || group->checkedAction() == nullptr) {
        return QString();
    }
    return group->checkedAction()->data().toString();
}

// The caller connects the returned action; an empty shortcut leaves it without one.
QAction* FrmMain::AddDictionaryAction(const QString& caption, const QKeySequence& shortcut) {
    TakePlaceholder(menuDictionary);
    QAction* action = menuDictionary->addAction(caption);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
    }
    return action;
}

void FrmMain::ShowStatus(const QString& line) {
    // One line: a multi-line outcome is joined so the bar keeps its height.
    QString oneLine = line;
    // CR LF is replaced first so it becomes one double space rather than two. For example,
    // "a\r\nb" becomes "a  b".
    oneLine.replace(QStringLiteral("\r\n"), QStringLiteral("  "));
    oneLine.replace(QLatin1Char('\n'), QStringLiteral("  "));
    oneLine.replace(QLatin1Char('\r'), QStringLiteral("  "));
    statusLine_->setText(oneLine);
}

QString FrmMain::StatusLine() const {
    return statusLine_->text();
}

bool FrmMain::RichPageShown() const {
    // Visibility is judged relative to block_, so the answer holds even while the main window
    // itself is hidden.
    return Frame1->isVisibleTo(block_);
}

void FrmMain::BuildEditMenu() {
    // Each edit command gets an object name, a shortcut and a member function that it calls when
    // triggered.
    const auto add = [this](const char* name, const QString& caption, const QKeySequence& keys,
                            void (FrmMain::*command)()) {
        QAction* action = menuEdit->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    actionUndo_ =
        add("actionUndo", QStringLiteral("撤销(&U)"), QKeySequence::Undo, &FrmMain::EditUndo);
    actionRedo_ = add("actionRedo", QStringLiteral("重做(&R)"), QKeySequence(Qt::CTRL | Qt::Key_Y),
                      &FrmMain::EditRedo);
    menuEdit->addSeparator();
    actionSelectAll_ = add("actionSelectAll", QStringLiteral("全选(&A)"), QKeySequence::SelectAll,
                           &FrmMain::EditSelectAll);
    actionPaste_ =
        add("actionPaste", QStringLiteral("粘贴(&P)"), QKeySequence::Paste, &FrmMain::EditPaste);
    actionClear_ = add("actionClearArticle", QStringLiteral("清除文章(&L)"), QKeySequence(),
                       &FrmMain::EditClearArticle);
    // Shown greyed where the command cannot act; between showings every command stays
    // on, so that its keys work, and does nothing where there is nothing to do.
    connect(menuEdit, &QMenu::aboutToShow, this, &FrmMain::UpdateEditMenu);
    // After the menu closes, every action is enabled again, so shortcuts keep working whatever the
    // greying said.
    connect(menuEdit, &QMenu::aboutToHide, this, [this] {
        for (QAction* action : menuEdit->actions()) {
            action->setEnabled(true);
        }
    });
}

void FrmMain::UpdateEditMenu() {
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    // The clipboard counts as pasteable when it holds text or HTML.
    const bool canPaste = clip != nullptr && (clip->hasText() || clip->hasHtml());
    if (!RichPageShown()) {
        const bool hasText = !TxtContent->document()->isEmpty();
        actionUndo_->setEnabled(TxtContent->document()->isUndoAvailable());
        actionRedo_->setEnabled(TxtContent->document()->isRedoAvailable());
        actionSelectAll_->setEnabled(hasText);
        actionPaste_->setEnabled(canPaste);
        actionClear_->setEnabled(hasText);
        return;
    }
    // The editor page answers for itself; a page that cannot answer can do nothing.
    const auto ask = [this](const char* function) {
        try {
            // Each question gets a one-second limit, and three are asked in turn each time the
            // menu opens.
            return CallEditor(*WebBrowser2, QLatin1String(function), {},
                              std::chrono::milliseconds(1000))
                .toBool();
        } catch (const EditorAccessError&) {
            return false;
        }
    };
    const bool canUndo = ask("canUndo");
    const bool canRedo = ask("canRedo");
    const bool empty = ask("isEmpty");
    // Whether the editor reports itself empty is trusted only while the page is loaded, so select
    // all, paste and clear are greyed until it is.
    const bool reachable = WebBrowser2->GetLoadState() == BrowserPane::LoadState::Loaded;
    actionUndo_->setEnabled(canUndo);
    actionRedo_->setEnabled(canRedo);
    actionSelectAll_->setEnabled(reachable && !empty);
    actionPaste_->setEnabled(reachable && canPaste);
    actionClear_->setEnabled(reachable && !empty);
}

// Wraps a call into the editor and returns true on success. A failure is shown in both the status
// bar and a warning box. answer may be null when the result is not needed.
bool FrmMain::RunOnEditor(const QString& function, const QVariantList& arguments,
                          QVariant* answer) {
    try {
        const QVariant result = CallEditor(*WebBrowser2, function, arguments);
        if (answer != nullptr) {
            *answer = result;
        }
        return true;
    } catch (const EditorAccessError& error) {
        ShowStatus(error.Message());
        ShowMessageBox(this, error.Message(), QStringLiteral("提示"), QMessageBox::Warning);
        return false;
    }
}

void FrmMain::EditUndo() {
    if (!RichPageShown()) {
        // Acts only when an undo is available, so the status line never claims an undo that did
        // not happen.
        if (TxtContent->document()->isUndoAvailable()) {
            TxtContent->undo();
            ShowStatus(QStringLiteral("已撤销"));
        }
        return;
    }
    if (RunOnEditor(QStringLiteral("undo"))) {
        ShowStatus(QStringLiteral("已撤销"));
    }
}

void FrmMain::EditRedo() {
    if (!RichPageShown()) {
        if (TxtContent->document()->isRedoAvailable()) {
            TxtContent->redo();
            ShowStatus(QStringLiteral("已重做"));
        }
        return;
    }
    if (RunOnEditor(QStringLiteral("redo"))) {
        ShowStatus(QStringLiteral("已重做"));
    }
}

void FrmMain::EditSelectAll() {
    if (!RichPageShown()) {
        // Focus moves first so the selection can be seen and later key presses land in the right
        // widget.
        TxtContent->setFocus(Qt::ShortcutFocusReason);
        TxtContent->selectAll();
        return;
    }
    WebBrowser2->setFocus(Qt::ShortcutFocusReason);
    RunOnEditor(QStringLiteral("selectAll"));
}

void FrmMain::EditPaste() {
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    // Checked before either page is touched, so an empty or non-text clipboard changes nothing.
    if (clip == nullptr || (!clip->hasText() && !clip->hasHtml())) {
        ShowStatus(QStringLiteral("剪贴板中没有可粘贴的文本"));
        return;
    }
    if (!RichPageShown()) {
        TxtContent->setFocus(Qt::ShortcutFocusReason);
        TxtContent->paste();
        ShowStatus(QStringLiteral("已粘贴"));
        return;
    }
    // Pasted HTML goes through the editor's sanitiser, as a paste into the page would.
    const bool html = clip->hasHtml();
    QVariant removed;
    if (!RunOnEditor(html ? QStringLiteral("pasteHtml") : QStringLiteral("pasteText"),
                     {html ? clip->html() : clip->text()}, &removed)) {
        return;
    }
    // The number of removed elements comes back from the editor and is reported only when it is
    // above zero.
    const int count = removed.toInt();
    ShowStatus(count > 0
                   ? QStringLiteral("已粘贴；已移除 %1 个不支持的元素（脚本、表单等）").arg(count)
                   : QStringLiteral("已粘贴"));
}

void FrmMain::EditClearArticle() {
    if (!RichPageShown()) {
        // One step that 撤销 takes back.
        TxtContent->SetText(QString());
        ShowStatus(QStringLiteral("已清除文章（可撤销）"));
        return;
    }
    // Clearing the rich page is left to the editor's clearArticle function.
    if (RunOnEditor(QStringLiteral("clearArticle"))) {
        ShowStatus(QStringLiteral("已清除文章（可撤销）"));
    }
}

} // namespace rewrix
