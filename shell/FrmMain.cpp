#include "shell/FrmMain.h"

#include "engine/LoadDict.h"
#include "shell/AppSettings.h"
#include "shell/BarProgress.h"
#include "shell/FormLayout.h"
#include "shell/TextBox.h"
#include "toolkit/BrowserPane.h"
#include "toolkit/ControlHost.h"
#include "toolkit/Events.h"
#include "toolkit/Fonts.h"
#include "toolkit/MessageBox.h"
#include "toolkit/OpenLink.h"
#include "toolkit/Skin.h"
#include "widgets/ProgressBar/ProgressBar.h"
#include "widgets/UserControl1/UserControl1.h"
#include "widgets/lumobutton/lumobutton.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

// Resources of a static library are linked in only when something refers to
// them; this must stand outside any namespace.
static void InitShellResources() {
    Q_INIT_RESOURCE(FrmMain);
    Q_INIT_RESOURCE(icons);
}

namespace rewrix {

namespace {

// The product's name, shown by the product page's pane when the page cannot be loaded.
const QString kProductName = QStringLiteral("Rewrix");

// Self-contained, like the product page's stand-in: it fetches nothing.
QString MissingEditorPage(const QString& path) {
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
               "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
               "style-src 'unsafe-inline'\">"
               "<title>编辑器页面缺失</title><style>"
               "html,body{margin:0;height:100%;background:#fdf6f0;color:#7a3b28;"
               "font-family:sans-serif}"
               "body{display:flex;flex-direction:column;align-items:center;"
               "justify-content:center;padding:0 24px}"
               "h1{margin:0 0 10px;font-size:20px}p{margin:4px 0;font-size:13px;color:#5a4b40}"
               "code{word-break:break-all}"
               "</style></head><body><h1>无法载入编辑器页面</h1>"
               "<p>缺少文件或无法读取：<code>%1</code></p>"
               "<p>高级模式的命令需要这个文件。请重新安装 Rewrix，或从完整安装包中恢复该文件。</p>"
               "</body></html>")
        .arg(QDir::toNativeSeparators(path).toHtmlEscaped());
}

LayoutControl StoredLayout() {
    QFile file(QStringLiteral(":/layout/FrmMain.layout"));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::logic_error("the window's stored layout is not compiled in");
    }
    QString why;
    auto layout = ParseFormLayout(QString::fromUtf8(file.readAll()), &why);
    if (!layout) {
        throw std::logic_error(("the window's stored layout is damaged: " + why).toStdString());
    }
    return std::move(*layout);
}

// The stored height of a check box (12 pixels) is less than its indicator's, which
// was cut at top and bottom: the box grows to the indicator's height, evenly above
// and below, so that the indicator and the caption stay centred where they were.
void FitIndicator(QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    const int indicator = box.style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, &box);
    const QRect place = box.geometry();
    if (place.height() >= indicator) {
        return;
    }
    const int grow = (indicator - place.height() + 1) / 2;
    box.setGeometry(place.adjusted(0, -grow, 0, grow));
}

// Runs one step of start-up. A step that fails is skipped, so that the window
// still comes up, and the failure is logged for whoever reads the program's output.
template <typename Step> void Try(const char* what, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        qWarning("start-up: %s failed: %s", what, error.what());
    } catch (...) {
        qWarning("start-up: %s failed", what);
    }
}

} // namespace

namespace {

ProgramFiles ProgramFilesOf(const FrmMainSettings& settings) {
    if (!settings.programDir.isEmpty()) {
        return {settings.programDir, settings.installed};
    }
    return FindProgramFiles(QCoreApplication::applicationDirPath());
}

} // namespace

