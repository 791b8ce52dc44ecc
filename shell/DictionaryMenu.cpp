// The dictionary in use: which file start-up loads, and the 词典 menu's
// commands to open another one, go back to the shipped one, show its folder
// and check it.

#include "shell/FrmMain.h"

#include "engine/DictCheck.h"
#include "engine/LoadDict.h"
#include "shell/AppSettings.h"
#include "textio/FSO.h"
#include "toolkit/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <filesystem>
#include <optional>
#include <thread>

namespace rewrix {

namespace {

// The settings key that remembers a chosen dictionary; an empty value stands for the shipped one
// in both start-up and RestoreDefaultDictionary.
const QString kDictionaryKey = QStringLiteral("dictionary/file");
// The dialog lists this many findings at most; the summary counts them all.
constexpr std::size_t kFindingsShown = 5000;

// The bytes from QFile::encodeName become the narrow string that std::filesystem::path is built
// from.
std::filesystem::path NativePath(const QString& file) {
    return std::filesystem::path(QFile::encodeName(file).toStdString());
}

// Copies the UTF-16 code units into a QString as they are.
QString FromU16(const std::u16string& s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

// The decoded text of a dictionary file; nullopt, with `why` for the user,
// when it cannot be read. An empty file reads as no entries at all, which is
// no dictionary to choose.
std::optional<std::u16string> ReadDictionary(const QString& file, QString* why) {
    textio::FSO reader;
    if (reader.OpenFile(NativePath(file))) {
        return reader.GetFileText();
    }
    *why = FromU16(reader.GetErrorInfo());
    return std::nullopt;
}

} // namespace

// The shipped dictionary lives under the program's folder; start-up compares this path with the
// remembered one to choose the lenient load.
QString FrmMain::ShippedDictionaryFile() const {
    return programDir_ + QStringLiteral("/data/dict.dict");
}

// Shows the file name without its folder and the entry count of the table now in use.
QString FrmMain::DictionaryStatus() const {
    return QStringLiteral("词典：%1，%2 个词条")
        .arg(QFileInfo(dictFile_).fileName())
        .arg(dictTable_.Count());
}

// Builds the table from text already read, then records its file, so callers reach this only once
// reading has succeeded.
void FrmMain::UseDictionary(const QString& file, std::u16string text) {
    dictTable_ = engine::DictFromText(std::move(text));
    dictFile_ = file;
}

void FrmMain::LoadShippedDictionary() {
    // As the program always has: whatever cannot be read gives fewer entries.
    dictFile_ = ShippedDictionaryFile();
    // settings_.loadDictionary, when set, is used in place of engine::LoadDict; either result
    // becomes the table, with no failure path here.
    dictTable_ = settings_.loadDictionary ? settings_.loadDictionary(NativePath(dictFile_))
                                          : engine::LoadDict(NativePath(dictFile_));
}

QString FrmMain::LoadStartupDictionary() {
    // An empty key, or one naming the shipped file, takes the lenient shipped load; any other file
    // must read in full or it is dropped.
    const QString remembered = appSettings_->String(kDictionaryKey);
    if (remembered.isEmpty() || remembered == ShippedDictionaryFile()) {
        LoadShippedDictionary();
        return DictionaryStatus();
    }
    QString why;
    if (std::optional<std::u16string> text = ReadDictionary(remembered, &why)) {
        UseDictionary(remembered, std::move(*text));
        return DictionaryStatus();
    }
    // Gone or unreadable since the last run: the shipped one takes its place for
    // good, and the user is told.
    appSettings_->SetString(kDictionaryKey, QString());
    appSettings_->Sync();
    LoadShippedDictionary();
    // The warning reaches the caller inside the returned status text; no message box is shown
    // here.
    return DictionaryStatus() + QStringLiteral("（上次使用的词典“%1”无法读取，已改用默认词典）")
                                    .arg(QDir::toNativeSeparators(remembered));
}

// The file is read in full before anything changes: on failure the table, file and remembered key
// stay as they were, and the reason appears in both the status line and a message box.
bool FrmMain::OpenDictionary(const QString& file) {
    QString why;
    std::optional<std::u16string> text = ReadDictionary(file, &why);
    if (!text) {
        const QString line = QStringLiteral("无法使用这个词典，仍使用“%1”。%2")
                                 .arg(QFileInfo(dictFile_).fileName(), why);
        ShowStatus(line);
        ShowMessageBox(this, line, QStringLiteral("提示"));
        return false;
    }
    UseDictionary(file, std::move(*text));
    // The file is remembered only once its table is in use, so start-up never recalls a file that
    // failed here.
    appSettings_->SetString(kDictionaryKey, file);
    appSettings_->Sync();
    ShowStatus(QStringLiteral("已打开") + DictionaryStatus());
    return true;
}

// Unlike LoadShippedDictionary, this reads the shipped file strictly: if it cannot be read, the
// dictionary in use stays.
bool FrmMain::RestoreDefaultDictionary() {
    QString why;
    std::optional<std::u16string> text = ReadDictionary(ShippedDictionaryFile(), &why);
    if (!text) {
        const QString line = QStringLiteral("默认词典无法读取，仍使用“%1”。%2")
                                 .arg(QFileInfo(dictFile_).fileName(), why);
        ShowStatus(line);
        ShowMessageBox(this, line, QStringLiteral("提示"));
        return false;
    }
    UseDictionary(ShippedDictionaryFile(), std::move(*text));
    // The shipped dictionary is remembered as an empty key rather than its path, matching the
    // first case of LoadStartupDictionary.
    appSettings_->SetString(kDictionaryKey, QString());
    appSettings_->Sync();
    ShowStatus(QStringLiteral("已恢复默认") + DictionaryStatus());
    return true;
}

// settings_.openFolder, when set, stands in for the desktop service; its bool chooses between the
// two status lines.
void FrmMain::ShowDictionaryFolder() {
    const QString folder = QFileInfo(dictFile_).absolutePath();
    const QUrl url = QUrl::fromLocalFile(folder);
    const bool shown =
        settings_.openFolder ? settings_.openFolder(url) : QDesktopServices::openUrl(url);
    ShowStatus(
        shown ? QStringLiteral("已打开词典所在的文件夹：%1").arg(QDir::toNativeSeparators(folder))
              : QStringLiteral("无法打开文件夹：%1").arg(QDir::toNativeSeparators(folder)));
}

void FrmMain::CheckDictionary() {
    // A large file takes seconds: the check runs beside the window, and its
    // report comes back as a dialog when it is done.
    ShowStatus(QStringLiteral("正在检查词典“%1”……").arg(QFileInfo(dictFile_).fileName()));
    // The window may be gone when the check ends: the QPointer is tested on the main thread before
    // the report is shown, and the file name is copied so the thread never reads dictFile_.
    QPointer<FrmMain> self(this);
    const QString file = dictFile_;
    // Detached, so nothing waits for it; everything it uses is captured by value, and only strings
    // and flags cross back.
    std::thread([self, file] {
        std::u16string why;
        std::optional<engine::DictCheckReport> report =
            engine::CheckDictFile(NativePath(file), why);
        QString text, summary;
        if (report) {
            text = FromU16(report->Text(kFindingsShown));
            summary = FromU16(report->Summary());
        } else {
            summary = FromU16(why);
        }
        // `found` is false both for an unreadable file and for a clean one; `readable` tells them
        // apart.
        const bool found = report && !report->findings.empty();
        // Posted to qApp with a queued connection, so the lambda runs on the main thread rather
        // than the worker.
        QMetaObject::invokeMethod(
            qApp,
            [self, file, text, summary, readable = report.has_value(), found] {
                if (self) {
                    self->ShowDictionaryReport(file, text, summary, readable, found);
                }
            },
            Qt::QueuedConnection);
    }).detach();
}

void FrmMain::ShowDictionaryReport(const QString& file, const QString& text, const QString& summary,
                                   bool readable, bool found) {
    const QString name = QFileInfo(file).fileName();
    // An unreadable file gets only a message box; `summary` then holds the reason from
    // CheckDictFile.
    if (!readable) {
        const QString line = QStringLiteral("无法检查词典“%1”：%2").arg(name, summary);
        ShowStatus(line);
        ShowMessageBox(this, line, QStringLiteral("提示"));
        return;
    }
    ShowStatus(QStringLiteral("检查词典“%1”：%2").arg(name, summary));

    // open() returns at once with the dialog window-modal; WA_DeleteOnClose deletes it, and its
    // child widgets with it, once closed.
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("dictCheckDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("检查词典 - %1").arg(name));
    dialog->resize(640, 420);
    auto* layout = new QVBoxLayout(dialog);
    auto* report = new QPlainTextEdit(dialog);
    report->setObjectName(QStringLiteral("dictCheckReport"));
    report->setReadOnly(true);
    report->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    report->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A clean check gets a reassuring first line, then the file's full path, then the report text.
    report->setPlainText((found ? QString() : QStringLiteral("没有发现会损坏文章的词条。\n\n")) +
                         QDir::toNativeSeparators(file) + QStringLiteral("\n\n") + text);
    layout->addWidget(report);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QPushButton* copy =
        buttons->addButton(QStringLiteral("复制报告(&C)"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("dictCheckCopy"));
    // The dialog is the connection's context, so the connection ends with it and `report` is never
    // used after deletion.
    connect(copy, &QPushButton::clicked, dialog,
            [report] { QApplication::clipboard()->setText(report->toPlainText()); });
    // Close has the reject role, so it emits rejected, which closes the dialog and so deletes it.
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    report->setFocus();
    dialog->open();
}

void FrmMain::BuildDictionaryMenu() {
    QAction* open = AddDictionaryAction(QStringLiteral("打开词典(&O)…"),
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    open->setObjectName(QStringLiteral("actionOpenDictionary"));
    connect(open, &QAction::triggered, this, [this] {
        const QString start = QFileInfo(dictFile_).absolutePath();
        // settings_.chooseDictionary, when set, replaces the file dialog; an empty answer counts
        // as cancelled and changes nothing.
        const QString file = settings_.chooseDictionary
                                 ? settings_.chooseDictionary(start)
                                 : QFileDialog::getOpenFileName(
                                       this, QStringLiteral("打开词典"), start,
                                       QStringLiteral("词典文件 (*.dict *.txt);;所有文件 (*)"));
        if (!file.isEmpty()) {
            OpenDictionary(file);
        }
    });

    QAction* restore = AddDictionaryAction(QStringLiteral("恢复默认词典(&R)"));
    restore->setObjectName(QStringLiteral("actionRestoreDictionary"));
    connect(restore, &QAction::triggered, this, [this] { RestoreDefaultDictionary(); });

    QAction* folder = AddDictionaryAction(QStringLiteral("在文件夹中显示(&S)"));
    folder->setObjectName(QStringLiteral("actionShowDictionaryFolder"));
    connect(folder, &QAction::triggered, this, &FrmMain::ShowDictionaryFolder);

    // The check sits below a separator, apart from the commands that change the dictionary.
    menuDictionary->addSeparator();
    QAction* check = AddDictionaryAction(QStringLiteral("检查词典(&C)…"));
    check->setObjectName(QStringLiteral("actionCheckDictionary"));
    connect(check, &QAction::triggered, this, &FrmMain::CheckDictionary);
}

} // namespace rewrix
