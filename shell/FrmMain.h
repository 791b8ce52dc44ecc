#pragma once

#include "engine/DictTable.h"
#include "engine/Progress.h"
#include "engine/SynonymReport.h"
#include "engine/SynonymSettings.h"
#include "engine/ToTraditional.h"
#include "engine/YieldHook.h"
#include "shell/ArticleFile.h"
#include "shell/FetchInfo.h"
#include "shell/ProgramFiles.h"
#include "shell/SiteAddress.h"

#include <QHash>
#include <QKeySequence>
#include <QMainWindow>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QCheckBox;
class QLabel;
class QGroupBox;
class QMenu;
class QPushButton;
class QRadioButton;

namespace rewrix {

class AppSettings;
class BarProgress;
class ChangeHighlight;
class BrowserPane;
class ControlHost;
class OwnerDrawnControl;
class ProgressBar;
class TextBox;
class UserControl1;
class lumobutton;
struct LayoutControl;

// Where the window finds its files and what it loads from the network. The
// program uses the defaults; tests point them elsewhere.
struct FrmMainSettings {
    // The program's directory; empty means the one found from the executable's
    // place (FindProgramFiles).
    QString programDir;
    // With programDir given: whether it lies under an install prefix, which
    // sends the result file to the user's documents folder.
    bool installed = false;
    // Where an installed program's result file goes; empty means the user's
    // documents folder.
    QString documentsDir;
    QUrl productPage = ProductPageAddress();
    QUrl announcement = AnnouncementAddress();
    std::chrono::milliseconds announcementGiveUp = kFetchInfoGiveUp;
    // What the commands call at the engine's yield points; empty means the
    // window handles its pending events once. Tests put their own here.
    engine::YieldHook yield;
    // The file of the remembered options; empty means the user's standard
    // settings file (AppSettings::StandardFileName).
    QString settingsFile;
    // Asks the user for a dictionary file, starting in the given folder; the
    // file, or empty when the user cancelled. Empty: the standard file dialog.
    std::function<QString(const QString&)> chooseDictionary;
    // Shows a folder in the desktop's file manager; whether it could. Empty:
    // the desktop's handler of local URLs.
    std::function<bool(const QUrl&)> openFolder;
    // Reads the shipped dictionary at start-up. Empty: engine::LoadDict. Tests
    // put a failing one here, since no file makes the real reader throw.
    std::function<engine::DictTable(const std::filesystem::path&)> loadDictionary;
};

// The program's only window: two pages in the same place, of which one is
// shown at a time (the plain page Frame2, the rich page Frame1), the
// announcement ticker below them and a menu that is never shown. Its controls
// are made from the stored layout compiled into the program and are reached
// by their names. They sit in the client block (ClientBlock), fixed at the
// layout's 720 × 537 pixels; the menu bar lies above the block and the status
// bar below it, so nothing inside the block moves.
//
// Adding commands (for every part of the program):
//   - A remembered on/off option in 选项:
//       QAction* a = window.AddOption("rewrite/wholeWords", "整词替换(&W)", false);
//     a->isChecked() (or OptionChecked(key)) is its state; it starts as the
//     settings file says (else as `byDefault`) and every change is written
//     back. Connect to a->toggled for an immediate effect.
//   - A remembered choice among several values, as a submenu of 选项:
//       AddChoiceOption("convert/variant", "繁体用字(&T)",
//                       {{"tw", "台湾"}, {"hk", "香港"}}, "tw");
//     OptionChoice(key) is the value chosen.
//   - A command in 词典: QAction* a = window.AddDictionaryAction("检查词典(&C)…");
//     then connect a->triggered. menuFile, menuEdit, menuOptions,
//     menuDictionary and menuHelp are there for anything else.
//   - The outcome of a command, one line in the status bar: ShowStatus(line).
// The placeholder line of an empty menu goes when its first item comes. Make
// these calls from a function in a file of your own, called at the end of
// BuildMenus (FrmMainMenus.cpp), so that the window has its items before it
// is shown and the calls of different features do not meet in one place.
class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(FrmMainSettings settings = {});
    ~FrmMain() override;

    // Start-up, to be run once before the window is first shown. Returns false
    // when the program must end instead (the dictionary is missing; the user
    // has been told).
    bool Form_Load();

    // The window's caption, with our site's address.
    static QString CaptionText();

    // The 720 × 537 block that holds the stored layout.
    QWidget* ClientBlock() const { return block_; }