FrmMain::FrmMain(FrmMainSettings settings)
    : settings_(std::move(settings)), programDir_(ProgramFilesOf(settings_).dir),
      installed_(ProgramFilesOf(settings_).installed),
      appSettings_(std::make_unique<AppSettings>(settings_.settingsFile)) {
    InitShellResources();
    InstallFontSubstitutes();
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(CaptionText());
    QIcon icon;
    for (int size : {16, 32, 48}) {
        icon.addFile(QStringLiteral(":/icons/rewrix-%1.png").arg(size), QSize(size, size));
    }
    setWindowIcon(icon);

    const LayoutControl layout = StoredLayout();
    // The layout gives the client block; nothing in it follows a change of size.
    block_ = new QWidget(this);
    block_->setObjectName(QStringLiteral("ClientBlock"));
    block_->setFixedSize(TwipsToPixels(layout.Number(QStringLiteral("Width"), 10800)),
                         TwipsToPixels(layout.Number(QStringLiteral("Height"), 8055)));
    setCentralWidget(block_);
    for (const LayoutControl& child : layout.children) {
        Build(child, block_);
    }
    BindControls();
    SetTabOrder();

    BuildMenus();
    statusLine_ = new QLabel(this);
    statusLine_->setObjectName(QStringLiteral("StatusLine"));
    statusBar()->addWidget(statusLine_, 1);
    statusBar()->setSizeGripEnabled(false);
    // The window is as large as the menu bar, the block and the status bar together.
    QMainWindow::layout()->setSizeConstraint(QLayout::SetFixedSize);
}

FrmMain::~FrmMain() {
    qApp->removeEventFilter(this);
    // The controls go before their hosts, which the window's children outlive.
    for (auto& [host, control] : custom_) {
        host->SetControl(nullptr);
    }
    custom_.clear();
}

QString FrmMain::CaptionText() {
    return QStringLiteral("Rewrix") + QStringLiteral("  ") + QStringLiteral("V1.0") +
           QStringLiteral("   ") + QStringLiteral("Trelune系列营销软件成员") +
           QStringLiteral("   ") + kSiteAddress + QStringLiteral("     ") +
           QStringLiteral("一款永久免费的站长软件！");
}

void FrmMain::Build(const LayoutControl& c, QWidget* container) {
    const QString& kind = c.kind;
    QWidget* window = nullptr;
    if (kind == QLatin1String("Menu")) {
        // Kept hidden: nothing opens it and its items do nothing.
        menu = new QMenu(c.Text(QStringLiteral("Caption")), this);
        menu->setObjectName(c.name);
        for (const LayoutControl& item : c.children) {
            menu->addAction(item.Text(QStringLiteral("Caption")))->setObjectName(item.name);
        }
        return;
    }
    if (kind == QLatin1String("Frame")) {
        window = new QGroupBox(c.Text(QStringLiteral("Caption")), container);
    } else if (kind == QLatin1String("CommandButton")) {
        auto* button = new QPushButton(c.Text(QStringLiteral("Caption")), container);
        button->setAutoDefault(false);
        window = button;
    } else if (kind == QLatin1String("CheckBox")) {
        auto* box = new QCheckBox(c.Text(QStringLiteral("Caption")), container);
        const int value = c.Number(QStringLiteral("Value"), 0);
        if (value == 2) {
            box->setTristate(true);
        }
        box->setCheckState(value == 1   ? Qt::Checked
                           : value == 2 ? Qt::PartiallyChecked
                                        : Qt::Unchecked);
        window = box;
    } else if (kind == QLatin1String("OptionButton")) {
        // Option buttons in the same container form one group.
        auto* option = new QRadioButton(c.Text(QStringLiteral("Caption")), container);
        option->setChecked(c.Number(QStringLiteral("Value"), 0) != 0);
        window = option;
    } else if (kind == QLatin1String("TextBox")) {
        auto* box = new TextBox(container);
        box->SetText(c.Text(QStringLiteral("Text")));
        box->document()->clearUndoRedoStacks();
        window = box;
    } else if (kind == QLatin1String("WebBrowser")) {
        window = new BrowserPane(container);
    } else if (kind == QLatin1String("UserControl1") || kind == QLatin1String("ProgressBar") ||
               kind == QLatin1String("lumobutton")) {
        window = AddCustomControl(c, container);
    } else {
        throw std::logic_error(
            ("unknown kind of control in the stored layout: " + kind).toStdString());
    }
    window->setObjectName(c.name);
    if (!qobject_cast<ControlHost*>(window)) {
        window->setGeometry(c.PixelRect());
    }
    if (auto* box = qobject_cast<QCheckBox*>(window)) {
        FitIndicator(*box);
    }
    windows_.insert(c.name, window);
    names_.append(c.name);
    if (c.TabIndex() >= 0) {
        tabStops_.emplace_back(c.TabIndex(), window);
    }
    for (const LayoutControl& child : c.children) {
        Build(child, window);
    }
}

