// 帮助: the usage page beside the program and the about box.

#include "shell/FrmMain.h"

#include "toolkit/MessageBox.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#ifndef REWRIX_VERSION
// The version shown in the about box when the build does not define one.
#define REWRIX_VERSION "1.0"
#endif

namespace rewrix {

namespace {

// Every library the program links, with its licence. A feature that links
// another library adds its line here.
const char* const kLibraries[] = {
    "Qt 6（Core、Gui、Widgets、Network）：GNU LGPL 3.0",
    "Qt WebEngine 6：GNU LGPL 3.0",
    "Qt WebEngine 所含的 Chromium：BSD 许可证，其所含组件各有其开源许可证",
    "OpenCC（简繁转换）：Apache License 2.0",
    "Gumbo（HTML5 解析）：Apache License 2.0",
    "cppjieba 及其词典（中文分词）：MIT 许可证",
    "GNU C 库（含 iconv 字符集转换）：GNU LGPL 2.1 或更新版本",
    "GCC 的 C++ 运行库 libstdc++：GNU GPL 3.0 附 GCC 运行库例外",
};

} // namespace

// Builds one "· " line per entry in kLibraries; trimmed drops the last newline before the list
// goes into the text.
QString FrmMain::AboutText() {
    QString libraries;
    for (const char* line : kLibraries) {
        libraries += QStringLiteral("· ") + QString::fromUtf8(line) + QLatin1Char('\n');
    }
    return QStringLiteral("Rewrix %1\n"
                          "改写中文文章的桌面工具：打乱段落或句子、替换同义词、转换为繁体字。\n"
                          "\n"
                          "随附的同义词词典（data/dict.dict）由四个来源生成：npm 包 segment "
                          "0.1.3 的 dicts/synonym.txt（MIT 许可证，版权所有 © 2012-2015 "
                          "Zongmin Lei（雷宗民））、Chinese Open Wordnet（WordNet 式许可证，"
                          "版权所有 © 2013, 2014 Francis Bond 与 Shan Wang）、cppjieba "
                          "的词表（MIT 许可证）和 Rewrix 自己挑选的词对，全文见 "
                          "data/dict.LICENSE.txt。\n"
                          "\n"
                          "程序使用的库及其许可证：\n%2")
        .arg(QStringLiteral(REWRIX_VERSION), libraries.trimmed());
}

// The help page is looked for in the help folder under programDir_, beside the program rather than
// in the working directory.
QString FrmMain::HelpPagePath() const {
    return programDir_ + QStringLiteral("/help/index.html");
}

// The manual action takes the platform's help key, and the about action gets the about role so
// platforms that move such items can place it.
void FrmMain::BuildHelpMenu() {
    QAction* manual = menuHelp->addAction(QStringLiteral("使用说明(&M)"));
    manual->setObjectName(QStringLiteral("actionManual"));
    manual->setShortcut(QKeySequence::HelpContents);
    connect(manual, &QAction::triggered, this, &FrmMain::ShowManual);
    menuHelp->addSeparator();
    QAction* about = menuHelp->addAction(QStringLiteral("关于 Rewrix(&A)"));
    about->setObjectName(QStringLiteral("actionAbout"));
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this,
            [this] { ShowMessageBox(this, AboutText(), QStringLiteral("关于 Rewrix")); });
}

// The dialog is modeless and deletes itself when closed, so opening the manual again makes a fresh
// window beside any that are still open.
void FrmMain::ShowManual() {
    const QString path = HelpPagePath();
    QFile file(path);
    // Checks that the path is a regular file as well as that it opens, so a folder named like the
    // page is refused.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        ShowStatus(QStringLiteral("找不到使用说明"));
        ShowMessageBox(this, QStringLiteral("找不到使用说明：文件 %1 缺失或无法读取。").arg(path),
                       QStringLiteral("使用说明"), QMessageBox::Warning);
        return;
    }
    // Shown in a window of ours: the page is local and needs no browser.
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("manual"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Rewrix 使用说明"));
    auto* page = new QTextBrowser(dialog);
    // With link opening off, clicking a link does not navigate the viewer.
    page->setOpenLinks(false);
    // Relative image and stylesheet paths in the page resolve against the help folder.
    page->setSearchPaths({QFileInfo(path).absolutePath()});
    // At most one MiB of the page is read, and it is decoded as UTF-8.
    page->setHtml(QString::fromUtf8(file.read(1024 * 1024)));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭"));
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(page);
    layout->addWidget(buttons);
    dialog->resize(640, 520);
    dialog->show();
    ShowStatus(QStringLiteral("已打开使用说明"));
}

} // namespace rewrix