    // Menus, status bar and remembered options (see the class comment).
    QAction* AddOption(const QString& key, const QString& caption, bool byDefault);
    bool OptionChecked(const QString& key) const;
    QActionGroup* AddChoiceOption(const QString& key, const QString& caption,
                                  const QList<std::pair<QString, QString>>& choices,
                                  const QString& byDefault);
    QString OptionChoice(const QString& key) const;
    QAction* AddDictionaryAction(const QString& caption, const QKeySequence& shortcut = {});
    void ShowStatus(const QString& line);
    QString StatusLine() const;
    AppSettings& Settings() { return *appSettings_; }

    QMenu* menuFile = nullptr;
    QMenu* menuEdit = nullptr;
    QMenu* menuOptions = nullptr;
    QMenu* menuDictionary = nullptr;
    QMenu* menuHelp = nullptr;

    const QString& ProgramDir() const { return programDir_; }
    const engine::DictTable& DictTable() const { return dictTable_; }

    // The dictionary in use (DictionaryMenu.cpp). Start-up loads the one
    // chosen last time if it can still be read, else the shipped one.
    const QString& DictionaryFile() const { return dictFile_; }
    QString ShippedDictionaryFile() const;
    // Uses `file` from now on and remembers it; a file that cannot be read
    // leaves the present dictionary in use and tells the user why.
    bool OpenDictionary(const QString& file);
    bool RestoreDefaultDictionary();
    void ShowDictionaryFolder();
    // Checks the dictionary in use beside the window; the report comes as a
    // dialog whose text can be copied.
    void CheckDictionary();
    // What the engine calls at its yield points: the window handles its
    // pending events once.
    engine::YieldHook YieldToWindow() const;
    // The progress bars of the plain and the rich page, as the engine sees them.
    engine::Progress& PlainPageProgress();
    engine::Progress& RichPageProgress();

    // The window of a control of the layout by its name, or null.
    QWidget* ControlWindow(const QString& name) const;
    // The names of the layout's controls in the order they were created.
    const QStringList& ControlNames() const { return names_; }

    // Handlers (the commands are in FrmMainCommands.cpp).
    void CmdDo_Click();
    void CmdWyc_Click();
    void CmdFt_Click();
    void CmdSave_Click();
    void lumobutton1_Click();
    void lumobutton2_Click();
    void UserControl11_Click();

    // The commands of the menus; each acts on the page that is shown.
    void EditUndo();
    void EditRedo();
    void EditSelectAll();
    void EditPaste();
    void EditClearArticle();
    bool RichPageShown() const;

    // The review of a rewrite (FrmMainReview.cpp): its figures in the status
    // bar; with 选项 → 显示改动, what it replaced marked on the page that was
    // rewritten until the text is edited or the next command runs.
    ChangeHighlight* PlainPageChanges() const { return plainChanges_; }
    void ClearChanges();

    // 文件: the dialogs first, then the work, which tests call directly.
    void FileOpen();
    void FileSaveAs();
    // Reads the file into the page that is shown (HTML through the editor's
    // sanitiser on the rich page); a file that cannot be read or is not text
    // is refused with a message and the article stays as it was.
    bool OpenArticle(const QString& path, ArticleEncoding encoding);
    // Writes `article` to `path` in one step; a failure leaves an earlier file
    // as it was. GBK that lacks a character asks for GB18030 or UTF-8 instead.
    bool SaveArticleAs(const QString& path, SaveEncoding encoding, const QString& article);
    // The files opened last, the latest first (at most 8).
    QStringList RecentFiles() const;
    // Where the result file of 保存为TXT文本 goes.
    QString ResultFolder() const;

    // 帮助.
    void ShowManual();
    QString HelpPagePath() const;
    static QString AboutText();

    // The controls, named as in the layout.
    UserControl1* UserControl11 = nullptr;
    QGroupBox* Frame2 = nullptr;
    lumobutton* lumobutton1 = nullptr;
    QPushButton* CmdDo = nullptr;
    QGroupBox* Frame = nullptr;
    QRadioButton* Option2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QRadioButton* Option1 = nullptr;
    TextBox* TxtContent = nullptr;
    BrowserPane* WebBrowser1 = nullptr;
    ProgressBar* ProgressBar1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option3 = nullptr;
    QCheckBox* Check3 = nullptr;
    ProgressBar* ProgressBar2 = nullptr;
    QPushButton* CmdFt = nullptr;
    QPushButton* CmdWyc = nullptr;
    QPushButton* CmdSave = nullptr;
    lumobutton* lumobutton2 = nullptr;
    BrowserPane* WebBrowser2 = nullptr;
    QMenu* menu = nullptr;

protected:
    // Files dropped anywhere on the window open as 打开文章 would.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab move the focus along the tab order of the layout.
    bool focusNextPrevChild(bool next) override;