ControlHost* FrmMain::AddCustomControl(const LayoutControl& c, QWidget* container) {
    auto* host = new ControlHost(c.name, container);
    const QRect place = c.PixelRect();
    host->move(place.topLeft());
    host->ResizeControl(place.width(), place.height());
    std::unique_ptr<OwnerDrawnControl> control;
    if (c.kind == QLatin1String("UserControl1")) {
        control = std::make_unique<UserControl1>(*host);
    } else if (c.kind == QLatin1String("ProgressBar")) {
        control = std::make_unique<ProgressBar>(*host);
    } else {
        control = std::make_unique<lumobutton>(*host);
    }
    host->SetControl(control.get());
    control->LoadProperties(c.StoredProperties());
    custom_.emplace_back(host, std::move(control));
    return host;
}

template <typename T> T* FrmMain::Find(const QString& name) const {
    T* found = nullptr;
    if (QWidget* window = windows_.value(name)) {
        if constexpr (std::is_base_of_v<OwnerDrawnControl, T>) {
            if (auto* host = qobject_cast<ControlHost*>(window)) {
                found = dynamic_cast<T*>(host->Control());
            }
        } else {
            found = qobject_cast<T*>(window);
        }
    }
    if (found == nullptr) {
        throw std::logic_error(("the stored layout lacks the control " + name).toStdString());
    }
    return found;
}

void FrmMain::BindControls() {
    UserControl11 = Find<UserControl1>(QStringLiteral("UserControl11"));
    Frame2 = Find<QGroupBox>(QStringLiteral("Frame2"));
    lumobutton1 = Find<lumobutton>(QStringLiteral("lumobutton1"));
    CmdDo = Find<QPushButton>(QStringLiteral("CmdDo"));
    Frame = Find<QGroupBox>(QStringLiteral("Frame"));
    Option2 = Find<QRadioButton>(QStringLiteral("Option2"));
    Check1 = Find<QCheckBox>(QStringLiteral("Check1"));
    Option1 = Find<QRadioButton>(QStringLiteral("Option1"));
    TxtContent = Find<TextBox>(QStringLiteral("TxtContent"));
    WebBrowser1 = Find<BrowserPane>(QStringLiteral("WebBrowser1"));
    ProgressBar1 = Find<ProgressBar>(QStringLiteral("ProgressBar1"));
    Frame1 = Find<QGroupBox>(QStringLiteral("Frame1"));
    Option4 = Find<QRadioButton>(QStringLiteral("Option4"));
    Option3 = Find<QRadioButton>(QStringLiteral("Option3"));
    Check3 = Find<QCheckBox>(QStringLiteral("Check3"));
    ProgressBar2 = Find<ProgressBar>(QStringLiteral("ProgressBar2"));
    CmdFt = Find<QPushButton>(QStringLiteral("CmdFt"));
    CmdWyc = Find<QPushButton>(QStringLiteral("CmdWyc"));
    CmdSave = Find<QPushButton>(QStringLiteral("CmdSave"));
    lumobutton2 = Find<lumobutton>(QStringLiteral("lumobutton2"));
    WebBrowser2 = Find<BrowserPane>(QStringLiteral("WebBrowser2"));
    if (menu == nullptr) {
        throw std::logic_error("the stored layout lacks the menu");
    }

    WebBrowser1->SetFallbackName(kProductName);
    // The editor page shows articles pasted from anywhere: it stays off the network.
    WebBrowser2->SetLocalOnly(true);
    // Without its file the rich page says so in the user's language, not the engine's.
    WebBrowser2->SetFallbackPage(
        MissingEditorPage(programDir_ + QStringLiteral("/edit/index.html")));

    plainProgress_ = std::make_unique<BarProgress>(*ProgressBar1);
    richProgress_ = std::make_unique<BarProgress>(*ProgressBar2);

    connect(CmdDo, &QPushButton::clicked, this, &FrmMain::CmdDo_Click);
    connect(CmdWyc, &QPushButton::clicked, this, &FrmMain::CmdWyc_Click);
    connect(CmdFt, &QPushButton::clicked, this, &FrmMain::CmdFt_Click);
    connect(CmdSave, &QPushButton::clicked, this, &FrmMain::CmdSave_Click);
    connect(&lumobutton1->Events(), &lumobuttonEvents::Click, this, &FrmMain::lumobutton1_Click);
    connect(&lumobutton2->Events(), &lumobuttonEvents::Click, this, &FrmMain::lumobutton2_Click);
    UserControl11->Click = [this] { UserControl11_Click(); };
}

