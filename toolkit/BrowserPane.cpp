/*
 * Wraps a QWebEngineView with a small load-state machine and an optional fallback page. Navigate
 * turns the target into a URL and starts loading. The engine's loadingChanged events then move the
 * state among Loading, Loaded and Failed, and a stop restores the state from before the load
 * began. When a load fails and a fallback is set, our HTML replaces the error page, and its
 * loading events only emit FallbackShown. A local-only pane gets an editing-only context menu.
 */
#include "toolkit/BrowserPane.h"

#include "toolkit/BrowserPanePage.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QWebEngineLoadingInfo>
#include <QWebEngineSettings>

namespace rewrix {

namespace {

QUrl UrlFromTarget(const QString& target) {
    const QString trimmed = target.trimmed();
    // Absolute paths become file URLs with . and .. segments removed.
    if (QFileInfo(trimmed).isAbsolute()) {
        return QUrl::fromLocalFile(QDir::cleanPath(trimmed));
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    // A one-letter scheme, as c:/x would parse, is not accepted as a URL; such input falls to
    // fromUserInput, which resolves it against the current directory.
    if (url.isValid() && url.scheme().size() > 1) {
        return url;
    }
    return QUrl::fromUserInput(trimmed, QDir::currentPath(), QUrl::AssumeLocalFile);
}

} // namespace

BrowserPane::BrowserPane(QWidget* parent)
    : QWebEngineView(parent), page_(new BrowserPanePage(this)) {
    setPage(page_);
    connect(page_, &QWebEnginePage::loadingChanged, this, &BrowserPane::OnLoadingChanged);
    connect(page_, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                // A normal exit of the render process is ignored; a crash or kill marks the pane
                // Failed.
                if (status != QWebEnginePage::NormalTerminationStatus) {
                    SetState(LoadState::Failed);
                }
            });
}

void BrowserPane::Navigate(const QString& target) {
    requested_ = UrlFromTarget(target);
    // Cleared so that a fallback still loading cannot swallow the events of this new load.
    loadingFallback_ = false;
    BeginLoad();
    page_->load(requested_);
}

void BrowserPane::BeginLoad() {
    // Only the state before the first start is kept. Navigate calls this, and the engine's
    // LoadStarted calls it again while already Loading, so from Loaded the saved state stays
    // Loaded and a LoadStopped returns there.
    if (state_ != LoadState::Loading) {
        before_ = state_;
        fallbackBefore_ = showingFallback_;
    }
    showingFallback_ = false;
    SetState(LoadState::Loading);
}

void BrowserPane::SetFallbackName(const QString& productName) {
    fallbackName_ = productName;
    // Our own page replaces the browser's error page, so the engine need not draw one.
    page_->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled,
                                    productName.isEmpty() && fallbackPage_.isEmpty());
}

void BrowserPane::SetFallbackPage(const QString& html) {
    fallbackPage_ = html;
    // The engine's error page is enabled only while both the name and the page are empty.
    page_->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled,
                                    fallbackName_.isEmpty() && html.isEmpty());
}

void BrowserPane::SetLocalOnly(bool on) {
    page_->SetLocalOnly(on);
}

QString BrowserPane::FallbackHtml(const QString& productName) {
    const QString name = productName.toHtmlEscaped();
    // Self-contained: the policy forbids every load, so this page fetches nothing.
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
               "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
               "style-src 'unsafe-inline'\">"
               "<title>%1</title><style>"
               "html,body{margin:0;height:100%;background:#f3f6fa;color:#28507a;"
               "font-family:sans-serif}"
               "body{display:flex;flex-direction:column;align-items:center;"
               "justify-content:center}"
               "h1{margin:0 0 8px;font-size:28px;letter-spacing:2px}"
               "p{margin:0;font-size:13px;color:#5a6b7d}"
               "</style></head><body><h1>%1</h1>"
               "<p>伪原创文章处理工具</p></body></html>")
        .arg(name);
}

void BrowserPane::contextMenuEvent(QContextMenuEvent* event) {
    if (!page_->LocalOnly()) {
        QWebEngineView::contextMenuEvent(event);
        return;
    }
    const struct {
        QWebEnginePage::WebAction action;
        const char* text;
    } items[] = {
        {QWebEnginePage::Undo, "撤销"},         {QWebEnginePage::Redo, "重做"},
        {QWebEnginePage::NoWebAction, nullptr}, {QWebEnginePage::Cut, "剪切"},
        {QWebEnginePage::Copy, "复制"},         {QWebEnginePage::Paste, "粘贴"},
        {QWebEnginePage::NoWebAction, nullptr}, {QWebEnginePage::SelectAll, "全选"},
    };
    QMenu menu(this);
    // Entries without text become separators; each action takes its enabled state from the page's
    // action when the menu opens.
    for (const auto& item : items) {
        if (!item.text) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromUtf8(item.text));
        action->setEnabled(page_->action(item.action)->isEnabled());
        const QWebEnginePage::WebAction web = item.action;
        connect(action, &QAction::triggered, this, [this, web] { page_->triggerAction(web); });
    }
    // exec blocks until the menu closes; a chosen entry triggers the matching page action through
    // its lambda.
    menu.exec(event->globalPos());
}

void BrowserPane::OnLoadingChanged(const QWebEngineLoadingInfo& info) {
    // While the fallback loads, its start is ignored and any other status ends the fallback load;
    // the pane's state stays Failed throughout.
    if (loadingFallback_) {
        if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus) {
            loadingFallback_ = false;
            emit FallbackShown();
        }
        return;
    }
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        BeginLoad();
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        // Stopped or refused before anything new was shown: the previous page is still there.
        showingFallback_ = fallbackBefore_;
        SetState(before_);
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        SetState(LoadState::Loaded);
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        SetState(LoadState::Failed);
        if (!fallbackName_.isEmpty() || !fallbackPage_.isEmpty()) {
            // Set before setHtml so that the fallback's own loading events go to the branch above
            // and leave the state Failed.
            loadingFallback_ = true;
            showingFallback_ = true;
            page_->setHtml(fallbackPage_.isEmpty() ? FallbackHtml(fallbackName_) : fallbackPage_,
                           QUrl(QStringLiteral("about:blank")));
        }
        break;
    }
}

void BrowserPane::SetState(LoadState state) {
    // Emits only on a real change, so the repeated Loading from BeginLoad signals once.
    if (state_ == state) {
        return;
    }
    state_ = state;
    emit LoadStateChanged(state);
}

} // namespace rewrix