    // The synonym step's settings as 选项 says (FrmMainSafeRewrite.cpp); nullopt
    // when whole words are asked and the word segmenter cannot be had (the user
    // has been told).
    std::optional<engine::SynonymSettings> SynonymSettingsForRewrite();

private:
    void BuildMenus();
    // 选项 → 按词替换, 保护数字, 随机选择同义词 and 锁定词… (FrmMainSafeRewrite.cpp).
    void BuildSafeRewriteOptions();
    void StartSegmenterLoad();
    void EditProtectedTerms();
    struct SegmenterLoad;
    std::shared_ptr<SegmenterLoad> segmenterLoad_;
    // 选项 → 繁体标准 and the standard chosen there (TraditionalStandardMenu.cpp).
    void BuildTraditionalStandardMenu();
    engine::TraditionalStandard ChosenTraditionalStandard() const;
    void BuildReviewMenu();
    // The figures of a rewrite in the status bar; whether its replacements are to be marked.
    bool ShowRewriteFigures(const std::u16string& article, const std::u16string& result,
                            const engine::SynonymReport& report, long long milliseconds);
    void ShowPlainReview(const std::u16string& article, const std::u16string& result,
                         const engine::SynonymReport& report, long long milliseconds);
    // The same for the rich page: `article` and `result` are the text contents
    // of the HTML, and the marks go to the editor's view.
    void ShowRichReview(const std::u16string& article, const std::u16string& result,
                        const engine::SynonymReport& report, long long milliseconds);
    void BuildDictionaryMenu();
    QString DictionaryStatus() const;
    void UseDictionary(const QString& file, std::u16string text);
    void LoadShippedDictionary();
    // Loads the dictionary for start-up; returns the status line.
    QString LoadStartupDictionary();
    void ShowDictionaryReport(const QString& file, const QString& text, const QString& summary,
                              bool readable, bool found);
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildHelpMenu();
    void UpdateRecentMenu();
    void RememberFile(const QString& path);
    QString StartFolder() const;
    void UpdateEditMenu();
    void TakePlaceholder(QMenu* menu);
    // Calls the editor page's command interface; a failure is told to the user.
    bool RunOnEditor(const QString& function, const QVariantList& arguments = {},
                     QVariant* answer = nullptr);
    void Build(const LayoutControl& control, QWidget* container);
    ControlHost* AddCustomControl(const LayoutControl& control, QWidget* container);
    void BindControls();
    void SetTabOrder();
    bool TakesTabFocus(QWidget* stop) const;
    QRadioButton* GroupStop(QWidget* stop) const;
    void ShowPage(QWidget* shown, QWidget* hidden);
    template <typename T> T* Find(const QString& name) const;

    FrmMainSettings settings_;
    QString programDir_;
    // The program's files lie under an install prefix: the result file goes to the
    // user's documents folder.
    bool installed_ = false;
    std::unique_ptr<AppSettings> appSettings_;
    QWidget* block_ = nullptr;
    QLabel* statusLine_ = nullptr;
    ChangeHighlight* plainChanges_ = nullptr;
    // The editor page shows marks of the last rich rewrite.
    bool richChangesShown_ = false;
    QAction* actionShowChanges_ = nullptr;
    QMenu* menuRecent_ = nullptr;
    // The plain page's article came from a file with CR LF line breaks (or from none).
    bool lastOpenedCrlf_ = true;
    QAction* actionUndo_ = nullptr;
    QAction* actionRedo_ = nullptr;
    QAction* actionSelectAll_ = nullptr;
    QAction* actionPaste_ = nullptr;
    QAction* actionClear_ = nullptr;
    QHash<QString, QAction*> options_;
    QHash<QString, QActionGroup*> choices_;
    engine::DictTable dictTable_;
    QString dictFile_;
    QHash<QString, QWidget*> windows_;
    QStringList names_;
    std::vector<std::pair<int, QWidget*>> tabStops_;
    // The owner-drawn controls, each carried by its ControlHost.
    std::vector<std::pair<ControlHost*, std::unique_ptr<OwnerDrawnControl>>> custom_;
    std::unique_ptr<BarProgress> plainProgress_;
    std::unique_ptr<BarProgress> richProgress_;
};

} // namespace rewrix