void FrmMain::SetTabOrder() {
    std::stable_sort(tabStops_.begin(), tabStops_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Qt's own chain follows the order too, for the controls that hold no others; the
    // frames and the panes' inner windows are handled by focusNextPrevChild.
    QWidget* previous = nullptr;
    for (const auto& [index, stop] : tabStops_) {
        if (qobject_cast<QGroupBox*>(stop)) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, stop);
        }
        previous = stop;
    }
}

bool FrmMain::TakesTabFocus(QWidget* stop) const {
    if (!stop->isVisibleTo(this) || !stop->isEnabled()) {
        return false;
    }
    // The toolkit takes the Tab stop from every option of a group but the one
    // focused last; the group is one stop of ours whatever it does.
    if (qobject_cast<QRadioButton*>(stop)) {
        return true;
    }
    const QWidget* target = stop->focusProxy() ? stop->focusProxy() : stop;
    return (target->focusPolicy() & Qt::TabFocus) != 0;
}

QRadioButton* FrmMain::GroupStop(QWidget* stop) const {
    // The options of one container form a group; it is reached at the place of
    // its first option in the tab order, where Tab gives the focus to the option
    // that is selected, or to the first one when none is.
    auto* option = qobject_cast<QRadioButton*>(stop);
    if (option == nullptr) {
        return nullptr;
    }
    QRadioButton* first = nullptr;
    QRadioButton* checked = nullptr;
    for (const auto& [index, other] : tabStops_) {
        auto* member = qobject_cast<QRadioButton*>(other);
        if (member == nullptr || member->parentWidget() != option->parentWidget() ||
            !member->isVisibleTo(this) || !member->isEnabled()) {
            continue;
        }
        if (first == nullptr) {
            first = member;
        }
        if (checked == nullptr && member->isChecked()) {
            checked = member;
        }
    }
    if (first != stop) {
        return nullptr;
    }
    return checked != nullptr ? checked : first;
}

