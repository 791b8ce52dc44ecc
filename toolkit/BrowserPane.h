#pragma once

#include <QString>
#include <QUrl>
#include <QWebEngineView>

class QWebEngineLoadingInfo;

namespace rewrix {

class BrowserPanePage;

// The embedded browser control of the main window's pages.
class BrowserPane : public QWebEngineView {
    Q_OBJECT
public:
    enum class LoadState { Empty, Loading, Loaded, Failed };

    explicit BrowserPane(QWidget* parent = nullptr);

    // Starts loading a web address or a local file path and returns at once.
    void Navigate(const QString& target);

    // The address the last Navigate asked for (the fallback page does not replace it).
    QUrl RequestedUrl() const { return requested_; }
    LoadState GetLoadState() const { return state_; }

    // When a page cannot be loaded (no network, server down), show a small page of ours
    // naming the product instead of the browser's error page. Empty name: no fallback.
    void SetFallbackName(const QString& productName);
    // The same with a page of the caller's own (self-contained HTML), for panes
    // whose failure needs its own words. Empty html: back to the name's page.
    void SetFallbackPage(const QString& html);
    bool ShowingFallback() const { return showingFallback_; }
    static QString FallbackHtml(const QString& productName);

    // Keep the pane off the network and on the document it was sent to (for local pages
    // that show untrusted content, such as an edited article).
    void SetLocalOnly(bool on);

    BrowserPanePage* PanePage() const { return page_; }

signals:
    void LoadStateChanged(rewrix::BrowserPane::LoadState state);
    void FallbackShown();

protected:
    // A local-only pane holds an article being edited: its menu offers editing only, in
    // the user's language, and nothing that would leave or reload the page.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BeginLoad();
    void OnLoadingChanged(const QWebEngineLoadingInfo& info);
    void SetState(LoadState state);

    BrowserPanePage* page_;
    QUrl requested_;
    QString fallbackName_;
    QString fallbackPage_;
    LoadState state_ = LoadState::Empty;
    LoadState before_ = LoadState::Empty;
    bool fallbackBefore_ = false;
    bool showingFallback_ = false;
    bool loadingFallback_ = false;
};

} // namespace rewrix