bool FrmMain::focusNextPrevChild(bool next) {
    if (tabStops_.empty()) {
        return QWidget::focusNextPrevChild(next);
    }
    // Where the focus is now, as a control of the layout (a pane's inner window counts
    // as the pane).
    int current = -1;
    for (QWidget* w = QApplication::focusWidget(); w != nullptr && current < 0;
         w = w->parentWidget()) {
        for (std::size_t i = 0; i < tabStops_.size(); ++i) {
            if (tabStops_[i].second == w) {
                current = static_cast<int>(i);
                break;
            }
        }
    }
    // Any option of a group counts as the group's stop.
    if (current >= 0) {
        if (auto* option = qobject_cast<QRadioButton*>(tabStops_[current].second)) {
            for (std::size_t i = 0; i < tabStops_.size(); ++i) {
                auto* member = qobject_cast<QRadioButton*>(tabStops_[i].second);
                if (member != nullptr && member->parentWidget() == option->parentWidget()) {
                    current = static_cast<int>(i);
                    break;
                }
            }
        }
    }
    const int count = static_cast<int>(tabStops_.size());
    for (int step = 1; step <= count; ++step) {
        const int at = current < 0 ? (next ? step - 1 : count - step)
                                   : ((current + (next ? step : -step)) % count + count) % count;
        QWidget* stop = tabStops_[at].second;
        if (!TakesTabFocus(stop)) {
            continue;
        }
        if (qobject_cast<QRadioButton*>(stop)) {
            stop = GroupStop(stop);
            if (stop == nullptr) {
                continue;
            }
        }
        stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

QString FrmMain::ResultFolder() const {
    return rewrix::ResultFolder({programDir_, installed_}, settings_.documentsDir);
}

QWidget* FrmMain::ControlWindow(const QString& name) const {
    return windows_.value(name);
}

engine::YieldHook FrmMain::YieldToWindow() const {
    if (settings_.yield) {
        return settings_.yield;
    }
    return [] { ProcessPendingEvents(); };
}

engine::Progress& FrmMain::PlainPageProgress() {
    return *plainProgress_;
}

engine::Progress& FrmMain::RichPageProgress() {
    return *richProgress_;
}

bool FrmMain::Form_Load() {
    Try("attaching the skin", [] { SkinH_Attach(); });
    Try("reading the skin",
        [this] { SkinH_AttachEx(programDir_ + QStringLiteral("/skinh.she"), QString()); });
    Try("hiding the rich page", [this] { Frame1->setVisible(false); });
    Try("hiding the announcement",
        [this] { ControlWindow(QStringLiteral("UserControl11"))->setVisible(false); });
    Try("opening the product page",
        [this] { WebBrowser1->Navigate(settings_.productPage.toString()); });
    Try("opening the editor page",
        [this] { WebBrowser2->Navigate(programDir_ + QStringLiteral("/edit/index.html")); });
    Try("setting the bar's text", [this] { ProgressBar1->SetText(QStringLiteral("等待中...")); });

    // A failing test for the shipped file counts as a missing file, whatever
    // dictionary was chosen last time.
    // A dictionary that cannot be loaded at all (the read itself throws) is as
    // good as missing: the program cannot rewrite without one.
    bool loaded = QFileInfo(ShippedDictionaryFile()).isFile();
    if (loaded) {
        try {
            ShowStatus(LoadStartupDictionary());
        } catch (const std::exception& error) {
            qWarning("start-up: loading the dictionary failed: %s", error.what());
            loaded = false;
        }
    }
    if (!loaded) {
        ShowMessageBox(this, QStringLiteral("词典文件损坏或丢失，请到官网下载完整安装包！"),
                       QStringLiteral("提示"));
        close();
        return false;
    }

    Try("asking for the announcement", [this] {
        QWidget* strip = ControlWindow(QStringLiteral("UserControl11"));
        InfoTarget ticker{[strip] { strip->setVisible(true); },
                          [this](const QString& caption) { UserControl11->SetCaption(caption); }};
        FetchInfo(ticker, settings_.announcement, settings_.announcementGiveUp);
    });
    return true;
}

void FrmMain::ShowPage(QWidget* shown, QWidget* hidden) {
    hidden->setVisible(false);
    shown->setVisible(true);
    // The page shown always sits at the left edge with the window's width; its top
    // and height stay as they are.
    shown->move(0, shown->y());
    shown->resize(TwipsToPixels(10800), shown->height());
}

void FrmMain::lumobutton1_Click() {
    ShowPage(Frame1, Frame2);
}

void FrmMain::lumobutton2_Click() {
    ShowPage(Frame2, Frame1);
}

void FrmMain::UserControl11_Click() {
    // Only web links are opened: the announcement comes from the network.
    OpenLink(UserControl11->href());
}

} // namespace rewrix
